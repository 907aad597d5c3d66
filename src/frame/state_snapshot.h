// A snapshot of everything a playing frame reads and writes, so that play can
// go back to a moment and go on from it with other keys: the replay search
// tries many key sequences from one point of a fight. A restored snapshot plays
// on exactly as the original did.
//
// It holds the game state, the process-wide flags, keyboard snapshots and
// counters, and the kit's random numbers, frame clock and sound times. It is
// for play within one room: what only a room change, a script load or the save
// pages change (the tile layers, the script text, the pictures, the files on
// disk) is not in it, so restore it only in the room it was taken in.
#pragma once

#include "frame/game_state.h"
#include "maps/camera.h"
#include "menus/menu_state.h"
#include "combat/skills.h"
#include "platform/kit.h"

#include <cstdint>

struct StateSnapshot {
    GameState game;
    int gameMode;
    int resetRequest;
    int loadPending;
    int loadSlot;
    int menuOpen;
    int eventRunning;
    int eventRunningPrev;
    int playerCasting;
    int fadeMode;
    int frameCount;
    std::uint8_t keyState[256];
    std::uint8_t prevKeyState[256];
    int castRequest[kSkillCount + 1];
    int hotKeySkill[kHotKeyCount + 1];
    int skillHotKey[kSkillCount + 1];
    int menuPageOpen[kMenuPageCount];
    int currentMusic;
    int darknessTarget;
    int darknessFrames;
    int darknessChanging;
    int endCaptionShown;
    int lastSavedSlot;
    Camera camera;
    KitRewindState kit;
};

// Large (the whole game state): keep snapshots on the heap.
void TakeSnapshot(const GameState& game, StateSnapshot* snapshot);
void RestoreSnapshot(const StateSnapshot& snapshot, GameState* game);
