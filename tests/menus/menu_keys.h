// Key presses for the menu tests: one key pressed in this frame (held now, not
// in the frame before), or one held since the frame before.
#pragma once

#include <cstring>

#include "frame/mode_flags.h"

inline void NoKeys() {
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
}

inline void Press(int key) {
    NoKeys();
    if (key >= 0) KeyState[key] = 1;
}

inline void HoldOn(int key) {
    NoKeys();
    KeyState[key] = 1;
    PrevKeyState[key] = 1;
}
