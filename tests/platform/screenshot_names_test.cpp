// Where F12 screenshots go and how they are named.
#include <gtest/gtest.h>

#include "platform/screenshot_names.h"

#include <string>

TEST(ScreenshotNamesTest, ThePicturesFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* what;
        const char* text;
        const char* folder;  // nullptr: none
    };
    const Case cases[] = {
        {"the usual file", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                           "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ada/Pictures"},
        {"a translated name", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ada/Bilder"},
        {"an absolute path", "XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"indented", "  XDG_PICTURES_DIR=\"$HOME/P\"", "/home/ada/P"},
        {"the home folder itself means none", "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr},
        {"$HOME alone means none", "XDG_PICTURES_DIR=\"$HOME\"\n", nullptr},
        {"no line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr},
        {"a commented-out line", "#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", nullptr},
        {"an unclosed quote", "XDG_PICTURES_DIR=\"$HOME/Pictures\nXDG_X=\"a\"\n", nullptr},
        {"a relative path", "XDG_PICTURES_DIR=\"Pictures\"\n", nullptr},
        {"empty text", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char folder[256] = "untouched";
        const bool found = PicturesFolderFromUserDirs(c.text, "/home/ada", folder, sizeof folder);
        EXPECT_EQ(found, c.folder != nullptr);
        if (c.folder != nullptr && found) { EXPECT_STREQ(folder, c.folder); }
    }
    char small[8];
    EXPECT_FALSE(PicturesFolderFromUserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"", "/home/ada", small, sizeof small));
    EXPECT_FALSE(PicturesFolderFromUserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"", "", small, sizeof small));
}

TEST(ScreenshotNamesTest, NamesSortByTimeAndSeveralInOneSecondStayApart) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 9;
    time.tm_min = 3;
    time.tm_sec = 7;
    char name[64];
    ASSERT_GT(ScreenshotFileName(time, 1, name, sizeof name), 0);
    EXPECT_STREQ(name, "velmora-2026-01-05-090307.png");
    ASSERT_GT(ScreenshotFileName(time, 2, name, sizeof name), 0);
    EXPECT_STREQ(name, "velmora-2026-01-05-090307-2.png");
    EXPECT_EQ(ScreenshotFileName(time, 1, name, 10), -1);
}
