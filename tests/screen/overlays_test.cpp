// The overlays as pixels: the transition's blend, the veil, the letterbox bars.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/mode_flags.h"
#include "platform/kit.h"
#include "platform/kit_fixture.h"
#include "screen/darkness.h"
#include "screen/letterbox.h"
#include "screen/transition.h"

namespace {

// RedAt sizes its readback buffer from these and indexes it as y * kWidth + x, so ReadScreenPixels
// is expected to fill a row-major 640 by 480 screen.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class OverlaysTest : public HeadlessKitTest {
protected:
    // Both pictures are loaded once for the whole suite; SetUp then asserts their handles, so a
    // failed load fails each test instead of drawing with a bad handle.
    static void SetUpTestSuite() {
        HeadlessKitTest::SetUpTestSuite();
        screenImage = LoadImage("tests/fixtures/screen/orange_screen.png");
        barImage = LoadImage("tests/fixtures/screen/orange_bar.png");
    }
    void SetUp() override {
        ASSERT_GT(screenImage, 0);
        ASSERT_GT(barImage, 0);
        // The fade mode and darkness globals are shared with the code under test, so they are
        // zeroed before every test to start with no transition, letterbox or veil.
        FadeMode = 0;
        DarknessTarget = 0;
        DarknessFrames = 0;
        DarknessChanging = 0;
        HeadlessKitTest::SetUp();
    }
    // The same globals are cleared again after each test so that later suites in the process start
    // from mode 0 with no darkness change under way.
    void TearDown() override {
        FadeMode = 0;
        DarknessTarget = 0;
        DarknessChanging = 0;
    }

    // The red channel at (x, y): the picture is 200 red over a black screen.
    static int RedAt(int x, int y) {
        // A failed readback returns -1, which no expected red value in these tests matches. Red is
        // bits 16 to 23, so a pixel of 0xC80000 gives 200.
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        if (ReadScreenPixels(pixels.data()) != 0) return -1;
        return static_cast<int>((pixels[y * kWidth + x] >> 16) & 0xFF);
    }

    static int screenImage;
    static int barImage;
};

int OverlaysTest::screenImage = -1;
int OverlaysTest::barImage = -1;

TEST_F(OverlaysTest, TransitionBlendsTheScreenImageByItsRampAlpha) {
    ScreenTransition transition{};
    FadeMode = 2;
    // The same ramp the transition test expects, scaled to red by 200 * alpha / 255; frame 5 gives
    // 200 * 127 / 255 = 99, with 2 of slack for rounding in the blend.
    const int expectedAlpha[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255};
    for (int frame = 0; frame < kTransitionRampFrames; ++frame) {
        ClearScreen();
        StepScreenTransition(transition, screenImage);
        EXPECT_NEAR(RedAt(320, 240), 200 * expectedAlpha[frame] / 255, 2) << frame;
    }
    // The thirteenth step, past the twelve ramp frames, draws the picture opaque over the whole
    // screen, so both corners read the full 200.
    ClearScreen();
    StepScreenTransition(transition, screenImage);
    EXPECT_EQ(RedAt(0, 0), 200);
    EXPECT_EQ(RedAt(639, 479), 200);
    // Blending is off again for whatever draws next.
    DrawImage(0, 0, screenImage, 0);
    EXPECT_EQ(RedAt(5, 5), 200);
}

TEST_F(OverlaysTest, VeilIsDrawnAtItsAlphaEveryFrame) {
    // A veil at alpha 0 draws nothing. Asking for 255 over two frames gives 127 after the first
    // step, about 99 red, and the full 200 after the second.
    DarknessOverlay veil{0, 0, 0};
    StepDarknessVeil(veil, screenImage);
    EXPECT_EQ(RedAt(100, 100), 0);
    RequestDarkness(255, 2);
    ClearScreen();
    StepDarknessVeil(veil, screenImage);
    EXPECT_NEAR(RedAt(100, 100), 200 * 127 / 255, 2);
    ClearScreen();
    StepDarknessVeil(veil, screenImage);
    EXPECT_EQ(RedAt(100, 100), 200);
}

TEST_F(OverlaysTest, LetterboxBarsOnlyInLetterboxMode) {
    // Only mode 1 draws bars: 100-pixel bars over rows 0 to 99 and 380 to 479, while rows 100 to
    // 379 stay black; each edge is checked on both sides of it.
    for (int mode = 0; mode <= 5; ++mode) {
        FadeMode = mode;
        ClearScreen();
        DrawLetterbox(barImage);
        const int bar = mode == 1 ? 200 : 0;
        EXPECT_EQ(RedAt(320, 0), bar) << mode;
        EXPECT_EQ(RedAt(320, 99), bar) << mode;
        EXPECT_EQ(RedAt(320, 100), 0) << mode;
        EXPECT_EQ(RedAt(320, 379), 0) << mode;
        EXPECT_EQ(RedAt(320, 380), bar) << mode;
        EXPECT_EQ(RedAt(320, 479), bar) << mode;
    }
}

}  // namespace
