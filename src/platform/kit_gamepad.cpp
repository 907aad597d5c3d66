// Game controllers, plugged in before the start or while the game runs: their
// state is read into the keyboard snapshot through the gamepad binding.
#include "platform/gamepad_keys.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

constexpr int kMaxPads = 8;

SDL_GameController* Pads[kMaxPads] = {};
bool PadsStarted = false;

void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : Pads) {
        if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    }
    for (SDL_GameController*& pad : Pads) {
        if (pad == nullptr) {
            pad = SDL_GameControllerOpen(deviceIndex);
            return;
        }
    }
}

void ClosePad(SDL_JoystickID id) {
    for (SDL_GameController*& pad : Pads) {
        if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
    }
}

struct ButtonPair {
    GamepadButton ours;
    SDL_GameControllerButton sdl;
};

constexpr ButtonPair kButtons[] = {
    {kPadSouth, SDL_CONTROLLER_BUTTON_A},
    {kPadEast, SDL_CONTROLLER_BUTTON_B},
    {kPadWest, SDL_CONTROLLER_BUTTON_X},
    {kPadNorth, SDL_CONTROLLER_BUTTON_Y},
    {kPadBack, SDL_CONTROLLER_BUTTON_BACK},
    {kPadStart, SDL_CONTROLLER_BUTTON_START},
    {kPadLeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {kPadRightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {kPadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {kPadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {kPadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {kPadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

struct AxisPair {
    GamepadAxis ours;
    SDL_GameControllerAxis sdl;
};

constexpr AxisPair kAxes[] = {
    {kPadLeftX, SDL_CONTROLLER_AXIS_LEFTX},
    {kPadLeftY, SDL_CONTROLLER_AXIS_LEFTY},
    {kPadLeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {kPadRightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
};

// The virtual pads of the tests: SDL's virtual joystick, typed as a game
// controller, whose button n is controller button n and axis n controller axis n.
SDL_JoystickID VirtualPads[kMaxPads] = {};
int VirtualPadCount = 0;

SDL_Joystick* VirtualJoystick(int pad) {
    if (pad < 0 || pad >= VirtualPadCount || VirtualPads[pad] < 0) return nullptr;
    return SDL_JoystickFromInstanceID(VirtualPads[pad]);
}

}  // namespace

void InitKitGamepads() {
    // SDL drops a pad's presses while no window has the focus; a headless run
    // has no focus to give, so there the pads always count.
    if (KitWindow.headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    PadsStarted = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
}

void EndKitGamepads() {
    for (SDL_GameController*& pad : Pads) {
        if (pad != nullptr) SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    // Quitting the subsystem closes the virtual pads' joysticks and detaches them.
    VirtualPadCount = 0;
    if (PadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    PadsStarted = false;
}

void HandleGamepadEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenPad(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(event.cdevice.which);
}

void AddGamepadsToKeys(std::uint8_t keys[256]) {
    for (SDL_GameController* pad : Pads) {
        if (pad == nullptr) continue;
        GamepadReading reading;
        for (const ButtonPair& pair : kButtons) {
            reading.buttons[pair.ours] = SDL_GameControllerGetButton(pad, pair.sdl) != 0;
        }
        for (const AxisPair& pair : kAxes) reading.axes[pair.ours] = SDL_GameControllerGetAxis(pad, pair.sdl);
        AddGamepadKeys(reading, keys);
    }
}

int AttachVirtualGamepad() {
    if (!PadsStarted || VirtualPadCount == kMaxPads) return -1;
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) return -1;
    SDL_Joystick* joystick = SDL_JoystickOpen(device);  // the handle that sets its state
    if (joystick == nullptr) return -1;
    // Triggers at rest: a trigger axis reads from -32768 (released) up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    VirtualPads[VirtualPadCount] = SDL_JoystickInstanceID(joystick);
    return VirtualPadCount++;
}

int SetVirtualGamepadButton(int pad, int button, int held) {
    SDL_Joystick* joystick = VirtualJoystick(pad);
    if (joystick == nullptr || button < 0 || button >= kPadButtonCount) return -1;
    for (const ButtonPair& pair : kButtons) {
        if (pair.ours == button) return SDL_JoystickSetVirtualButton(joystick, pair.sdl, held != 0 ? 1 : 0);
    }
    return -1;
}

int SetVirtualGamepadAxis(int pad, int axis, int value) {
    SDL_Joystick* joystick = VirtualJoystick(pad);
    if (joystick == nullptr || axis < 0 || axis >= kPadAxisCount) return -1;
    if (value < -32768) value = -32768;
    if (value > 32767) value = 32767;
    // The binding's trigger range 0..32767 is the joystick's whole range.
    if (axis == kPadLeftTrigger || axis == kPadRightTrigger) value = value * 2 - 32768;
    if (value > 32767) value = 32767;
    for (const AxisPair& pair : kAxes) {
        if (pair.ours == axis) return SDL_JoystickSetVirtualAxis(joystick, pair.sdl, static_cast<Sint16>(value));
    }
    return -1;
}

int DetachVirtualGamepad(int pad) {
    SDL_Joystick* joystick = VirtualJoystick(pad);
    if (joystick == nullptr) return -1;
    const SDL_JoystickID id = VirtualPads[pad];
    SDL_JoystickClose(joystick);
    VirtualPads[pad] = -1;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == id) return SDL_JoystickDetachVirtual(device) == 0 ? 0 : -1;
    }
    return -1;
}
