#include "story/scene_walks.h"

namespace {

constexpr int kDown = 0;
constexpr int kLeft = 4;
constexpr int kRight = 8;
constexpr int kUp = 12;
constexpr int kUpLeft = 24;
constexpr int kGaugauHappy = 32;
constexpr int kNone = -1;
constexpr int kFlies = kMoveFlies;
constexpr int kLeaves = kMoveLeavesByDoor;

}  // namespace

const SceneMove kSceneMoves[] = {
    // Scene 0, the opening: the player comes in through the front door.
    {0, 1, 0, kMoverPlayer, kMovePut, kOriginWorld, 288, 672, 0, kUp, 0},
    {0, 9, 0, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 288, 608, 2, kUp, 0},
    // Scene 1: Carabosse comes down the nave to the player, then leaves for the dining room.
    {1, 6, 1, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 544, 448, 2, kDown, 0},
    {1, 8, 1, kMoverCarabosse, kMoveNpcWalk, kOriginPlayer, 0, -32, 2, kDown, 0},
    {1, 11, 1, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 224, 128, 2, kUpLeft, kLeaves},
    // Scene 2: Carabosse leaves Gaugau's room by the garden gate.
    {2, 1, 6, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 608, 256, 2, kRight, kLeaves},
    // Scene 3: Gaugau turns on the player.
    {3, 3, 6, kMoverPlayer, kMovePut, kOriginWorld, 288, 256, 0, kRight, 0},
    {3, 3, 6, kMoverEnemySlot0, kMovePut, kOriginWorld, 352, 256, 0, kLeft, 0},
    // Scene 4: Gaugau fetches the ice tome from his toy box.
    {4, 3, 6, kMoverGaugau, kMovePut, kOriginWorld, 320, 224, 0, kDown, 0},
    {4, 3, 6, kMoverPlayer, kMovePut, kOriginWorld, 320, 288, 0, kUp, 0},
    {4, 5, 6, kMoverGaugau, kMoveNpcWalk, kOriginWorld, 480, 160, 2, kUp, 0},
    {4, 7, 6, kMoverGaugau, kMoveNpcWalk, kOriginWorld, 320, 224, 2, kDown, 0},
    // Scene 5: Kanabun flies in to the garden.
    {5, 2, 7, kMoverPlayer, kMovePut, kOriginWorld, 608, 256, 0, kRight, 0},
    {5, 2, 7, kMoverKanabun, kMovePut, kOriginWorld, 960, 288, 0, kNone, 0},
    {5, 5, 7, kMoverKanabun, kMoveNpcWalk, kOriginWorld, 672, 288, 2, kLeft, 0},
    // Scene 6: Carabosse becomes the butterfly below the player.
    {6, 2, 7, kMoverPlayer, kMovePut, kOriginWorld, 672, 320, 0, kUp, 0},
    {6, 7, 7, kMoverEventEnemy, kMovePut, kOriginCarabosse, 0, 0, 0, kDown, kFlies},
    // Scene 8: the butterfly flies to the circle's centre and speaks.
    {8, 1, 7, kMoverEventEnemy, kMoveEnemyWalk, kOriginWorld, 672, 256, 4, kDown, kFlies},
    // Scene 9: Kanabun carries the player out of the garden into the fairy's room.
    {9, 2, 7, kMoverPlayer, kMovePut, kOriginWorld, 672, 256, 0, kDown, 0},
    {9, 2, 7, kMoverCarabosse, kMovePut, kOriginWorld, 672, 320, 0, kUp, 0},
    {9, 2, 7, kMoverKanabun, kMovePut, kOriginWorld, 1056, 240, 0, kNone, kFlies},
    {9, 6, 7, kMoverKanabun, kMoveNpcWalk, kOriginPlayer, 0, -16, 4, kLeft, kFlies},
    {9, 7, 7, kMoverKanabun, kMoveCarry, kOriginWorld, 416, 0, 4, kNone, kFlies},
    {9, 9, 8, kMoverPlayer, kMovePut, kOriginWorld, 416, 192, 0, kNone, 0},
    {9, 9, 8, kMoverKanabun, kMovePut, kOriginWorld, 416, 176, 0, kNone, 0},
    {9, 15, 8, kMoverKanabun, kMoveCarry, kOriginWorld, 288, 192, 2, kNone, 0},
    {9, 16, 8, kMoverKanabun, kMoveNpcWalk, kOriginWorld, 416, 176, 2, kRight, 0},
    // Scene 10: the last fight begins below Carabosse.
    {10, 2, 1, kMoverPlayer, kMovePut, kOriginWorld, 544, 256, 0, kUp, 0},
    {10, 8, 1, kMoverEnemySlot0, kMovePut, kOriginCarabosse, 0, 0, 0, kDown, 0},
    // Scene 11: Carabosse, defeated, rises, falls and leaves for the princess's room.
    {11, 2, 1, kMoverCarabosse, kMovePut, kOriginWorld, 544, 288, 0, kDown, 0},
    {11, 2, 1, kMoverPlayer, kMovePut, kOriginWorld, 544, 352, 0, kUp, 0},
    {11, 6, 1, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 544, 256, 1, kDown, 0},
    {11, 8, 1, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 544, 224, 1, kDown, 0},
    {11, 14, 1, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 544, 256, 2, kUp, 0},
    {11, 20, 1, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 544, 64, 2, kUp, kLeaves},
    // Scene 12: the princess; Kanabun comes in by the window and everyone leaves by the door.
    {12, 2, 9, kMoverPlayer, kMovePut, kOriginWorld, 192, 192, 0, kRight, 0},
    {12, 14, 9, kMoverKanabun, kMovePut, kOriginWorld, 480, 192, 0, kLeft, 0},
    {12, 16, 9, kMoverKanabun, kMoveNpcWalk, kOriginWorld, 448, 192, 2, kLeft, 0},
    {12, 20, 9, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 192, 448, 4, kDown, kLeaves},
    {12, 23, 9, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 320, 448, 1, kDown, 0},
    {12, 23, 9, kMoverGaugau, kMoveNpcWalk, kOriginWorld, 256, 448, 4, kDown, 0},
    {12, 23, 9, kMoverKanabun, kMoveNpcWalk, kOriginWorld, 448, 448, 2, kDown, 0},
    // Scene 13: the ending road, everyone going west.
    {13, 1, 10, kMoverPlayer, kMovePut, kOriginWorld, 736, 288, 0, kLeft, 0},
    {13, 6, 10, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 224, 288, 2, kUp, 0},
    {13, 6, 10, kMoverKanabun, kMoveNpcWalk, kOriginWorld, 0, 128, 4, kLeft, 0},
    {13, 6, 10, kMoverGaugau, kMoveNpcWalk, kOriginWorld, 0, 320, 4, kGaugauHappy, 0},
    {13, 7, 10, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 384, 224, 2, kLeft, 0},
    {13, 11, 10, kMoverEnemySlot0, kMovePut, kOriginCarabosse, 0, 0, 0, kLeft, kFlies},
    {13, 13, 10, kMoverEnemySlot0, kMoveEnemyWalk, kOriginWorld, 256, 288, 2, kLeft, kFlies},
    {13, 16, 10, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 0, 288, 2, kLeft, 0},
    {13, 16, 10, kMoverEnemySlot0, kMoveEnemyWalk, kOriginWorld, 0, 288, 2, kLeft, kFlies},
    // Scene 14: the epilogue in the entrance hall.
    {14, 1, 0, kMoverPlayer, kMovePut, kOriginWorld, 288, 480, 0, kUp, 0},
    {14, 9, 0, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 288, 672, 2, kDown, 0},
    {14, 11, 0, kMoverGaugau, kMoveNpcWalk, kOriginWorld, 224, 480, 2, kDown, 0},
    {14, 16, 0, kMoverPlayer, kMovePlayerWalk, kOriginWorld, 288, 512, 2, kUp, 0},
    {14, 20, 0, kMoverCarabosse, kMoveNpcWalk, kOriginWorld, 288, 480, 1, kDown, 0},
};

const int kSceneMoveCount = static_cast<int>(sizeof kSceneMoves / sizeof kSceneMoves[0]);

const SceneMove* FindSceneMove(int scene, int step, SceneMover mover) {
    for (int i = 0; i < kSceneMoveCount; ++i) {
        const SceneMove& move = kSceneMoves[i];
        if (move.scene == scene && move.step == step && move.mover == mover) return &move;
    }
    return nullptr;
}

const EventCellScene kEventCellScenes[] = {
    {1, 1, 1, -1},  // the great hall: Carabosse meets the player coming up the stairs
    {5, 7, 1, -1},  // the garden: Kanabun arrives as the player comes through the gate
    {8, 7, 0, 7},   // the garden: the ring around the circle of light, once the flowers are eaten
};

const int kEventCellSceneCount = static_cast<int>(sizeof kEventCellScenes / sizeof kEventCellScenes[0]);
