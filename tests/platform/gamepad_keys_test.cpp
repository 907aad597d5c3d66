// The gamepad binding: which snapshot keys each control presses.
#include <gtest/gtest.h>

#include "platform/gamepad_keys.h"
#include "platform/key_codes.h"

#include <initializer_list>
#include <vector>

namespace {

// Runs AddGamepadKeys on a fresh all-zero 256-entry snapshot and lists every key it set non-zero,
// scanning upward, so the expected key lists below must be written in ascending key-code order
// (hence {kKeyLeft, kKeyDown} for down and left).
std::vector<int> KeysOf(const GamepadReading& reading) {
    std::uint8_t keys[256] = {};
    AddGamepadKeys(reading, keys);
    std::vector<int> held;
    for (int key = 0; key < 256; ++key) {
        if (keys[key] != 0) held.push_back(key);
    }
    return held;
}

// A reading with just the listed buttons held; every other button and axis keeps GamepadReading's
// defaults.
GamepadReading Buttons(std::initializer_list<GamepadButton> buttons) {
    GamepadReading reading;
    for (const GamepadButton button : buttons) reading.buttons[button] = true;
    return reading;
}

// A reading with one axis at the given value and all else at rest.
GamepadReading Axis(GamepadAxis axis, int value) {
    GamepadReading reading;
    reading.axes[axis] = value;
    return reading;
}

}  // namespace

TEST(GamepadKeysTest, EachControlPressesItsKey) {
    struct Case {
        const char* what;
        GamepadReading reading;
        std::vector<int> keys;
    };
    // A value exactly at kTriggerThreshold, kStickThreshold or -kStickThreshold presses nothing,
    // so a control must go strictly past its threshold to count.
    const Case cases[] = {
        {"nothing held", GamepadReading{}, {}},
        {"d-pad up", Buttons({kPadUp}), {kKeyUp}},
        {"d-pad down and left together", Buttons({kPadDown, kPadLeft}), {kKeyLeft, kKeyDown}},
        {"d-pad right", Buttons({kPadRight}), {kKeyRight}},
        {"south confirms", Buttons({kPadSouth}), {kKeySpace}},
        {"east opens the menu", Buttons({kPadEast}), {kKeyTab}},
        {"so does start", Buttons({kPadStart}), {kKeyTab}},
        {"west, north and the shoulders are the skill keys",
         Buttons({kPadWest, kPadNorth, kPadLeftShoulder, kPadRightShoulder}), {kKeyA, kKeyS, kKeyD, kKeyF}},
        {"back skips messages", Buttons({kPadBack}), {kKeyLeftShift}},
        {"the right trigger drinks the potion", Axis(kPadRightTrigger, 32767), {kKeyG}},
        {"the left trigger skips messages", Axis(kPadLeftTrigger, 25000), {kKeyLeftShift}},
        {"a trigger barely touched does nothing", Axis(kPadLeftTrigger, kTriggerThreshold), {}},
        {"stick left", Axis(kPadLeftX, -32768), {kKeyLeft}},
        {"stick right", Axis(kPadLeftX, 20000), {kKeyRight}},
        {"stick up", Axis(kPadLeftY, -20000), {kKeyUp}},
        {"stick down", Axis(kPadLeftY, 32767), {kKeyDown}},
        {"a stick resting off centre does nothing", Axis(kPadLeftX, kStickThreshold), {}},
        {"nor the other way", Axis(kPadLeftY, -kStickThreshold), {}},
    };
    for (const Case& c : cases) {
        // Names the failing case, since the loop checks them all under one test.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeysOf(c.reading), c.keys);
    }

    // Both stick axes past their thresholds at once press two keys, so a diagonal moves up and
    // right together.
    GamepadReading diagonal;
    diagonal.axes[kPadLeftX] = 30000;
    diagonal.axes[kPadLeftY] = -30000;
    EXPECT_EQ(KeysOf(diagonal), (std::vector<int>{kKeyUp, kKeyRight}));
}

// AddGamepadKeys only sets entries: keys already held on the keyboard stay at 1 alongside the
// Space the pad adds.
TEST(GamepadKeysTest, APadAddsToTheKeyboardAndReleasesNothing) {
    std::uint8_t keys[256] = {};
    keys[kKeyEscape] = 1;
    keys[kKeyUp] = 1;
    AddGamepadKeys(Buttons({kPadSouth}), keys);
    EXPECT_EQ(keys[kKeyEscape], 1);
    EXPECT_EQ(keys[kKeyUp], 1);
    EXPECT_EQ(keys[kKeySpace], 1);
}
