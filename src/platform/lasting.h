// Storage that is never destroyed: a library may call exit() while a thread
// waits on what it holds, and destroying a condition variable that a thread
// waits on never returns.
#pragma once

template <typename T>
union Lasting {
    T value;
    Lasting() : value() {}
    ~Lasting() {}
};
