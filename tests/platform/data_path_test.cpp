// Content paths are read inside the data folder found at start-up.
#include <gtest/gtest.h>

#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class DataPathTest : public ::testing::Test {
protected:
    void TearDown() override { SetDataFolder(""); }
};

}  // namespace

TEST_F(DataPathTest, OnlyContentPathsMoveIntoTheDataFolder) {
    char buffer[kMaxKitPath];
    struct Case {
        const char* folder;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"", "data/tmx/MAP_FALL.txt", "data/tmx/MAP_FALL.txt"},
        {"/opt/velmora/share/velmora", "data/tmx/MAP_FALL.txt", "/opt/velmora/share/velmora/data/tmx/MAP_FALL.txt"},
        {"/opt/velmora/share/velmora/", "data/se/drink.ogg", "/opt/velmora/share/velmora/data/se/drink.ogg"},
        {"/opt/v/", "tests/fixtures/maps/full_room.txt", "tests/fixtures/maps/full_room.txt"},
        {"/opt/v/", "/tmp/data/x.txt", "/tmp/data/x.txt"},
        {"/opt/v/", "database/x", "database/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.path);
        ASSERT_TRUE(SetDataFolder(c.folder));
        EXPECT_STREQ(ResolveDataPath(c.path, buffer), c.expected);
    }
    EXPECT_EQ(ResolveDataPath(nullptr, buffer), nullptr);

    // A joined path that does not fit is no path at all, never a cut one.
    const std::string deep(kMaxKitPath - 10, 'd');
    ASSERT_TRUE(SetDataFolder(("/" + deep).c_str()));
    EXPECT_EQ(ResolveDataPath("data/tmx/MAP_FALL.txt", buffer), nullptr);
    EXPECT_EQ(OpenFile("data/tmx/MAP_FALL.txt"), 0);
    EXPECT_FALSE(SetDataFolder(std::string(kMaxKitPath, 'x').c_str()));
}

TEST_F(DataPathTest, AFolderSetOpensTheGamesFilesFromAnywhere) {
    char here[kMaxKitPath];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_TRUE(SetDataFolder(here));
    ASSERT_EQ(chdir("/"), 0);
    const int file = OpenFile("data/tmx/MAP_VELMORA.txt");
    EXPECT_GT(file, 0);
    CloseFile(file);
    ASSERT_EQ(chdir(here), 0);
}

TEST(UserFolderTest, SavesAndSettingsGoWhereVelmoraUserDirSays) {
    // The replays get VELMORA_USER_DIR from CTest; here the test sets its own
    // scratch folder before the kit first looks for the user's folder.
    // Two levels that do not exist yet: the whole path is made.
    const std::string scratch =
        ::testing::TempDir() + "velmora-user-" + std::to_string(getpid()) + "/not/there/yet";
    setenv("VELMORA_USER_DIR", scratch.c_str(), 1);
    const char* folder = std::getenv("VELMORA_USER_DIR");
    char path[kMaxKitPath];
    ASSERT_EQ(UserFilePath("save/savedata1.dat", path, sizeof path), 0);
    std::string expected = folder;
    if (expected.back() != '/') expected += '/';
    EXPECT_EQ(std::string(path), expected + "save/savedata1.dat");
    struct stat info {};
    EXPECT_EQ(stat(folder, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(UserFilePath("settings.txt", path, 8), -1);

    // Screenshots go there too, even when the user's pictures folder exists.
    const std::string config = scratch + "/config";
    const std::string pictures = scratch + "/Pictures";
    ASSERT_EQ(mkdir(config.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(pictures.c_str(), 0700), 0);
    std::FILE* dirs = std::fopen((config + "/user-dirs.dirs").c_str(), "wb");
    ASSERT_NE(dirs, nullptr);
    std::fprintf(dirs, "XDG_PICTURES_DIR=\"%s\"\n", pictures.c_str());
    std::fclose(dirs);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    char shots[kMaxKitPath];
    ASSERT_TRUE(ScreenshotFolder(shots, sizeof shots));
    EXPECT_EQ(std::string(shots), expected);
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(DataPathTest, AFolderCountsAsTheGamesOnlyWithTheFilesItCannotStartWithout) {
    const std::string root = ::testing::TempDir() + "velmora-data-" + std::to_string(getpid()) + "/";
    ASSERT_EQ(mkdir(root.c_str(), 0700), 0);
    auto make = [&](const char* file, const char* text) {
        std::string path = root;
        for (const char* c = file; *c != '\0'; ++c) {
            if (*c == '/') mkdir(path.c_str(), 0700);
            path += *c;
        }
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(text, out);
        std::fclose(out);
    };
    // Each step adds one file; the folder is missing the next one until the end.
    EXPECT_STREQ(MissingDataFile(root.c_str()), kRequiredDataFiles[0]);
    for (int i = 0; i < kRequiredDataFileCount; ++i) {
        SCOPED_TRACE(kRequiredDataFiles[i]);
        make(kRequiredDataFiles[i], "");  // empty: still missing
        EXPECT_STREQ(MissingDataFile(root.c_str()), kRequiredDataFiles[i]);
        make(kRequiredDataFiles[i], "x");
        const char* next = i + 1 < kRequiredDataFileCount ? kRequiredDataFiles[i + 1] : nullptr;
        if (next == nullptr) {
            EXPECT_EQ(MissingDataFile(root.c_str()), nullptr);
        } else {
            EXPECT_STREQ(MissingDataFile(root.c_str()), next);
        }
    }
    // Without its trailing "/" the same; the source tree has them all.
    EXPECT_EQ(MissingDataFile(root.substr(0, root.size() - 1).c_str()), nullptr);
    EXPECT_EQ(MissingDataFile("."), nullptr);
    std::filesystem::remove_all(root);
}
