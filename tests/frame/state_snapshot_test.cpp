// A snapshot taken in the middle of the last fight, where Carabosse chooses her
// spells with the random numbers and every frame plays sounds: keys played from
// the restored snapshot give exactly the state they gave the first time, even
// after other keys were played from it in between.
#include <gtest/gtest.h>

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "frame/state_dump.h"
#include "frame/state_snapshot.h"
#include "platform/key_codes.h"
#include "platform/kit_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// The first line where two dumps differ, or "" when they are the same (a
// whole-dump comparison would print thousands of lines).
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        if (moreLeft != moreRight || l != r) return "line " + std::to_string(line) + ": " + l + " / " + r;
    }
}

// From a new game to the start of the last fight, as the scene's replay sets it
// up; the player is kept from harm so that the fight goes on.
constexpr const char* kToTheLastFight = R"(newgame male
warp 1 544 256
wait 40
set event.1.state 4
set event.1.done 1
set event.9.state 4
set event.9.done 1
tap UP
tap SPACE
down LSHIFT
wait 500
up LSHIFT
set player.hurtTimer 30000
)";

// Keys as (key, frames held) and waits (key 0): a few steps, a Flame, a Fire.
using Keys = std::vector<std::pair<int, int>>;

class StateSnapshotTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("velmora-snapshot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        game = std::make_unique<GameState>();
        snapshot = std::make_unique<StateSnapshot>();
        SetPixelsSkipped(1);
    }
    void TearDown() override {
        SetPixelsSkipped(0);
        std::filesystem::remove_all(folder);
    }

    void PlayScript(const char* text) {
        const std::string path = (folder / "prefix.txt").string();
        std::ofstream(path) << text;
        ReplaySession session;
        char error[512];
        ASSERT_TRUE(StartReplay(path.c_str(), &session, error, sizeof error)) << error;
        SeedRandom(0);
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        ResetGameState(*game, ResetForm::kStartUp);
        while (PrepareReplayFrame(session, *game)) RunFrame(*game, session.keys);
        ASSERT_EQ(session.failures, 0);
    }

    // The state after each of the keys, one dump after another.
    std::string PlayAndDump(const Keys& keys) {
        std::uint8_t held[256] = {};
        const std::string path = (folder / "state.dump").string();
        std::stringstream text;
        for (const auto& [key, frames] : keys) {
            if (key != 0) held[key] = 1;
            for (int i = 0; i < frames; ++i) RunFrame(*game, held);
            held[key] = 0;
            RunFrame(*game, held);
            EXPECT_EQ(WriteStateDump(*game, path.c_str()), 0);
            text << std::ifstream(path).rdbuf();
        }
        return text.str();
    }

    std::filesystem::path folder;
    std::unique_ptr<GameState> game;
    std::unique_ptr<StateSnapshot> snapshot;
};

TEST_F(StateSnapshotTest, KeysFromARestoredSnapshotReplayExactly) {
    PlayScript(kToTheLastFight);
    ASSERT_EQ(game->enemies[1][0].kind, kKindCarabosse);
    ASSERT_EQ(game->enemies[1][0].active, 1);
    // Mid-fight: she has chosen and cast with the random numbers already.
    const Keys opening = {{kKeyLeft, 8}, {0, 120}, {kKeyUp, 2}, {kKeyA, 1}, {0, 150}};
    PlayAndDump(opening);
    TakeSnapshot(*game, snapshot.get());
    KitRewindState before{};
    TakeKitRewindState(&before);

    const Keys fight = {{kKeyRight, 8}, {kKeyS, 1}, {0, 40}, {kKeyDown, 16}, {kKeyA, 1}, {0, 300},
                        {kKeyLeft, 24}, {kKeyF, 1}, {0, 200}};
    const Keys other = {{kKeyLeft, 40}, {kKeyF, 1}, {0, 90}, {kKeyUp, 8}, {kKeyA, 1}, {0, 400}};
    const std::string first = PlayAndDump(fight);
    KitRewindState after{};
    TakeKitRewindState(&after);
    ASSERT_NE(after.random, before.random) << "the keys must play through random draws to test their rewind";

    RestoreSnapshot(*snapshot, game.get());
    const std::string elsewhere = PlayAndDump(other);
    ASSERT_NE(FirstDifference(elsewhere, first), "");
    RestoreSnapshot(*snapshot, game.get());
    EXPECT_EQ(FirstDifference(PlayAndDump(fight), first), "");
}

}  // namespace
