// Starting a replay inside a test's own process, as a fresh game process
// starts one: its seed, frame count and keys, and no hot keys left bound by a
// game run earlier in the process.
#pragma once

#include "combat/skills.h"
#include "frame/frame_loop.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "platform/kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

inline bool StartInProcessReplay(const char* path, ReplaySession& replay) {
    char error[512] = {};
    if (!StartReplay(path, &replay, error, sizeof error)) {
        ADD_FAILURE() << error;
        return false;
    }
    std::uint32_t seed = 0;
    TakeStartingSeed(replay, &seed);
    SeedRandom(seed);
    FrameCount = 0;
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    ClearHotKeys();
    return true;
}
