// The harness end to end: the real binary run headless on small scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The game binary sits one directory above the test binary in the build tree.
std::string GameBinary() {
    // readlink gives no terminator and returns -1 on failure, so the string is built from the
    // returned length, and a failure leaves it empty. Two cuts at the last '/' drop the file name
    // and then its directory. For example, /build/tests/frame_tests becomes /build/tests, then
    // /build, then /build/velmora.
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<std::size_t>(length) : 0);
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/velmora";
}

// status is the exit code, or -1 when the process did not exit normally. output holds stdout and
// stderr together.
struct GameRun {
    int status;
    std::string output;
};

// The process id in the name keeps test processes running at the same time from writing over each
// other's files.
std::string TempPath(const char* name) {
    return std::string("/tmp/velmora_run_") + std::to_string(getpid()) + "_" + name;
}

// The temporary stream is flushed and closed at the end of the statement, before the game is
// started on the file.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The dummy SDL drivers let the binary run with no window or audio device. Because 2>&1 comes
// after the redirect to the file, stderr goes to the same file as stdout. The file is removed once
// it has been read.
GameRun RunGame(const std::string& arguments) {
    const std::string output = TempPath("output.txt");
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + GameBinary() + " " + arguments +
                                " > " + output + " 2>&1";
    const int raw = std::system(command.c_str());
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(output)};
    std::remove(output.c_str());
    return run;
}

}  // namespace

TEST(ReplayRunTest, AFailingExpectIsReportedAndEndsWithStatusOne) {
    const std::string script = TempPath("expect.txt");
    WriteFile(script, "wait 2\nexpect frame 2\nexpect frame 99\nexpect mode.game 1\nwait 1\nexpect mode.menu 5\n");
    const GameRun run = RunGame("--headless --replay " + script);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(script + ":3: expect frame: expected 99, actual 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(script + ":6: expect mode.menu: expected 5, actual 0"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(":2:"), std::string::npos) << "a passing expect says nothing";
    std::remove(script.c_str());
}

TEST(ReplayRunTest, AMalformedScriptIsRefusedBeforeTheFirstFrame) {
    const std::string script = TempPath("bad.txt");
    const std::string dump = TempPath("bad_dump.txt");
    WriteFile(script, "dump " + dump + "\nwait 1\ntap SPACEBAR\n");
    const GameRun run = RunGame("--headless --replay " + script);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(script + ":3: unknown key 'SPACEBAR'"), std::string::npos) << run.output;
    EXPECT_FALSE(std::ifstream(dump).good()) << "nothing ran";
    EXPECT_EQ(RunGame("--headless --replay /tmp/velmora_no_such_script.txt").status, 2);
    EXPECT_EQ(RunGame("--headless --frobnicate").status, 2);
    EXPECT_EQ(RunGame("--seed x").status, 2);
    std::remove(script.c_str());
}

TEST(ReplayRunTest, ScreenshotsAndDumpsAreWritten) {
    const std::string script = TempPath("shot.txt");
    const std::string shot = TempPath("shot.png");
    const std::string dump = TempPath("dump.txt");
    WriteFile(script, "seed 5\nwait 3\nscreenshot " + shot + "\ndump " + dump + "\n");
    const GameRun run = RunGame("--headless --replay " + script);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string png = ReadFile(shot);
    ASSERT_GT(png.size(), 24u);
    // Bytes 1 to 3 of a PNG signature spell PNG. Width and height are big-endian 32-bit values at
    // bytes 16 and 20, and the test reads the low two bytes of each.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(png[at]); };
    EXPECT_EQ((byteAt(18) << 8) | byteAt(19), 640);  // IHDR width
    EXPECT_EQ((byteAt(22) << 8) | byteAt(23), 480);  // IHDR height
    const std::string state = ReadFile(dump);
    // rfind with a start of 0 matches only at the very beginning, so this checks that the dump
    // begins with these lines.
    EXPECT_EQ(state.rfind("frame 3\nmode.game ", 0), 0u) << state;
    for (const std::string& path : {script, shot, dump}) std::remove(path.c_str());
}

TEST(ReplayRunTest, ARecordedSessionReplaysToTheSameState) {
    const std::string played = TempPath("played.txt");
    const std::string recorded = TempPath("recorded.txt");
    const std::string first = TempPath("first_dump.txt");
    const std::string second = TempPath("second_dump.txt");
    WriteFile(played, "seed 31\nwait 5\ntap ENTER\nwait 10\ndown RIGHT\nwait 20\ndown DOWN\nhold LSHIFT 7\nup RIGHT\n"
                      "wait 9\nup DOWN\ntap ESCAPE\ntap ESCAPE\nwait 30\ndump " + first + "\n");
    // The played script runs once while --record writes what it does to a second file.
    const GameRun recording = RunGame("--headless --replay " + played + " --record " + recorded);
    ASSERT_EQ(recording.status, 0) << recording.output;
    // A dump is appended to the recording so that replaying it leaves a state that can be compared
    // with the first run's dump.
    std::ofstream(recorded, std::ios::app) << "dump " << second << "\n";
    const GameRun replay = RunGame("--headless --replay " + recorded);
    ASSERT_EQ(replay.status, 0) << replay.output << ReadFile(recorded);
    const std::string firstState = ReadFile(first);
    EXPECT_NE(firstState.find("frame 87\n"), std::string::npos) << firstState;
    EXPECT_EQ(ReadFile(second), firstState) << ReadFile(recorded);
    EXPECT_NE(ReadFile(recorded).find("seed 31\n"), std::string::npos) << "the script's seed, taken over";
    for (const std::string& path : {played, recorded, first, second}) std::remove(path.c_str());
}

// An exit value of -1 shows up as 255 because only the low 8 bits of the status reach the shell.
TEST(ReplayRunTest, AKitThatCannotStartEndsTheProgramWithMinusOne) {
    // No display named: a message box would wait for someone to close it.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no_such_driver " + GameBinary() + " > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 255);
}
