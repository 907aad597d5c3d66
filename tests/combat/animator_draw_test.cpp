/*
 * Checks DrawAnimatorOnce as the per-frame step of an animator. Each call moves a running animator
 * on one frame unless MenuOpen is set, and draws its current cell from its sheet less the camera
 * view. The first test follows a five-cell sequence with no images loaded, so only the counters
 * are checked. The fixture test loads real cells and reads the back buffer through DrawnExtent.
 */
#include "combat/animator_draw.h"

#include <gtest/gtest.h>

#include "combat/drawn_extent.h"
#include "frame/mode_flags.h"
#include "platform/kit_fixture.h"

namespace {

TEST(DrawAnimatorOnceTest, ShowsTheWholeSequenceOnceAndFreezesUnderAMenu) {
    static SpriteSheet sheets[kEffectSheetCount] = {};  // nothing loaded: draws show nothing
    const Camera camera{};
    Animator bubble;
    ClearAnimator(bubble);
    bubble.sheet = 35;
    // Five cells at 0.2 give 24 frames, five per cell with the last one short. After 7 calls, 17
    // frames remain and cell 1 shows.
    bubble.total = bubble.remaining = StartAnimator(bubble, 0, 4, 0, 0, 0, 0.2f);
    MenuOpen = 0;
    for (int f = 0; f < 7; ++f) DrawAnimatorOnce(bubble, sheets, camera);
    EXPECT_EQ(bubble.cell, 1);
    EXPECT_EQ(bubble.remaining, 17);
    MenuOpen = 1;
    // The 30 calls under the menu count for nothing: the 17 frames left still end exactly on cell
    // 4.
    for (int f = 0; f < 30; ++f) DrawAnimatorOnce(bubble, sheets, camera);
    EXPECT_EQ(bubble.cell, 1);
    EXPECT_EQ(bubble.remaining, 17);
    MenuOpen = 0;
    for (int f = 0; f < 17; ++f) DrawAnimatorOnce(bubble, sheets, camera);
    EXPECT_EQ(bubble.cell, 4);
    EXPECT_EQ(bubble.remaining, 0);
    const int tickAtEnd = bubble.tick;
    DrawAnimatorOnce(bubble, sheets, camera);  // idle: nothing moves
    EXPECT_EQ(bubble.tick, tickAtEnd);
    EXPECT_EQ(bubble.remaining, 0);
}

// A bubble sheet of five grey 20 x 28 cells: whichever cell shows fills the
// whole rectangle it is stretched over.
class DrawAnimatorOnceOnScreenTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        MenuOpen = 0;
        int cells[24];
        // The image is a 6 x 4 grid of 24 cells. Only the first five enter the sheet and the rest
        // are freed at once, so TearDown frees exactly those five.
        ASSERT_EQ(LoadImageCells("tests/fixtures/combat/player_cells.png", 24, 6, 4, 20, 28, cells), 0);
        SpriteSheet& sheet = sheets[kBubbleSheetIndex];
        sheet.total = 5;
        for (int i = 0; i < 24; ++i) {
            if (i < 5) {
                sheet.cells[i] = cells[i];
            } else {
                FreeImage(cells[i]);
            }
        }
        ClearAnimator(bubble);
        bubble.sheet = kBubbleSheetIndex;
        // The box at (300, 200) less the view (100, 50) lands at (200, 150) on screen.
        bubble.x = 300;
        bubble.y = 200;
        bubble.width = 96;
        bubble.height = 96;
        camera.viewX = 100;
        camera.viewY = 50;
    }
    void TearDown() override {
        for (int i = 0; i < 5; ++i) FreeImage(sheets[kBubbleSheetIndex].cells[i]);
        sheets[kBubbleSheetIndex] = SpriteSheet{};
    }

    static constexpr int kBubbleSheetIndex = 35;
    SpriteSheet sheets[kEffectSheetCount] = {};
    Animator bubble;
    Camera camera{};
};

TEST_F(DrawAnimatorOnceOnScreenTest, DrawsItsCellOverItsBoxLessTheViewOnlyWhileItRuns) {
    struct Case {
        const char* name;
        int remaining;
        int sheet;
        int menu;
        bool shows;
        int remainingAfter;
    };
    // Sheet 0 holds no cells and kEffectSheetCount is one past the last sheet. Both draw nothing
    // yet still count 24 down to 23, while idle and negative counts neither draw nor move.
    const Case cases[] = {
        {"running", 24, kBubbleSheetIndex, 0, true, 23},
        {"running under a menu: shown, frozen", 24, kBubbleSheetIndex, 1, true, 24},
        {"idle", 0, kBubbleSheetIndex, 0, false, 0},
        {"past its end", -3, kBubbleSheetIndex, 0, false, -3},
        {"sheet without the cell", 24, 0, 0, false, 23},
        {"no such sheet", 24, kEffectSheetCount, 0, false, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        bubble.remaining = 0;  // a running animator would refuse the start
        StartAnimator(bubble, 0, 4, 0, 0, 0, 0.2f);
        bubble.remaining = c.remaining;
        bubble.sheet = c.sheet;
        MenuOpen = c.menu;
        DrawAnimatorOnce(bubble, sheets, camera);
        MenuOpen = 0;
        EXPECT_EQ(bubble.remaining, c.remainingAfter);
        const Extent extent = DrawnExtent();
        if (c.shows) {
            EXPECT_EQ(extent.left, 200);
            EXPECT_EQ(extent.top, 150);
            EXPECT_EQ(extent.right, 200 + 96 - 1);
            EXPECT_EQ(extent.bottom, 150 + 96 - 1);
            // A count of 96 * 96 means every pixel of the box is non-black, so the 20 x 28 cell
            // was stretched over all of it.
            EXPECT_EQ(extent.count, 96 * 96);
        } else {
            EXPECT_EQ(extent.count, 0);
        }
    }
}

}  // namespace
