#include "screen/fonts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_fixture.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Shift-JIS: "ようこそ、ヴェルモラ城へ。", "魔法の書を開きますか？", "はい　いいえ".
constexpr const char* kWelcome =
    "\x82\xe6\x82\xa4\x82\xb1\x82\xbb\x81\x41\x83\x94\x83\x46\x83\x8b\x83\x82\x83\x89\x8f\xe9"
    "\x82\xd6\x81\x42";
constexpr const char* kQuestion =
    "\x96\x82\x96\x40\x82\xcc\x8f\x91\x82\xf0\x8a\x4a\x82\xab\x82\xdc\x82\xb7\x82\xa9\x81\x48";
constexpr const char* kChoices = "\x82\xcd\x82\xa2\x81\x40\x82\xa2\x82\xa2\x82\xa6";

using FontsTest = HeadlessKitTest;

// Lit pixels inside a rectangle of the back buffer.
int LitPixels(const std::vector<std::uint32_t>& screen, int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) lit += (screen[y * kScreenWidth + x] & 0x00FFFFFFu) != 0 ? 1 : 0;
    }
    return lit;
}

TEST_F(FontsTest, EverySlotGetsAFaceAndJapaneseTextDraws) {
    FontSlot fonts[kFontCount];
    for (int n = 0; n < kFontCount; ++n) {
        fonts[n] = FontSlot{0, 0, 0, -1};
        CreateGameFont(n, fonts[n]);
        EXPECT_NE(fonts[n].handle, -1) << "font " << n;
    }
    // Rows of the message window and the speaker's name are laid out by these.
    EXPECT_EQ(fonts[6].size, 20);
    EXPECT_EQ(fonts[6].pitch, 27);
    EXPECT_EQ(fonts[7].size, 22);
    EXPECT_EQ(fonts[7].pitch, 32);

    // Full-width characters are about one character size wide each; a font that
    // treated the bytes one by one would measure them quite differently.
    const int choicesWidth = MeasureText(kChoices, static_cast<int>(std::strlen(kChoices)), fonts[6].handle);
    EXPECT_GT(choicesWidth, 5 * fonts[6].size * 3 / 4);
    EXPECT_LT(choicesWidth, 5 * fonts[6].size * 5 / 4);

    ClearScreen();
    const KitColor white = MakeColor(255, 255, 255);
    const KitColor black = MakeColor(0, 0, 0);
    DrawText(20, 20, kWelcome, white, fonts[6].handle, black);
    DrawText(20, 20 + fonts[6].pitch, kChoices, white, fonts[6].handle, black);
    DrawText(20, 100, kQuestion, white, fonts[7].handle, black);
    DrawText(20, 160, "NewGame  Continue  Exit", white, fonts[3].handle, black);
    DrawText(20, 220, "HP 120/120", white, fonts[8].handle, MakeColor(200, 40, 40));

    std::vector<std::uint32_t> screen(kScreenWidth * kScreenHeight);
    ASSERT_EQ(ReadScreenPixels(screen.data()), 0);
    EXPECT_GT(LitPixels(screen, 20, 20, 400, 20 + fonts[6].pitch), 200);
    EXPECT_GT(LitPixels(screen, 20, 100, 400, 100 + fonts[7].pitch), 200);
    EXPECT_EQ(LitPixels(screen, 500, 300, 640, 480), 0);

    // Kept for a person to look at: the Japanese rows must read as Japanese.
    const std::string shot = testing::TempDir() + "velmora_fonts_japanese.png";
    EXPECT_EQ(SaveScreenshot(shot.c_str()), 0);
    std::printf("Japanese text screenshot: %s\n", shot.c_str());
}

}  // namespace
