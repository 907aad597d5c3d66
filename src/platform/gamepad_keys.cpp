/*
 * Turns a controller reading into held keys. Each listed button sets its key. The left stick sets
 * arrow keys once it passes the threshold, and the two triggers set G and left shift.
 */
#include "platform/gamepad_keys.h"

#include "platform/key_codes.h"

namespace {

struct ButtonKey {
    GamepadButton button;
    int key;
};

// East and Start both press Tab. Back and the left trigger both press left shift.
constexpr ButtonKey kButtonKeys[] = {
    {kPadUp, kKeyUp},           {kPadDown, kKeyDown},       {kPadLeft, kKeyLeft},
    {kPadRight, kKeyRight},     {kPadSouth, kKeySpace},     {kPadEast, kKeyTab},
    {kPadStart, kKeyTab},       {kPadWest, kKeyA},          {kPadNorth, kKeyS},
    {kPadLeftShoulder, kKeyD},  {kPadRightShoulder, kKeyF}, {kPadBack, kKeyLeftShift},
};

}  // namespace

void AddGamepadKeys(const GamepadReading& reading, std::uint8_t keys[256]) {
    for (const ButtonKey& pair : kButtonKeys) {
        if (reading.buttons[pair.button]) keys[pair.key] = 1;
    }
    // An axis of -20000 is past -16000 and presses Left; -10000 presses nothing.
    if (reading.axes[kPadLeftX] < -kStickThreshold) keys[kKeyLeft] = 1;
    if (reading.axes[kPadLeftX] > kStickThreshold) keys[kKeyRight] = 1;
    if (reading.axes[kPadLeftY] < -kStickThreshold) keys[kKeyUp] = 1;
    if (reading.axes[kPadLeftY] > kStickThreshold) keys[kKeyDown] = 1;
    if (reading.axes[kPadRightTrigger] > kTriggerThreshold) keys[kKeyG] = 1;
    if (reading.axes[kPadLeftTrigger] > kTriggerThreshold) keys[kKeyLeftShift] = 1;
}
