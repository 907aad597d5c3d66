// The event scene records: sixteen hand-timed scenes that tell the story. Each
// record is one scene (record k is scene k); the scene step runs the scene whose
// state is "running", one step of it per world update.
#pragma once

constexpr int kSceneCount = 16;
constexpr int kSceneCounterCount = 30;  // one counter per step of a scene
constexpr int kEventAnimCount = 16;
constexpr int kGameOverScene = 15;  // asked for by the player's death

// The life of a scene record.
constexpr int kSceneIdle = 0;
constexpr int kSceneArmed = 1;      // the player is stepping onto its event cell
constexpr int kSceneRequested = 2;  // starts at the next scene step
constexpr int kSceneRunning = 3;
constexpr int kSceneFinished = 4;
constexpr int kSceneParked = 5;     // cannot be armed by its cell (scene 8 until the garden is solved)

struct EventScene {
    int state;
    int done;      // 1 once the scene finished normally; other subsystems test it
    int triggerX;  // the player position at which an armed scene starts
    int triggerY;
    int number;    // the scene number, equal to the record's index
    int stepCounter[kSceneCounterCount];
    int result;    // the scene's result variable
};

// The start values of a new game: every scene idle but the opening (requested,
// so it runs as soon as the game begins) and scene 8 (parked).
void ResetEventScenes(EventScene (&events)[kSceneCount]);
