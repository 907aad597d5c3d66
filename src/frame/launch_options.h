// The command line of our own build: with no arguments the program is the game.
#pragma once

#include <cstdint>

constexpr int kMaxLaunchPath = 512;

struct LaunchOptions {
    bool headless = false;
    bool hasSeed = false;
    std::uint32_t seed = 0;
    char replayPath[kMaxLaunchPath] = {};  // empty: keys from the keyboard
    char recordPath[kMaxLaunchPath] = {};  // empty: no recording
    bool help = false;
    bool version = false;
};

// False with a message naming the fault for arguments it does not understand.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions* options, char* error, int errorSize);

extern const char kLaunchUsage[];
extern const char kVersionText[];
