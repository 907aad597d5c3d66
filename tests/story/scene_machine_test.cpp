// The scene machine: one step per update, the step forms, the start of a scene,
// the event cells that arm scenes, and the carried flight.
#include <gtest/gtest.h>

#include "frame/mode_flags.h"
#include "maps/tile_layers.h"
#include "story/scene_machine.h"
#include "story/scene_steps.h"
#include "story/scene_world_records.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Adds nothing to SceneWorldRecords; the tests use it only for the World() view it hands to the
// scenes.
struct SceneFixture : SceneWorldRecords {};

}  // namespace

TEST(SceneStepsTest, OneStepActsPerCallAndEachFormLastsItsFrames) {
    SceneFixture f;
    SceneWorld world = f.World();
    EventScene event{};
    std::vector<char> trace;
    bool arrive = false;
    // A new SceneSteps runs the whole list every frame while the event keeps the progress, so one
    // step acts per call. Traced: frame 0 Once, frames 1 and 2 Wait(2), frames 3 to 5 For(3) with
    // 0 to 2, Until on frames 6 to 8 (arrive turns true on 8 and that call still takes its frame),
    // the Once on 9 setting the counter to 2, frames 10 and 11 Countdown, frame 12 the last Once.
    auto scene = [&](SceneSteps& s) {
        s.Once([&] { trace.push_back('o'); });
        s.Wait(2);
        s.For(3, [&](int c) { trace.push_back(static_cast<char>('0' + c)); });
        s.Until([&] {
            trace.push_back('u');
            return arrive ? 1 : 0;
        });
        s.Once([&] {
            trace.push_back('e');
            s.NextCounter() = 2;
        });
        s.Countdown();
        s.Once([&] { trace.push_back('f'); });
    };
    std::vector<std::string> frames;
    for (int i = 0; i < 13; ++i) {
        trace.clear();
        if (i == 8) arrive = true;
        SceneSteps s(event, world);
        scene(s);
        frames.push_back(std::string(trace.begin(), trace.end()));
    }
    const std::vector<std::string> expected = {"o", "", "", "0", "1", "2", "u", "u", "u", "e", "", "", "f"};
    EXPECT_EQ(frames, expected);
}

// After ResetEventScenes scene 0 is requested, scene 8 parked and each scene numbered by its
// index. Starting scene 2 marks it running, takes the keyboard through EventRunning, stops the
// player's step and acts at once, moving her 2 pixels from 576. MenuOpen is cleared before the
// rest runs; at most 20 steps must finish it, leaving it done, her in room 7 and EventRunning 0.
TEST(SceneMachineTest, ARequestedSceneStartsTakesTheKeyboardAndStopsTheStep) {
    SceneFixture f;
    SceneWorld world = f.World();
    EventScene events[kSceneCount];
    ResetEventScenes(events);
    EXPECT_EQ(events[0].state, kSceneRequested);
    EXPECT_EQ(events[8].state, kSceneParked);
    EXPECT_EQ(events[5].number, 5);
    EventRunning = 0;
    f.player.moving = 1;
    f.player.stepX = 4;
    events[2].state = kSceneRequested;
    f.npcs[kNpcCarabosse].x = 576;  // scene 2 walks her to (608, 256)
    f.npcs[kNpcCarabosse].y = 256;
    StepEventScene(events[2], world);
    EXPECT_EQ(events[2].state, kSceneRunning);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(f.player.moving, 0);
    EXPECT_EQ(f.player.stepX, 0);
    EXPECT_EQ(f.npcs[kNpcCarabosse].x, 578) << "the first step acts in the same call";
    MenuOpen = 0;
    for (int i = 0; i < 20 && events[2].state == kSceneRunning; ++i) StepEventScene(events[2], world);
    EXPECT_EQ(events[2].state, kSceneFinished);
    EXPECT_EQ(events[2].done, 1);
    EXPECT_EQ(f.npcs[kNpcCarabosse].room, 7);
    EXPECT_EQ(EventRunning, 0);
}

TEST(SceneMachineTest, AnEventCellArmsItsSceneAtTheStepStartAndFiresOnArrival) {
    // The event layer holds scene 1 in row 5, column 4. A player walking from y 192 to that cell
    // arms the scene at the start of the step and records triggerY; at y 164 it is still armed,
    // and once at 160 and no longer moving it is requested.
    ClearTileGrid(TileLayers[kMapEvent]);
    SetCell(TileLayers[kMapEvent], 5 * kGridSize + 4, 1);  // scene 1's cell at (128, 160)
    EventScene events[kSceneCount];
    ResetEventScenes(events);
    Player player{};
    player.boxWidth = 32;
    player.boxHeight = 32;
    player.x = 128;
    player.y = 192;
    player.moving = 1;
    player.stepTargetX = 128;
    player.stepTargetY = 160;
    CheckEventCells(player, events);
    EXPECT_EQ(events[1].state, kSceneArmed);
    EXPECT_EQ(events[1].triggerY, 160);
    player.y = 164;
    CheckEventCells(player, events);
    EXPECT_EQ(events[1].state, kSceneArmed) << "not there yet";
    player.y = 160;
    player.moving = 0;
    CheckEventCells(player, events);
    EXPECT_EQ(events[1].state, kSceneRequested);
    events[1].state = kSceneFinished;
    CheckEventCells(player, events);
    EXPECT_EQ(events[1].state, kSceneFinished) << "a finished scene is left alone";
    ClearTileGrid(TileLayers[kMapEvent]);

    // With no event cell left, scenes follow each other: scene 12 done requests 13, and 13 done
    // and finished requests 14.
    events[12].done = 1;
    CheckEventCells(player, events);
    EXPECT_EQ(events[13].state, kSceneRequested) << "the ending roll follows the princess";
    events[13].done = 1;
    events[13].state = kSceneFinished;
    CheckEventCells(player, events);
    EXPECT_EQ(events[14].state, kSceneRequested) << "the epilogue follows the roll";
}

// Both axes differ by 256, so at 4 pixels a frame the carry takes 64 calls, the last returning
// nonzero; the carrier keeps 16 above the player, ending at -16, and stops walking.
TEST(SceneMachineTest, CarryPlayerFliesBothOnAFixedDiagonalToTheTarget) {
    Player player{};
    player.x = 672;
    player.y = 256;
    Npc kanabun{};
    InitNpc(kanabun, kNpcKanabun);
    kanabun.x = 672;
    kanabun.y = 240;
    int frames = 0;
    while (CarryPlayer(kanabun, player, 416, 0, 4) == 0 && frames < 1000) ++frames;
    EXPECT_EQ(frames + 1, 64);
    EXPECT_EQ(player.x, 416);
    EXPECT_EQ(player.y, 0);
    EXPECT_EQ(kanabun.y, -16);
    EXPECT_EQ(kanabun.walking, 0);
}

// Carabosse leaves Gaugau's room for the gate after a talk from any side: she
// never walks through the player, and where her straight walk is clear it is
// WalkNpcTo's, frame for frame.
TEST(SceneWalkTest, ACharacterGoesRoundThePlayerSheTalkedTo) {
    // She starts at (512, 320) and goes to (608, 256) at speed 2, facing 8; crossed counts frames
    // in which she comes within 32 of the player on both axes, and differs counts frames in which
    // her path leaves the straight one.
    struct Case {
        const char* side;
        int playerX, playerY;
        bool straightIsClear;
    } cases[] = {
        {"above", 512, 288, false}, {"right", 544, 320, false}, {"below", 512, 352, true}, {"left", 480, 320, true},
    };
    // The straight walk is two diagonal tiles and one along x, 48 frames; going round may add one
    // tile, hence the limit of 64 and the 400-frame cap against a walk that never arrives.
    for (const Case& c : cases) {
        Npc round{}, straight{};
        round.x = straight.x = 512;
        round.y = straight.y = 320;
        int frames = 0, crossed = 0, differs = 0, arrived = 0;
        while (arrived == 0 && frames < 400) {
            arrived = WalkNpcClearOf(round, 608, 256, 2, 8, c.playerX, c.playerY);
            WalkNpcTo(straight, 608, 256, 2, 8);
            ++frames;
            if (std::abs(round.x - c.playerX) < 32 && std::abs(round.y - c.playerY) < 32) ++crossed;
            if (round.x != straight.x || round.y != straight.y) ++differs;
        }
        EXPECT_EQ(arrived, 1) << c.side;
        EXPECT_EQ(round.facing, 8) << c.side;
        EXPECT_EQ(crossed, 0) << c.side;
        EXPECT_EQ(differs == 0, c.straightIsClear) << c.side;
        // Round the player is at most one tile longer than straight (3 tiles).
        EXPECT_LE(frames, 4 * 16) << c.side;
    }
}
