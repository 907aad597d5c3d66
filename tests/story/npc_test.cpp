// The characters: contact and facing for a talk, scripted walks, the pose and
// walk cycles, and which section a talk runs.
#include <gtest/gtest.h>

#include "combat/player.h"
#include "frame/mode_flags.h"
#include "maps/map_state.h"
#include "platform/key_codes.h"
#include "script_fixture.h"
#include "story/npc_update.h"
#include "story/script_start.h"

#include <cstring>

namespace {

// A 32 by 32 box; the contact cases below depend on that size, since a player exactly 32 pixels
// from the character touches and 33 does not.
Player PlayerAt(int x, int y, int facing) {
    Player player{};
    player.boxWidth = 32;
    player.boxHeight = 32;
    player.x = x;
    player.y = y;
    player.facing = facing;
    return player;
}

// InitNpc supplies the kind's start values but leaves the character absent, so present is set here
// as well as the position.
Npc NpcAt(int kind, int x, int y) {
    Npc npc{};
    InitNpc(npc, kind);
    npc.x = x;
    npc.y = y;
    npc.present = 1;
    return npc;
}

}  // namespace

// One character of each kind index; every one starts absent, which is why NpcAt sets present
// itself.
TEST(NpcTest, StartValuesFollowTheCharacterTable) {
    Npc npcs[kNpcCount];
    for (int kind = 0; kind < kNpcCount; ++kind) InitNpc(npcs[kind], kind);
    EXPECT_EQ(npcs[kNpcCarabosse].room, 1);
    EXPECT_EQ(npcs[kNpcCarabosse].scale, 2.0f);
    EXPECT_EQ(npcs[kNpcGaugau].room, 6);
    EXPECT_EQ(npcs[kNpcGaugau].cellWidth, 61);
    EXPECT_EQ(npcs[kNpcKanabun].placedByMap, 0);
    EXPECT_EQ(npcs[kNpcKanabun].spriteSet, 3);
    for (const Npc& npc : npcs) EXPECT_EQ(npc.present, 0);
}

TEST(NpcTest, ContactIsExactAndTheCharacterTurnsToThePlayer) {
    struct Case {
        int px, py, facing;
        int result, npcFacing;
        const char* what;
    };
    // The character's body is at (320, 320).
    const Case cases[] = {
        {320, 352, FacingUp, 1, FacingDown, "below, facing up"},
        {320, 353, FacingUp, 0, -1, "one pixel too far below"},
        {320, 352, FacingLeft, 0, -1, "below but facing away"},
        {336, 352, FacingUp, 1, FacingDown, "below, half a tile to the right"},
        {320, 288, FacingDown, 2, FacingUp, "above, facing down"},
        {352, 320, FacingLeft, 3, FacingRight, "right, facing left"},
        {288, 320, FacingRight, 4, FacingLeft, "left, facing right"},
        {287, 320, FacingRight, 0, -1, "one pixel too far left"},
        {288, 320, FacingLeft, 0, -1, "left but facing away"},
    };
    // Each case starts the character facing -1, so an expected -1 shows that FacePlayer left the
    // facing untouched when there was no contact. The result names the side: 1 below, 2 above, 3
    // right, 4 left; a player 16 pixels off to the side still counts.
    for (const Case& c : cases) {
        Npc npc = NpcAt(kNpcCarabosse, 320, 320);
        npc.facing = -1;
        EXPECT_EQ(FacePlayer(PlayerAt(c.px, c.py, c.facing), npc), c.result) << c.what;
        EXPECT_EQ(npc.facing, c.npcFacing) << c.what;
    }
}

// From (0, 0) to (64, 32) at speed 2: while both axes differ it goes diagonally, 16 pixels after 8
// frames and one tile after 16, reaching (32, 32); the second tile runs along x alone, so 32
// frames in all, ending turned to the asked facing. The cap of 1000 ends the loop if it never
// arrives.
TEST(NpcTest, AWalkGoesOneTileAtATimeDiagonallyFirstAndTurnsAtTheEnd) {
    Npc npc = NpcAt(kNpcCarabosse, 0, 0);
    int frames = 0;
    int arrived = 0;
    while (arrived == 0 && frames < 1000) {
        arrived = WalkNpcTo(npc, 64, 32, 2, FacingUp);
        ++frames;
        if (frames == 8) {
            EXPECT_EQ(npc.x, 16) << "diagonal while both axes differ";
            EXPECT_EQ(npc.y, 16);
        }
        AnimateNpc(npc);
    }
    EXPECT_EQ(npc.x, 64);
    EXPECT_EQ(npc.y, 32);
    EXPECT_EQ(npc.facing, FacingUp);
    EXPECT_EQ(npc.stepX, 0);
    EXPECT_EQ(frames, 32) << "a tile in 16 frames at speed 2";
}

// With a fixed pose the facing holds a pose index and the cell moves on every tenth call: 32, then
// 33 from the tenth, 34 from the twentieth, and back to 32 by the thirtieth. Walking down-left
// then sets the facing from the step signs, starts the cell at that facing, and ten calls later
// moves it one cell on.
TEST(NpcTest, APoseCyclesThreeCellsOfTenFramesAndAWalkFourOfTen) {
    Npc npc = NpcAt(kNpcGaugau, 0, 0);
    npc.fixedPose = 1;
    npc.facing = kPoseGaugauHappy;
    int seen[40];
    for (int& cell : seen) {
        AnimateNpc(npc);
        cell = npc.animFrame;
    }
    EXPECT_EQ(seen[0], 32);
    EXPECT_EQ(seen[9], 33);
    EXPECT_EQ(seen[19], 34);
    EXPECT_EQ(seen[29], 32);
    // The counter is reset so the walk cycle's ten-frame count starts from this call rather than
    // carrying on from the pose cycle.
    npc.fixedPose = 0;
    npc.animCounter = 0;
    npc.stepX = -2;
    npc.stepY = 2;
    AnimateNpc(npc);
    EXPECT_EQ(npc.facing, FacingDownLeft);
    EXPECT_EQ(npc.animFrame, FacingDownLeft);
    for (int i = 0; i < 10; ++i) AnimateNpc(npc);
    EXPECT_EQ(npc.animFrame, FacingDownLeft + 1);
}

namespace {

class NpcTalkTest : public ::testing::Test {
protected:
    // Every table, the runner and the shared flags are zeroed per case; Space is down now and was
    // up in the previous key state, which makes it a fresh press.
    void SetUp() override {
        std::memset(states, 0, sizeof states);
        std::memset(events, 0, sizeof events);
        std::memset(&runner, 0, sizeof runner);
        InitScriptRunner(runner, kRunnerMessage);
        EventRunning = 0;
        MenuOpen = 0;
        PlayerCasting = 0;
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        std::memset(KeyState, 0, sizeof KeyState);
        KeyState[kKeySpace] = 1;
    }
    void TearDown() override {
        EventRunning = 0;
        std::memset(KeyState, 0, sizeof KeyState);
    }
    // The section the talk positioned the runner on, from the line it stands on.
    int Talk(int kind, int room) {
        // The player stands 32 pixels below the character facing up, a contact by the contact test
        // above, so only the room and the story state decide what the talk does.
        Npc npc = NpcAt(kind, 320, 320);
        MapState map{};
        map.mapId = room;
        return StartNpcTalk(npc, runner, states, PlayerAt(320, 352, FacingUp), events, map);
    }

    GimmickStateTable states;
    EventScene events[kSceneCount];
    ScriptRunner runner;
};

}  // namespace

TEST_F(NpcTalkTest, EachRoomAndStoryStatePicksItsSectionAndResultVariable) {
    struct Case {
        int kind;
        int room;
        void (*setUp)(GimmickStateTable&, EventScene (&)[kSceneCount]);
        const char* section;
        int* (*result)(GimmickStateTable&, EventScene (&)[kSceneCount]);
    };
    using S = GimmickStateTable;
    using E = EventScene (&)[kSceneCount];
    // Each case gives the story state to set up, the section the talk must pick and the variable
    // its result goes to, or null. The library talk, for example, targets states[12].flag until
    // that flag is 2, then picks the second library section with no target.
    const Case cases[] = {
        {kNpcCarabosse, 2, [](S&, E) {}, "dining-carabosse", [](S&, E) -> int* { return nullptr; }},
        {kNpcCarabosse, 4, [](S&, E) {}, "library-carabosse", [](S& s, E) -> int* { return &s[12].flag; }},
        {kNpcCarabosse, 4, [](S& s, E) { s[12].flag = 2; }, "library-carabosse2", [](S&, E) -> int* { return nullptr; }},
        {kNpcCarabosse, 5, [](S& s, E) { s[13].flag = 1; }, "sweet-carabosse2", [](S&, E) -> int* { return nullptr; }},
        {kNpcCarabosse, 6, [](S&, E) {}, "gaugau-carabosse", [](S&, E e) -> int* { return &e[2].state; }},
        {kNpcCarabosse, 7, [](S&, E) {}, "garden-carabosse", [](S&, E e) -> int* { return &e[6].state; }},
        {kNpcCarabosse, 7, [](S& s, E) { s[21].done = 1; }, "garden-carabosse2", [](S&, E e) -> int* { return &e[8].result; }},
        {kNpcGaugau, 6, [](S&, E) {}, "gaugau-gaugau", [](S&, E) -> int* { return nullptr; }},
        {kNpcGaugau, 6, [](S&, E e) { e[2].done = 1; }, "gaugau-gaugau2", [](S&, E e) -> int* { return &e[3].state; }},
        {kNpcGaugau, 6, [](S& s, E e) { e[2].done = 1; e[3].done = 1; s[6].done = 1; }, "gaugau-gaugau3",
         [](S&, E) -> int* { return nullptr; }},
        {kNpcKanabun, 7, [](S&, E) {}, "garden-kanabun", [](S&, E) -> int* { return nullptr; }},
    };
    // Every section the talks name, each with one marker line after its label.
    std::vector<std::string> lines;
    // A fixture script holding every named section as a label followed by one marker line, so each
    // picked section can be checked for existence.
    for (const Case& c : cases) {
        lines.push_back(std::string("*") + c.section);
        lines.push_back(c.section);
    }
    const std::string path = WriteScript(lines, "npc_talks.txt");
    // SetUp is run again per case so the story state and runner left by the previous case do not
    // carry over; the section must then be found in the fixture, StartScriptRun returning 1.
    for (const Case& c : cases) {
        SetUp();
        c.setUp(states, events);
        // The talk loads the game's own file; position on the fixture instead, as it would.
        ASSERT_EQ(Talk(c.kind, c.room), 1) << c.section;
        EXPECT_EQ(EventRunning, 1) << c.section;
        EXPECT_EQ(runner.resultTarget, c.result(states, events)) << c.section;
        char label[64];
        std::snprintf(label, sizeof label, "*%s", c.section);
        EXPECT_EQ(StartScriptRun(runner, path.c_str(), c.section), 1) << c.section;
    }
}

TEST_F(NpcTalkTest, CarabosseInTheGreatHallAndThePrincesssRoomStartsHerSceneOnceTheStoryHasComeThere) {
    struct Case {
        int room;
        int scene;
        int after;  // the scene that brings her there
    };
    // Room 1 waits for scene 9 and room 9 for scene 11. Before that scene is done a talk returns 0
    // and leaves her scene idle; after it, the talk returns 1 and only requests her scene, running
    // no talk; a scene in state 4 is not requested again.
    for (const Case c : {Case{1, 10, 9}, Case{9, 12, 11}}) {
        SetUp();
        // Before: she stands in the great hall at the opening; a talk starts nothing.
        EXPECT_EQ(Talk(kNpcCarabosse, c.room), 0) << c.room;
        EXPECT_EQ(events[c.scene].state, kSceneIdle) << c.room;
        EXPECT_EQ(EventRunning, 0) << c.room;
        events[c.after].done = 1;
        EXPECT_EQ(Talk(kNpcCarabosse, c.room), 1) << c.room;
        EXPECT_EQ(events[c.scene].state, kSceneRequested) << c.room;
        EXPECT_EQ(runner.active, 0) << "no talk runs";
        // A scene under way or over is not started again.
        events[c.scene].state = 4;
        EXPECT_EQ(Talk(kNpcCarabosse, c.room), 0) << c.room;
        EXPECT_EQ(events[c.scene].state, 4) << c.room;
    }
}

TEST_F(NpcTalkTest, RoomsWithoutANameHoldNoTalk) {
    // For these room numbers a talk returns 0 and leaves EventRunning at 0.
    for (int room : {0, 8, 10}) {
        EventRunning = 0;
        EXPECT_EQ(Talk(kNpcGaugau, room), 0) << room;
        EXPECT_EQ(EventRunning, 0) << room;
    }
}

// StartScriptRun returns 0 when the label is missing and the first StepScript then ends the run
// with 1; an existing label returns 1 and its first step returns 0.
TEST_F(NpcTalkTest, AMissingSectionEndsTheRunAtItsFirstStep) {
    const std::string path = WriteScript({"*other", "text@e"}, "npc_missing.txt");
    EXPECT_EQ(StartScriptRun(runner, path.c_str(), "garden-kanabun"), 0);
    EXPECT_EQ(StepScript(runner, nullptr), 1);
    EXPECT_EQ(StartScriptRun(runner, path.c_str(), "other"), 1);
    EXPECT_EQ(StepScript(runner, nullptr), 0);
}

// She stands in room 2 with seals 2 and 3 broken: each call moves her only one room on, and she
// stays in room 4 because states[4] is not done; moving her leaves present as it was.
TEST_F(NpcTalkTest, CarabosseMovesOnOneRoomPerUpdateAsTheSealsBreak) {
    Npc carabosse = NpcAt(kNpcCarabosse, 0, 0);
    carabosse.room = 2;
    states[2].done = 1;
    states[3].done = 1;
    MoveCarabosseOn(carabosse, states);
    EXPECT_EQ(carabosse.room, 3);
    MoveCarabosseOn(carabosse, states);
    EXPECT_EQ(carabosse.room, 4);
    MoveCarabosseOn(carabosse, states);
    EXPECT_EQ(carabosse.room, 4) << "seal 4 still holds";
    EXPECT_EQ(carabosse.present, 1) << "she is placed only when her room is entered";
}
