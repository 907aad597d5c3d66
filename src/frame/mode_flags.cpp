/*
 * Defines the shared flags and both keyboard snapshots, all starting at zero.
 */
#include "frame/mode_flags.h"

int GameMode = 0;
int ResetRequest = 0;
int LoadPending = 0;
int LoadSlot = 0;
int MenuOpen = 0;
int EventRunning = 0;
int EventRunningPrev = 0;
int PlayerCasting = 0;
int FadeMode = 0;

std::uint8_t KeyState[256] = {};
std::uint8_t PrevKeyState[256] = {};
