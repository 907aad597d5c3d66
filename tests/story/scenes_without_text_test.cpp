// The scenes run on the game's own script files through the data folder. Here
// the folder holds an event script that lacks every scene's section: each scene
// must still play to its end (its messages pass at once), and the princess's
// scene must still leave the player standing with at least 1 health.
#include <gtest/gtest.h>

#include "frame/mode_flags.h"
#include "platform/data_path.h"
#include "story/scene_machine.h"
#include "story/scene_world_records.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The records a scene may touch, with the scenes and a player standing.
struct SceneFixture : SceneWorldRecords {
    EventScene events[kSceneCount]{};

    SceneFixture() {
        ResetEventScenes(events);
        for (int kind = 0; kind < kNpcCount; ++kind) InitNpc(npcs[kind], kind);
        InitScriptRunner(messageRunner, kRunnerMessage);
        InitScriptRunner(endRollRunner, kRunnerEndRoll);
        player.boxWidth = player.boxHeight = 32;
        player.speed = 4;
        player.hp = player.maxHp = 100;
        player.alive = 1;
    }
    // Requests scene k and steps it (and only it) until it leaves the running
    // state or the frames run out; returns the frames it took.
    int Play(int k, int limit, const std::function<void()>& eachFrame = [] {}) {
        SceneWorld world = World();
        events[k].state = kSceneRequested;
        int frames = 0;
        do {
            StepEventScene(events[k], world);
            eachFrame();
            ++frames;
        } while (events[k].state == kSceneRunning && frames < limit);
        return frames;
    }
};

class ScenesWithoutTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "velmora_no_text_" + std::to_string(getpid());
        std::filesystem::create_directories(folder_ + "/data/text");
        // The event script holds one section, none of the scenes'.
        std::FILE* file = std::fopen((folder_ + "/data/text/event.txt").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("*not_a_scene\r\ntext@e\r\n", file);
        std::fclose(file);
        ASSERT_TRUE(SetDataFolder(folder_.c_str()));
        EventRunning = MenuOpen = PlayerCasting = 0;
        FadeMode = 0;
    }
    void TearDown() override {
        SetDataFolder("");
        std::filesystem::remove_all(folder_);
        EventRunning = MenuOpen = PlayerCasting = 0;
        FadeMode = 0;
    }
    std::string folder_;
};

}  // namespace

TEST_F(ScenesWithoutTextTest, EachSceneOfTheGardenAndTheLastFightPlaysToItsEnd) {
    struct Case {
        int scene;
        int endState;  // scene 6 ends idle so that it can run again
    };
    // Scenes that load a room (9, 13, 14), reset the game (15) or wait for an
    // animation that the drawing runs down (7) are played by the replays; these
    // run on the records alone.
    const Case cases[] = {{2, kSceneFinished},  {5, kSceneFinished},  {6, kSceneIdle},
                          {8, kSceneFinished},  {10, kSceneFinished}, {11, kSceneFinished},
                          {12, kSceneFinished}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        SceneFixture f;
        f.mapState.mapId = 1;
        EventRunning = 0;
        const int frames = f.Play(c.scene, 5000);
        EXPECT_LT(frames, 5000) << "the scene froze";
        EXPECT_EQ(f.events[c.scene].state, c.endState);
        EXPECT_EQ(f.messageRunner.active, 0);
    }
}

TEST_F(ScenesWithoutTextTest, GaugausJumpInThePrincesssSceneLeavesThePlayerAtLeastOneHealth) {
    struct Case {
        int hp;
        int after;
    };
    const Case cases[] = {{100, 70}, {31, 1}, {30, 1}, {2, 1}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.hp);
        SceneFixture f;
        f.player.hp = c.hp;
        // The health right after the jump: the update in which the player falls over.
        int fallen = -1;
        f.Play(12, 5000, [&] {
            if (fallen < 0 && std::fabs(f.player.angle) > 1.0) fallen = f.player.hp;
        });
        EXPECT_EQ(fallen, c.after);
        EXPECT_EQ(f.player.hp, c.after) << "nothing else in the scene hurts";
        EXPECT_EQ(f.events[12].state, kSceneFinished);
    }
}
