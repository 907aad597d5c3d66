// The gamepad binding: what a game controller's buttons and sticks press on
// the keyboard snapshot. The game reads only the snapshot, so it never knows
// a gamepad is there. Pure, no SDL.
#pragma once

#include <cstdint>

// The controls the binding uses, named by their place on the pad (south is
// A on an Xbox pad, cross on a PlayStation pad).
enum GamepadButton : int {
    kPadSouth,
    kPadEast,
    kPadWest,
    kPadNorth,
    kPadBack,
    kPadStart,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadButtonCount
};

enum GamepadAxis : int {
    kPadLeftX,         // -32768 (left) .. 32767 (right)
    kPadLeftY,         // -32768 (up) .. 32767 (down)
    kPadLeftTrigger,   // 0 (released) .. 32767 (pulled)
    kPadRightTrigger,
    kPadAxisCount
};

struct GamepadReading {
    bool buttons[kPadButtonCount] = {};
    int axes[kPadAxisCount] = {};
};

// A stick counts as pushed, and a trigger as pulled, past these.
constexpr int kStickThreshold = 16000;
constexpr int kTriggerThreshold = 20000;

// Sets the snapshot byte of every key the reading presses; clears none, so
// the keyboard and several pads add up.
void AddGamepadKeys(const GamepadReading& reading, std::uint8_t keys[256]);
