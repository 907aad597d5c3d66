// What a player sees when the game cannot start: the real program, windowed,
// with no display named (so no message box waits for a click), must end at
// once with status 255 and say why on its error stream, never run unseen.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

// The game binary sits one directory above the test binary in the build tree.
std::string GameBinary() {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<std::size_t>(length) : 0);
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/velmora";
}

struct ProgramRun {
    int status;
    std::string output;
};

// The program windowed (no --headless), under a time limit: a game that
// falls back on an invisible window would otherwise run until killed.
ProgramRun RunWindowed(const std::string& program, const std::string& environment) {
    const std::string output = ::testing::TempDir() + "velmora-start-" + std::to_string(getpid()) + ".txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                                environment + " timeout 60 " + program + " > " + output + " 2>&1";
    const int raw = std::system(command.c_str());
    std::ifstream file(output);
    std::stringstream text;
    text << file.rdbuf();
    std::remove(output.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

}  // namespace

TEST(StartErrorsTest, AGameThatCannotOpenItsWindowSaysWhyAndEndsWith255) {
    struct Case {
        const char* name;
        const char* environment;
        const char* said;
    };
    const Case cases[] = {
        // SDL left to choose: with no display it may fall back on its
        // invisible driver, which a windowed game refuses.
        {"no display", "", "velmora: (there is no display to open the game's window on|the game's window cannot be "
                           "opened: .*) \\(neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"unknown driver", "SDL_VIDEODRIVER=no_such_driver",
         "velmora: the game's window cannot be opened: .*no_such_driver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunWindowed(GameBinary(), c.environment);
        EXPECT_EQ(run.status, 255) << run.output;
        EXPECT_TRUE(std::regex_search(run.output, std::regex(c.said))) << run.output;
    }
}

TEST(StartErrorsTest, AnEmptyDataFolderBesideTheProgramIsNotTheGames) {
    if (std::filesystem::exists(VELMORA_TEST_INSTALLED_DATA "/data")) {
        GTEST_SKIP() << "an installed copy in " VELMORA_TEST_INSTALLED_DATA " would be found";
    }
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("velmora-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "bin" / "data");
    std::filesystem::copy_file(GameBinary(), folder / "bin" / "velmora");
    const ProgramRun run = RunWindowed((folder / "bin" / "velmora").string(), "");
    EXPECT_EQ(run.status, 255) << run.output;
    const std::string said = "velmora: cannot find the game's data folder; looked in:\n  " + (folder / "bin").string() +
                             "/data (it has no tmx/MAP_VELMORA.txt)\n";
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    std::filesystem::remove_all(folder);
}
