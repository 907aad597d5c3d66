// Process-wide mode flags and the keyboard snapshot, read by many subsystems.
#pragma once

#include <cstdint>

constexpr int kGameModePlaying = 0;
constexpr int kGameModeTitle = 1;
constexpr int kGameModeQuit = 3;

extern int GameMode;
extern int ResetRequest;
extern int LoadPending;
extern int LoadSlot;
extern int MenuOpen;
extern int EventRunning;
extern int EventRunningPrev;
extern int PlayerCasting;
extern int FadeMode;  // 0 none, 1 letterbox, 2 fade to black, 3 map change, 4 black without world, 5 ending

extern std::uint8_t KeyState[256];
extern std::uint8_t PrevKeyState[256];

// A key is pressed in a frame when it is held now and was not held in the previous frame.
inline bool KeyPressed(int scanCode) {
    return KeyState[scanCode] == 1 && PrevKeyState[scanCode] == 0;
}
