// Where the event scenes put and walk the player, the three characters and the
// scripted enemies, step by step, and which scenes start from event cells. The
// scene steps take their positions from here; tools/check_content replays every
// move through the rooms to prove that the walks run over open floor.
#pragma once

#include "story/event_scene.h"

enum SceneMover : int {
    kMoverPlayer,
    kMoverCarabosse,   // npcs[0]
    kMoverGaugau,      // npcs[1]
    kMoverKanabun,     // npcs[2]
    kMoverEventEnemy,  // the garden butterfly
    kMoverEnemySlot0,  // enemy slot 0 of the current room
    kMoverCount
};

enum SceneMoveKind : int {
    kMovePut,         // set at the position at once
    kMoveNpcWalk,     // WalkNpcTo: one tile at a time, both axes together
    kMovePlayerWalk,  // WalkPlayerTo: one tile at a time, both axes together
    kMoveEnemyWalk,   // WalkEnemyTo: up to speed pixels per axis per frame
    kMoveCarry,       // CarryPlayer: Kanabun flies, the player hangs 16 pixels below him
};

enum SceneMoveOrigin : int {
    kOriginWorld,      // x, y are world pixels
    kOriginPlayer,     // x, y are added to the player's position when the move starts
    kOriginCarabosse,  // x, y are added to Carabosse's position when the move starts
};

struct SceneMove {
    int scene;
    int step;  // the scene's step that makes the move (1 = the first)
    int room;  // the room the scene plays in at that step
    SceneMover mover;
    SceneMoveKind kind;
    SceneMoveOrigin origin;
    int x;
    int y;
    int speed;   // pixels per frame; 0 for a put
    int facing;  // the facing at arrival; -1 when the move sets none
    int flags;   // kMoveFlies, kMoveLeavesByDoor
};

// The mover is in the air: over hedges and out past the room's edge.
constexpr int kMoveFlies = 1;
// The mover leaves the room by a door at the end of the walk (the door sound
// plays and it vanishes): the walk ends in front of one of the room's exits.
constexpr int kMoveLeavesByDoor = 2;

extern const SceneMove kSceneMoves[];
extern const int kSceneMoveCount;

// The first move of scene, step and mover, or nullptr.
const SceneMove* FindSceneMove(int scene, int step, SceneMover mover);

// Scenes armed by the mapEvent cells of a room. A crossing's cells lie across
// the only way on: the player cannot go further into the room without stepping
// on one. The other scenes' cells are places the player is led to.
struct EventCellScene {
    int scene;
    int room;
    int crossing;
    int armedAfterScene;  // -1, or the scene whose end unparks this one
};

extern const EventCellScene kEventCellScenes[];
extern const int kEventCellSceneCount;
