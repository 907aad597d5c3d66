// A walk through the rooms with every frame drawn: once a room has settled (no
// room change, no fade, and a few calm frames in which pictures are shown for
// the first time), a frame makes no heap allocation at all, in the game, the
// kit or SDL.
//
// Left out, until the kit draws them itself: frames in which an effect runs
// (effects are drawn turned, and a turned draw goes through the renderer's
// general path, which builds surfaces for every draw) and frames with an enemy
// about (an enemy drawn scaled across the screen's edge makes the renderer
// build a surface too).
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "platform/kit.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int kCalmBeforeSteady = 3;

bool AnEffectRuns(const GameState& game) {
    const auto runs = [](const EffectGroup& group) {
        for (const auto& kind : group.effects) {
            for (const Effect& effect : kind) {
                if (effect.remaining > 0) return true;
            }
        }
        return false;
    };
    if (runs(game.playerEffects)) return true;
    for (const EffectGroup& group : game.enemyEffects) {
        if (runs(group)) return true;
    }
    return game.wrathTrap.remaining > 0;
}

bool AnEnemyIsAbout(const GameState& game) {
    for (const Enemy& enemy : game.enemies[game.mapState.mapId]) {
        if (enemy.active == 1) return true;
    }
    return game.eventEnemy.active == 1;
}

bool Calm(const GameState& game) {
    return GameMode == kGameModePlaying && game.mapState.changePending == 0 && game.transition.active == 0;
}

}  // namespace

TEST(SteadyAllocationsTest, ASteadyFrameOfAWalkThroughTheRoomsAllocatesNothing) {
    // The counter sees allocations at all.
    const std::uint64_t counted = HeapAllocations.load();
    delete new volatile int(3);
    ASSERT_GT(HeapAllocations.load(), counted);

    ASSERT_EQ(StartKit(true), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    // Start-up hands the effect sheets to the kit's preparing thread: its
    // decoding, and the textures made of them as frames are presented, are not
    // the walk's.
    while (ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ReplaySession walk;
    char error[512] = {};
    ASSERT_TRUE(StartReplay("tests/replays/castle_walk.txt", &walk, error, sizeof error)) << error;

    int calmFrames = 0;
    int steadyFrames = 0;
    bool roomsSeen[16] = {};
    std::string allocating;
    while (PrepareReplayFrame(walk, *game)) {
        const bool calmBefore = Calm(*game);
        const int roomBefore = game->mapState.mapId;
        const std::uint64_t before = HeapAllocations.load();
        RunFrame(*game, walk.keys);
        const std::uint64_t made = HeapAllocations.load() - before;
        const bool calm = calmBefore && Calm(*game) && game->mapState.mapId == roomBefore;
        calmFrames = calm ? calmFrames + 1 : 0;
        if (calmFrames <= kCalmBeforeSteady || AnEffectRuns(*game) || AnEnemyIsAbout(*game)) continue;
        ++steadyFrames;
        roomsSeen[game->mapState.mapId & 15] = true;
        if (made > 0 && allocating.size() < 400) {
            allocating += "frame " + std::to_string(FrameCount) + " in room " + std::to_string(game->mapState.mapId) +
                          ": " + std::to_string(made) + "\n";
        }
    }
    EndKit();
    EXPECT_EQ(walk.failures, 0) << "the walk went astray";
    EXPECT_GT(steadyFrames, 500);
    int rooms = 0;
    for (const bool seen : roomsSeen) rooms += seen ? 1 : 0;
    EXPECT_GE(rooms, 3);
    EXPECT_EQ(allocating, "") << "steady frames that allocated";
}

// The effect sheets are prepared from start-up on: once the kit has them all
// ready, the frame in which every sheet first appears allocates nothing (no
// picture decoded, no texture made in the middle of play).
TEST(SteadyAllocationsTest, TheFirstFrameToDrawEveryPreparedEffectSheetAllocatesNothing) {
    ASSERT_EQ(StartKit(true), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    EXPECT_GT(ImagesBeingPrepared(), 0);
    while (ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string allocating;
    const std::uint64_t before = HeapAllocations.load();
    ClearScreen();
    for (int sheet = 0; sheet < kEffectSheetCount; ++sheet) {
        // As an animator draws it: stretched to its size on screen, with transparency.
        const SpriteSheet& cells = game->effectSheets[sheet];
        const std::uint64_t sheetBefore = HeapAllocations.load();
        EXPECT_EQ(DrawImageStretched(10, 10, 10 + cells.cellWidth * 2 / 3, 10 + cells.cellHeight * 2 / 3,
                                     cells.cells[0], 1),
                  0)
            << cells.path;
        const std::uint64_t made = HeapAllocations.load() - sheetBefore;
        if (made > 0) allocating += std::string(cells.path) + ": " + std::to_string(made) + "\n";
    }
    PresentFrame();
    const std::uint64_t made = HeapAllocations.load() - before;
    EndKit();
    EXPECT_EQ(allocating, "") << "sheets whose first draw allocated";
    EXPECT_EQ(made, 0u);
}
