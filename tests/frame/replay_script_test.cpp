// Replay scripts: which lines are accepted, and the keys each frame gets.
#include <gtest/gtest.h>

#include "frame/replay.h"
#include "frame/replay_script.h"
#include "platform/key_codes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// mkstemp replaces the X's with a unique name and creates the file. The script text is written and
// the file closed, and the caller removes it.
std::string WriteScript(const std::string& text) {
    char path[] = "/tmp/velmora_script_XXXXXX";
    const int descriptor = mkstemp(path);
    std::FILE* file = fdopen(descriptor, "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

// The keys held in each frame the script runs, as strings of the held script keys.
std::vector<std::string> FramesOf(const std::string& text) {
    // Starts a replay and steps PrepareReplayFrame until it reports no further frame. The cap of
    // 1000 frames stops a script that never ends. Each frame's held keys become one string, joined
    // with '+' in ascending code order, so every expected string has to list its keys in that
    // order.
    const std::string path = WriteScript(text);
    ReplaySession session;
    char error[512] = {};
    EXPECT_TRUE(StartReplay(path.c_str(), &session, error, sizeof error)) << error;
    std::remove(path.c_str());
    GameState game{};
    std::vector<std::string> frames;
    while (PrepareReplayFrame(session, game) && frames.size() < 1000) {
        std::string held;
        for (int code = 0; code < 256; ++code) {
            if (session.keys[code] != 0) held += std::string(held.empty() ? "" : "+") + ScriptKeyName(code);
        }
        frames.push_back(held);
    }
    return frames;
}

}  // namespace

TEST(ReplayScriptTest, GoodLinesParse) {
    struct Case {
        const char* line;
        bool hasCommand;
        ScriptOp op;
        int key;
        long long number;
        const char* text;
    };
    const Case cases[] = {
        {"", false, ScriptOp::kQuit, 0, 0, ""},
        {"   # only a comment", false, ScriptOp::kQuit, 0, 0, ""},
        {"seed 4294967295", true, ScriptOp::kSeed, 0, 4294967295LL, ""},
        {"wait 0", true, ScriptOp::kWait, 0, 0, ""},
        {"\twait   12  # twelve frames\r\n", true, ScriptOp::kWait, 0, 12, ""},
        {"down LSHIFT", true, ScriptOp::kDown, kKeyLeftShift, 0, ""},
        {"up RIGHT", true, ScriptOp::kUp, kKeyRight, 0, ""},
        {"tap ENTER", true, ScriptOp::kTap, kKeyEnter, 0, ""},
        {"hold UP 8", true, ScriptOp::kHold, kKeyUp, 8, ""},
        {"screenshot out/title.png", true, ScriptOp::kScreenshot, 0, 0, "out/title.png"},
        {"dump /tmp/state.txt", true, ScriptOp::kDump, 0, 0, "/tmp/state.txt"},
        {"expect mode.game -1", true, ScriptOp::kExpect, 0, -1, "mode.game"},
        {"expect frame 2147483647", true, ScriptOp::kExpect, 0, 2147483647LL, "frame"},
        {"quit", true, ScriptOp::kQuit, 0, 0, ""},
    };
    for (const Case& c : cases) {
        ScriptCommand command;
        // hasCommand starts as the opposite of the expected value, so a parser that never writes
        // it fails the check.
        bool hasCommand = !c.hasCommand;
        char error[256] = {};
        ASSERT_TRUE(ParseScriptLine(c.line, 7, &command, &hasCommand, error, sizeof error)) << c.line << ": " << error;
        EXPECT_EQ(hasCommand, c.hasCommand) << c.line;
        if (!c.hasCommand) continue;
        EXPECT_EQ(command.op, c.op) << c.line;
        EXPECT_EQ(command.line, 7);
        EXPECT_EQ(command.key, c.key) << c.line;
        EXPECT_EQ(command.number, c.number) << c.line;
        EXPECT_STREQ(command.text, c.text) << c.line;
    }
}

// Command names and key names must match case exactly. wait refuses a sign, a fraction and a
// trailing letter. seed refuses 4294967296, one above its largest value. hold refuses 0 frames,
// and expect refuses 2147483648.
TEST(ReplayScriptTest, BadLinesAreRefusedWithAReason) {
    struct Case {
        const char* line;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"WAIT 3", "unknown command"},
        {"wait", "missing an argument"},
        {"wait 3 4", "too many arguments"},
        {"wait -1", "wait needs"},
        {"wait 1.5", "wait needs"},
        {"wait +3", "wait needs"},
        {"wait 3x", "wait needs"},
        {"seed 4294967296", "seed needs"},
        {"down SHIFT", "unknown key 'SHIFT'"},
        {"down space", "unknown key"},
        {"tap", "missing an argument"},
        {"hold UP", "missing an argument"},
        {"hold UP 0", "hold needs"},
        {"expect nothing.here 1", "unknown state name 'nothing.here'"},
        {"expect frame", "missing an argument"},
        {"expect frame one", "expect needs"},
        {"expect frame 2147483648", "expect needs"},
        {"quit now", "takes no argument"},
        {"screenshot", "missing an argument"},
    };
    for (const Case& c : cases) {
        ScriptCommand command;
        bool hasCommand = false;
        char error[256] = {};
        EXPECT_FALSE(ParseScriptLine(c.line, 1, &command, &hasCommand, error, sizeof error)) << c.line;
        EXPECT_NE(std::string(error).find(c.reasonHas), std::string::npos) << c.line << " gave: " << error;
    }
}

TEST(ReplayScriptTest, AScriptIsRefusedNamingItsFirstBadLine) {
    const std::string path = WriteScript("wait 1\n# fine\ntap SPACE\nhold LEFT x\nbogus\n");
    std::vector<ScriptCommand> commands;
    char error[512] = {};
    EXPECT_FALSE(LoadReplayScript(path.c_str(), &commands, error, sizeof error));
    EXPECT_EQ(std::string(error), path + ":4: hold needs a number of frames 1..100000000, not 'x'");
    std::remove(path.c_str());
    // A path that does not exist is refused with a cannot-open reason.
    EXPECT_FALSE(LoadReplayScript("/tmp/velmora_no_such_script.txt", &commands, error, sizeof error));
    EXPECT_NE(std::string(error).find("cannot open"), std::string::npos);
}

// wait n runs n frames with the keys as they stand. tap runs two frames, one holding the key and
// one after it is released. hold UP 3 runs three frames. down and up run no frame of their own. So
// the fourth script gives A, A, then A+S, then A once S is released, then an empty frame after up
// A. quit ends the frames, so nothing after it runs, and a script with no wait, tap or hold runs
// no frame at all.
TEST(ReplayScriptTest, EachCommandHoldsTheKeysForTheRightFrames) {
    struct Case {
        const char* script;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"wait 2\n", {"", ""}},
        {"tap SPACE\n", {"SPACE", ""}},
        {"hold UP 3\nwait 1\n", {"UP", "UP", "UP", ""}},
        {"down A\nwait 2\ntap S\nup A\nwait 1\n", {"A", "A", "A+S", "A", ""}},
        {"down LEFT\nwait 1\nquit\nwait 5\n", {"LEFT"}},
        {"down G\n# no frame runs: the keys alone run nothing\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FramesOf(c.script), c.frames) << c.script;
}

// Ten frames of keys are recorded with seed 77 and then replayed, and each frame must come back
// with the same keys. The expected strings skip any code that has no script name, and the empty
// frames at the end must be replayed too.
TEST(ReplayScriptTest, ARecordingReplaysTheSameKeysFrameForFrame) {
    const std::vector<std::vector<int>> played = {
        {}, {kKeySpace}, {kKeySpace}, {kKeySpace, kKeyUp}, {kKeyUp}, {}, {}, {kKeyEscape}, {kKeyA, kKeyD}, {},
    };
    const std::string path = WriteScript("");
    ReplayRecorder recorder;
    ASSERT_TRUE(StartRecording(&recorder, path.c_str(), 77));
    std::vector<std::string> expected;
    for (const std::vector<int>& held : played) {
        std::uint8_t keys[256] = {};
        keys[kKeyG + 100] = 1;  // a key outside the script set is not recorded
        std::string names;
        for (const int key : held) keys[key] = 1;
        for (int code = 0; code < 256; ++code) {
            if (keys[code] != 0 && ScriptKeyName(code) != nullptr) {
                names += std::string(names.empty() ? "" : "+") + ScriptKeyName(code);
            }
        }
        expected.push_back(names);
        RecordFrame(recorder, keys);
    }
    FinishRecording(recorder);
    std::FILE* file = std::fopen(path.c_str(), "r");
    std::string text;
    // A line longer than the buffer is read in pieces and joined back together, so the text stays
    // whole.
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) text += line;
    std::fclose(file);
    std::remove(path.c_str());
    EXPECT_NE(text.find("seed 77\n"), std::string::npos);
    EXPECT_EQ(FramesOf(text), expected) << text;
}

// TakeStartingSeed uses up the seed lines that come before the first frame, and the last of them
// wins. In the second script, down A runs no frame, so seed 7 replaces 5 and seed 9 stays. When no
// seed comes first, the starting value of 99 is left as it was.
TEST(ReplayScriptTest, SeedsBeforeTheFirstFrameSeedTheStartUp) {
    struct Case {
        const char* script;
        std::uint32_t seed;       // 99 when the script sets none before its first frame
        std::size_t seedsLeft;    // seed lines still run between frames
    };
    const Case cases[] = {
        {"seed 5\nwait 1\n", 5, 0},
        {"seed 5\ndown A\nseed 7\nwait 1\nseed 9\nwait 1\n", 7, 1},
        {"wait 1\nseed 5\n", 99, 1},
        {"quit\nseed 5\n", 99, 1},
    };
    for (const Case& c : cases) {
        const std::string path = WriteScript(c.script);
        ReplaySession session;
        char error[512] = {};
        ASSERT_TRUE(StartReplay(path.c_str(), &session, error, sizeof error)) << error;
        std::remove(path.c_str());
        std::uint32_t seed = 99;
        TakeStartingSeed(session, &seed);
        EXPECT_EQ(seed, c.seed) << c.script;
        std::size_t seedsLeft = 0;
        for (const ScriptCommand& command : session.commands) seedsLeft += command.op == ScriptOp::kSeed ? 1 : 0;
        EXPECT_EQ(seedsLeft, c.seedsLeft) << c.script;
    }
}

// warp stores the room in number and the position in x and y. newgame female is stored as 2.
// enemy.8 can be set but enemy.9 cannot. The refused cases show the limits: rooms 0 to 10, no
// negative x, and a y below 32768, which 32736 meets.
TEST(ReplayScriptTest, WarpAndSetTakeTheirArgumentsAndRefuseWhatTheyCannotDo) {
    ScriptCommand command;
    bool hasCommand = false;
    char error[256] = {};
    ASSERT_TRUE(ParseScriptLine("warp 10 320 32736", 3, &command, &hasCommand, error, sizeof error)) << error;
    EXPECT_EQ(command.op, ScriptOp::kWarp);
    EXPECT_EQ(command.number, 10);
    EXPECT_EQ(command.x, 320);
    EXPECT_EQ(command.y, 32736);
    ASSERT_TRUE(ParseScriptLine("set enemy.8.alert -5", 4, &command, &hasCommand, error, sizeof error)) << error;
    EXPECT_EQ(command.op, ScriptOp::kSet);
    EXPECT_STREQ(command.text, "enemy.8.alert");
    EXPECT_EQ(command.number, -5);
    ASSERT_TRUE(ParseScriptLine("newgame female", 5, &command, &hasCommand, error, sizeof error)) << error;
    EXPECT_EQ(command.op, ScriptOp::kNewGame);
    EXPECT_EQ(command.number, 2);

    struct Case {
        const char* line;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"warp 11 0 0", "warp needs a room 0..10"},
        {"warp -1 0 0", "warp needs a room"},
        {"warp 2 -32 0", "warp needs an x"},
        {"warp 2 0 32768", "warp needs a y"},
        {"warp 2 0", "missing an argument"},
        {"warp 2 0 0 0", "too many arguments"},
        {"set frame 3", "'frame' cannot be set"},
        {"set enemy.9.alert 1", "cannot be set"},
        {"set player.hp", "missing an argument"},
        {"set player.hp lots", "set needs an integer"},
        {"newgame boy", "newgame needs male or female"},
        {"newgame", "missing an argument"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseScriptLine(c.line, 1, &command, &hasCommand, error, sizeof error)) << c.line;
        EXPECT_NE(std::string(error).find(c.reasonHas), std::string::npos) << c.line << " gave: " << error;
    }
}
