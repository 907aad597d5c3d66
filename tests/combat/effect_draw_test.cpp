// Where an effect and its cast circle land on screen, drawn from a sheet of
// plain grey 20 x 28 cells.
#include "combat/effect_draw.h"

#include <gtest/gtest.h>

#include "combat/drawn_extent.h"
#include "platform/kit_fixture.h"

namespace {

class DrawEffectTest : public HeadlessKitTest {
protected:
    static constexpr int kSheet = 17;
    static constexpr int kCastSheet = 14;

    // Sheets 17 and 14 share the same 24 image handles, so TearDown frees them once, through sheet
    // 17 only.
    void SetUp() override {
        HeadlessKitTest::SetUp();
        int cells[24];
        ASSERT_EQ(LoadImageCells("tests/fixtures/combat/player_cells.png", 24, 6, 4, 20, 28, cells), 0);
        for (int i = 0; i < 24; ++i) {
            sheets[kSheet].cells[i] = cells[i];
            sheets[kCastSheet].cells[i] = cells[i];
        }
        sheets[kSheet].total = sheets[kCastSheet].total = 24;
        // The circle is 192 pixels square, which the cast test reads back as a 192 x 192 extent.
        ClearCastCircle(circle, 192);
        ClearAnimator(effectAnim);
        ClearAnimator(castAnim);
        effectAnim.sheet = kSheet;
        castAnim.sheet = kCastSheet;
    }
    void TearDown() override {
        for (int i = 0; i < 24; ++i) FreeImage(sheets[kSheet].cells[i]);
    }

    SpriteSheet sheets[kEffectSheetCount] = {};
    CastCircle circle{};
    Effect effect{};
    Animator effectAnim{};
    Animator castAnim{};
    Camera camera{};
};

TEST_F(DrawEffectTest, ARotatedFireballIsCentredOnItsHitBox) {
    SetUpEffect(effect, 0, EffectSide::kPlayer);
    effect.x = 100.0;
    effect.y = 200.0;
    effect.remaining = 10;
    effect.angle = 6.2831855f;
    StartAnimator(effectAnim, 5, 7, 4, 4, 0, 0.1f);
    DrawEffect(circle, effect, effectAnim, castAnim, sheets, camera);
    // Kind 0 draws 120 over a 16 hit box, so the drawn square starts (120 - 16) / 2 = 52 up and to
    // the left: 100 - 52 = 48 and 200 - 52 = 148.
    EXPECT_EQ(effect.drawLeft, 48.0);
    EXPECT_EQ(effect.drawTop, 148.0);
    EXPECT_EQ(effectAnim.cell, 4);
    // The 20 x 28 cell at its own size about (108, 208).
    const Extent extent = DrawnExtent();
    // A rotated effect is drawn at the cell's own size. Across, that is 108 - 10 = 98 to 117;
    // down, 208 - 14 = 194 to 221.
    EXPECT_EQ(extent.left, 98);
    EXPECT_EQ(extent.right, 117);
    EXPECT_EQ(extent.top, 194);
    EXPECT_EQ(extent.bottom, 221);
}

TEST_F(DrawEffectTest, AStretchedEffectFillsItsDrawnSquareTruncatedTowardZero) {
    SetUpEffect(effect, 7, EffectSide::kEnemy);  // 96 drawn over a 32 hit box
    effect.x = 121.3;                            // drawn from 89.3
    effect.y = 180.0;
    effect.remaining = 1;
    camera.viewX = 100;  // 89.3 - 100 = -10.7 draws at -10, not -11
    camera.viewY = 50;
    DrawEffect(circle, effect, effectAnim, castAnim, sheets, camera);
    const Extent extent = DrawnExtent();
    // Truncation puts the square's left edge at -10, so after clipping the extent runs from 0 to
    // -10 + 95 = 85. The top is 180 - 32 from the same centring, less the view's 50.
    EXPECT_EQ(extent.left, 0);
    EXPECT_EQ(extent.right, -10 + 96 - 1);
    EXPECT_EQ(extent.top, 180 - 32 - 50);
    EXPECT_EQ(extent.bottom, 180 - 32 - 50 + 96 - 1);
}

TEST_F(DrawEffectTest, WhileACastIsShownOnlyTheCircleIsDrawn) {
    SetUpEffect(effect, 1, EffectSide::kPlayer);
    effect.remaining = 30;  // active as well
    effect.x = 400.0;
    effect.y = 400.0;
    circle.x = 20;
    circle.y = 30;
    circle.remaining = 5;
    StartAnimator(castAnim, 9, 24, 0, 6, 1, 0.5f);
    // Five advances at 0.5 land on cell 2, since each cell holds two frames.
    for (int f = 0; f < 5; ++f) AdvanceAnimator(castAnim);
    DrawEffect(circle, effect, effectAnim, castAnim, sheets, camera);
    EXPECT_EQ(castAnim.cell, 2);
    const Extent extent = DrawnExtent();
    EXPECT_EQ(extent.left, 20);
    EXPECT_EQ(extent.top, 30);
    EXPECT_EQ(extent.right, 20 + 191);
    EXPECT_EQ(extent.bottom, 30 + 191);
    // The effect at (400, 400) is active too. Had it been drawn, the extent would reach past 211,
    // so these bounds with the full 192 * 192 count mean only the circle was drawn.
    EXPECT_EQ(extent.count, 192 * 192);
}

TEST_F(DrawEffectTest, AnIdleInstanceDrawsNothingAndKeepsItsCell) {
    SetUpEffect(effect, 3, EffectSide::kPlayer);
    // Cell 25 does not match tick 3 at rate 1.0, so a draw that recomputed the cell would leave it
    // no longer 25, even with nothing on screen.
    effectAnim.cell = 25;
    effectAnim.tick = 3;
    effectAnim.rate = 1.0f;
    DrawEffect(circle, effect, effectAnim, castAnim, sheets, camera);
    EXPECT_EQ(DrawnExtent().count, 0);
    EXPECT_EQ(effectAnim.cell, 25);
}

TEST_F(DrawEffectTest, TheEffectsAlphaBlendsItAndTheBlendModeIsRestored) {
    SetUpEffect(effect, 8, EffectSide::kEnemy);
    effect.remaining = 1;
    effect.x = 100.0;
    effect.y = 100.0;
    effect.rotated = 0;
    effectAnim.alpha = 128;
    DrawEffect(circle, effect, effectAnim, castAnim, sheets, camera);
    const Extent extent = DrawnExtent();
    EXPECT_NEAR(static_cast<double>(extent.colour & 0xFF), 100.0, 2.0);  // half of 200 over black
    DrawRect(0, 0, 10, 10, MakeColor(255, 255, 255), 1);
    EXPECT_EQ(PixelAt(5, 5), 0xFFFFFFu) << "a later draw is not blended";
}

}  // namespace
