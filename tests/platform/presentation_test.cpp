// How the picture fills a window or a screen, and the settings kept between runs.
#include <gtest/gtest.h>

#include "platform/presentation.h"

#include <cstdio>

#include <string>

TEST(PresentationTest, ThePictureIsScaledByTheLargestWholeFactorAndCentred) {
    struct Case {
        const char* what;
        int outputWidth, outputHeight;
        PresentRect expected;
    };
    const Case cases[] = {
        {"a 1920 x 1080 desktop opens the window at factor 2", 1280, 960, {0, 0, 1280, 960}},
        {"a window resized to 1000 x 800 shows factor 1 in the middle", 1000, 800, {180, 160, 640, 480}},
        {"fullscreen on 1920 x 1080: factor 2 with black all round", 1920, 1080, {320, 60, 1280, 960}},
        {"the height decides on a wide screen", 3840, 1000, {1280, 20, 1280, 960}},
        {"4K fits factor 4", 3840, 2160, {640, 120, 2560, 1920}},
        {"exactly 640 x 480", 640, 480, {0, 0, 640, 480}},
        {"an output under 640 x 480 still shows factor 1, its middle", 600, 400, {-20, -40, 640, 480}},
        {"an odd spare pixel goes right and down", 641, 481, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PresentRect place = CentredPicture(c.outputWidth, c.outputHeight, 640, 480);
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
        EXPECT_EQ(place.width, c.expected.width);
        EXPECT_EQ(place.height, c.expected.height);
    }
    EXPECT_EQ(WholeScaleFactor(1920, 1080, 640, 480), 2);
    EXPECT_EQ(WholeScaleFactor(0, 0, 640, 480), 1);
    EXPECT_EQ(WholeScaleFactor(-5, 900, 640, 480), 1);
}

TEST(PresentationTest, SettingsReadBackWhatWasWrittenAndIgnoreWhatTheyCannotUse) {
    struct Case {
        const char* what;
        const char* text;
        int scale, fullscreen;
    };
    // Each case starts from scale 3, windowed.
    const Case cases[] = {
        {"both lines", "scale 2\nfullscreen 1\n", 2, 1},
        {"CR LF and no final line end", "fullscreen 1\r\nscale 4", 4, 1},
        {"an empty file keeps what was there", "", 3, 0},
        {"scale 0 is no choice", "scale 0\n", 3, 0},
        {"a negative or huge scale is ignored", "scale -2\nscale 99999999999\n", 3, 0},
        {"fullscreen takes only 0 or 1", "fullscreen 2\n", 3, 0},
        {"trailing words void the line", "scale 2 please\n", 3, 0},
        {"a longer name is another setting", "scaled 2\nfullscreenx 1\n", 3, 0},
        {"no number", "scale \nfullscreen\n", 3, 0},
        {"unknown lines are skipped", "# mine\nvolume 5\nscale 5\n", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplaySettings settings;
        settings.scale = 3;
        ParseDisplaySettings(c.text, &settings);
        EXPECT_EQ(settings.scale, c.scale);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
    }

    const DisplaySettings written{2, 1};
    char text[64];
    ASSERT_GT(FormatDisplaySettings(written, text, sizeof text), 0);
    DisplaySettings read;
    ParseDisplaySettings(text, &read);
    EXPECT_EQ(read.scale, 2);
    EXPECT_EQ(read.fullscreen, 1);
    EXPECT_EQ(FormatDisplaySettings(written, text, 8), -1);
}

// A soundfont named by hand survives the writes the window makes to the file.
TEST(PresentationTest, ASoundfontLineIsReadAndWrittenBack) {
    struct Case {
        const char* text;
        const char* soundFont;
    };
    const Case cases[] = {
        {"soundfont /opt/sf2/My Font.sf2\n", "/opt/sf2/My Font.sf2"},
        {"scale 2\r\nsoundfont   /a.sf2 \r\n", "/a.sf2"},
        {"soundfont\n", ""},
        {"soundfont    \n", ""},
        {"soundfonts /a.sf2\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DisplaySettings settings;
        ParseDisplaySettings(c.text, &settings);
        EXPECT_STREQ(settings.soundFont, c.soundFont);
    }
    DisplaySettings written{1, 0};
    std::snprintf(written.soundFont, sizeof written.soundFont, "%s", "/usr/share/sounds/sf2/Other.sf2");
    char text[1024];
    ASSERT_GT(FormatDisplaySettings(written, text, sizeof text), 0);
    DisplaySettings read;
    ParseDisplaySettings(text, &read);
    EXPECT_STREQ(read.soundFont, written.soundFont);
    EXPECT_EQ(read.scale, 1);
}
