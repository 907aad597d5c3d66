// The message window, the ending roll and the book page drawn where the game
// puts them, over a red screen so the window's fill and dimming show.
#include "story/book_reader.h"
#include "story/story_views.h"

#include "platform/kit_fixture.h"
#include "screen/interface_images.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The box starts inverted (huge left and top, right and bottom at -1), so the first passing pixel
// sets all four edges; with count 0 the edges mean nothing.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

class StoryViewTest : public HeadlessKitTest {
protected:
    // The fonts are created once for the whole suite into the static array and shared by every
    // test.
    static void SetUpTestSuite() {
        HeadlessKitTest::SetUpTestSuite();
        for (int n = 0; n < kFontCount; ++n) CreateGameFont(n, fonts[n]);
    }

    void SetUp() override {
        HeadlessKitTest::SetUp();
        // A red screen makes the window's blended fill and the book's dimming show as distinct
        // shades of red; runner and player start zeroed.
        DrawRect(0, 0, 640, 480, MakeColor(255, 0, 0), 1);
        std::memset(&runner, 0, sizeof runner);
        std::memset(&player, 0, sizeof player);
    }

    void Read() {
        pixels.assign(640 * 480, 0);
        ASSERT_EQ(ReadScreenPixels(pixels.data()), 0);
    }
    // Masking with 0xFFFFFF drops the top byte, so comparisons see only red, green and blue.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu; }

    // The box of pixels in [x0, x1) x [y0, y1) that pass the test.
    template <typename Test>
    Box Find(int x0, int y0, int x1, int y1, Test test) const {
        Box box;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t c = At(x, y);
                if (!test((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF)) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
        return box;
    }
    // Text: pixels near white.
    Box Text(int x0, int y0, int x1, int y1) const {
        return Find(x0, y0, x1, y1, [](unsigned r, unsigned g, unsigned b) { return r > 200 && g > 200 && b > 200; });
    }

    static FontSlot fonts[kFontCount];
    ScriptRunner runner{};
    Player player{};
    std::vector<std::uint32_t> pixels;
};

FontSlot StoryViewTest::fonts[kFontCount];

// A tolerance of 3 per channel absorbs rounding in alpha blending.
bool Near(std::uint32_t colour, int r, int g, int b) {
    const int cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    return std::abs(cr - r) <= 3 && std::abs(cg - g) <= 3 && std::abs(cb - b) <= 3;
}

TEST_F(StoryViewTest, MessageWindowIsABlendedBoxWithAnOutlineAndRowsFrom365) {
    InitScriptRunner(runner, kRunnerMessage);
    runner.active = 1;
    std::strcpy(runner.speakerName, "null");
    std::strcpy(runner.page[0], "WWWW");
    DrawMessageWindow(runner, player, fonts);
    Read();
    EXPECT_TRUE(Near(At(69, 390), 255, 0, 0)) << "outside the window";
    EXPECT_TRUE(Near(At(570, 390), 255, 0, 0));
    // Black at alpha 200 over red leaves 255 x 55 / 255 = 55 of red.
    EXPECT_TRUE(Near(At(100, 450), 55, 0, 0)) << "black at alpha 200 over red";
    // The outline's corners at x 70 and 569, y 310 and 469 put the window over [70, 570) x [310,
    // 470); the search boxes below stay inside it.
    for (const auto& [x, y] : {std::pair{70, 390}, {569, 390}, {300, 310}, {300, 469}}) {
        EXPECT_TRUE(Near(At(x, y), 255, 255, 255)) << "outline at " << x << ", " << y;
    }
    const Box row = Text(71, 311, 569, 469);
    ASSERT_GT(row.count, 0);
    EXPECT_GE(row.left, 184);
    EXPECT_LE(row.left, 188);
    EXPECT_GE(row.top, 365);
    EXPECT_LT(row.bottom, 365 + 27);
    EXPECT_EQ(Text(71, 311, 569, 360).count, 0) << "no speaker line for null";
}

TEST_F(StoryViewTest, SpeakerLineAt333AndTheThirdRowAt419) {
    InitScriptRunner(runner, kRunnerMessage);
    runner.active = 1;
    std::strcpy(runner.speakerName, "Gaugau");
    // Rows are 27 apart from 365, so the third row's top is 365 + 2 x 27 = 419.
    std::strcpy(runner.page[2], "WWWW");
    DrawMessageWindow(runner, player, fonts);
    Read();
    const Box speaker = Text(71, 311, 569, 360);
    ASSERT_GT(speaker.count, 0);
    EXPECT_GE(speaker.left, 184);
    EXPECT_LE(speaker.left, 190);
    EXPECT_GE(speaker.top, 333);
    EXPECT_LT(speaker.bottom, 333 + 32);
    const Box third = Text(71, 360, 569, 469);
    ASSERT_GT(third.count, 0);
    EXPECT_GE(third.top, 419);
    EXPECT_LT(third.bottom, 419 + 27);
    // An empty name still shows the mark alone.
    std::strcpy(runner.speakerName, "");
    DrawRect(0, 0, 640, 480, MakeColor(255, 0, 0), 1);
    DrawMessageWindow(runner, player, fonts);
    Read();
    // Same band as the speaker line above; the screen is refilled red first so the earlier text
    // does not count.
    const Box mark = Text(71, 311, 569, 360);
    EXPECT_GT(mark.count, 0);
    EXPECT_LT(mark.right, 184 + 24) << "the mark alone is one character wide";
}

TEST_F(StoryViewTest, AnOpenChoiceShowsCentredOptionsAndLightsTheCursorsRow) {
    InitScriptRunner(runner, kRunnerMessage);
    runner.active = 1;
    runner.choosing = 1;
    runner.choiceCount = 2;
    runner.choiceCursor = 1;
    std::strcpy(runner.choiceText[0], "WW");
    std::strcpy(runner.choiceText[1], "WW");
    std::strcpy(runner.speakerName, "Gaugau");
    std::strcpy(runner.page[0], "hidden row");
    DrawMessageWindow(runner, player, fonts);
    Read();
    // Option i's top: (160 - 2 x 27) / 2 + i x 27 + 310 = 363 and 390.
    // The highlight: white at alpha 50 over the window, from (x, 390) to (x + w, 410).
    const int width = MeasureText("WW", 2, fonts[kStoryTextFont].handle);
    // The option is centred in the 346-pixel-wide text area that starts at x 184.
    const int x = (346 - width) / 2 + 184;
    // The window's 55, 0, 0 with white at alpha 50 over it gives 55 + 200 x 50 / 255 = 94 red and
    // 255 x 50 / 255 = 50 green and blue.
    const auto lit = [&](int px, int py) { return Near(At(px, py), 94, 50, 50); };
    EXPECT_TRUE(lit(x + width / 2, 390));
    EXPECT_TRUE(lit(x, 395));
    EXPECT_TRUE(lit(x + width - 1, 409));
    // These four checks pin the highlight to rows 390..409 and columns x..x + width - 1.
    EXPECT_FALSE(lit(x + width / 2, 389));
    EXPECT_FALSE(lit(x + width / 2, 410));
    EXPECT_FALSE(lit(x - 1, 395));
    EXPECT_FALSE(lit(x + width, 395));
    EXPECT_FALSE(lit(x + width / 2, 363)) << "the other option is not lit";
    const Box first = Text(71, 363, 569, 388);
    ASSERT_GT(first.count, 0);
    // The centre of the text area is 184 + 346 / 2 = 357.
    EXPECT_NEAR((first.left + first.right) / 2, 357, 4) << "centred on x = 184 + 346 / 2";
    EXPECT_EQ(Text(71, 311, 569, 360).count, 0) << "neither speaker nor rows while choosing";
}

TEST_F(StoryViewTest, ASpeakerLineKeepsWithinItsFortyBytes) {
    char line[kSpeakerLineBytes];
    BuildSpeakerLine(std::string(60, 'n').c_str(), line);
    // Sixty single-byte characters are cut to the two-byte mark plus 37, which is 39 bytes and the
    // terminator in the forty.
    EXPECT_EQ(std::string(line), "\x81\x9f" + std::string(37, 'n'));
    std::string wide;
    for (int i = 0; i < 19; ++i) wide += "\x82\xA0";
    BuildSpeakerLine(wide.c_str(), line);
    // Two-byte characters: 2 for the mark plus 18 x 2 = 38, as the 19th pair would need bytes 38
    // and 39 and leave no room for the terminator.
    EXPECT_EQ(std::strlen(line), 38u) << "18 whole characters after the mark; the 19th would be split";
}

TEST_F(StoryViewTest, EndRollHeadingEndsAt490AndRowsStartAt150From160) {
    InitScriptRunner(runner, kRunnerEndRoll);
    runner.active = 1;
    std::strcpy(runner.speakerName, "HEAD");
    std::strcpy(runner.page[0], "Row");
    std::strcpy(runner.page[9], "Row");
    DrawEndRoll(runner, fonts);
    Read();
    const Box heading = Text(0, 100, 640, 155);
    ASSERT_GT(heading.count, 0);
    EXPECT_LE(heading.right, 490);
    // The heading's right edge falls between 484 and 490, so it ends at x 490 whatever its length.
    EXPECT_GE(heading.right, 484);
    EXPECT_GE(heading.top, 115);
    const Box first = Text(0, 155, 640, 192);
    ASSERT_GT(first.count, 0);
    EXPECT_GE(first.left, 150);
    EXPECT_LE(first.left, 154);
    EXPECT_GE(first.top, 160);
    const Box last = Text(0, 192, 640, 480);
    // Row 9 lies 9 rows of 32 below 160, so its top is 448.
    EXPECT_GE(last.top, 160 + 9 * 32);
    EXPECT_TRUE(Near(At(5, 5), 255, 0, 0)) << "no box behind the roll";
}

TEST_F(StoryViewTest, BookPageIsDimmedWithRowsFrom120By105AndTheHintCentredAt420) {
    // Every interface image handle is -1; rows and hint are still expected.
    int images[kInterfaceImageCount] = {-1, -1, -1, -1, -1, -1};
    InitScriptRunner(runner, kRunnerBook);
    runner.active = 1;
    std::strcpy(runner.page[0], "W");
    std::strcpy(runner.page[9], "W");
    DrawBook(images, fonts, runner);
    Read();
    // Black at alpha 170 over red leaves 255 x 85 / 255 = 85.
    EXPECT_TRUE(Near(At(5, 5), 85, 0, 0)) << "the whole screen dimmed at alpha 170";
    const Box rows = Text(0, 0, 640, 415);
    ASSERT_GT(rows.count, 0);
    EXPECT_GE(rows.left, 120);
    EXPECT_LE(rows.left, 124);
    EXPECT_GE(rows.top, 105);
    // Ten rows of 27 from 105 end at 375; row 9 covers 348..374 and row 8 covers 321..347, which
    // the two checks below use.
    EXPECT_LT(rows.bottom, 105 + 10 * 27);
    EXPECT_GT(Text(0, 348, 640, 375).count, 0) << "row 9";
    EXPECT_EQ(Text(0, 321, 640, 348).count, 0) << "row 8 is empty";
    EXPECT_EQ(Text(0, 415, 640, 480).count, 0) << "no hint before @h";

    runner.showHint = 1;
    DrawBook(images, fonts, runner);
    Read();
    const Box hint = Text(0, 415, 640, 480);
    ASSERT_GT(hint.count, 0);
    EXPECT_GE(hint.top, 420);
    // A left plus right edge near 640 puts the hint's centre at x 320.
    EXPECT_NEAR(hint.left + hint.right, 640, 6);
}

TEST_F(StoryViewTest, InactiveRunnersDrawNothing) {
    int images[kInterfaceImageCount] = {-1, -1, -1, -1, -1, -1};
    // After Init the runner's active flag stays zero from the memset, and the same inactive runner
    // goes to all three views.
    InitScriptRunner(runner, kRunnerMessage);
    std::strcpy(runner.page[0], "WWWW");
    DrawMessageWindow(runner, player, fonts);
    DrawEndRoll(runner, fonts);
    DrawBook(images, fonts, runner);
    Read();
    // Any pixel that is not exactly red would mean one of the views drew something.
    EXPECT_EQ(Find(0, 0, 640, 480, [](unsigned r, unsigned g, unsigned b) { return r != 255 || g != 0 || b != 0; }).count, 0);
}

}  // namespace
