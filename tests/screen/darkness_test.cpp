/*
 * Checks the darkness fade. RequestDarkness sets the shared globals DarknessTarget, DarknessFrames
 * and DarknessChanging, and each AdvanceDarkness call moves a DarknessOverlay's alpha one step
 * toward the target. A change runs over the requested frames, and its last frame sets the target
 * itself. A request made during a change, or for the current target, is ignored.
 */
#include "screen/darkness.h"

#include <gtest/gtest.h>

namespace {

class DarknessTest : public ::testing::Test {
protected:
    void SetUp() override {
        DarknessTarget = 0;
        DarknessFrames = 0;
        DarknessChanging = 0;
    }
    // The globals outlive each test, so they are reset both before and after it.
    void TearDown() override { SetUp(); }

    DarknessOverlay veil{};
};

TEST_F(DarknessTest, ChangeStepsEvenlyAndSnapsToTheTargetOnItsLastFrame) {
    RequestDarkness(255, 70);
    for (int frame = 1; frame <= 69; ++frame) {
        AdvanceDarkness(veil);
        // 255 / 70 rounds down to 3, so 69 frames reach 207 and the 70th sets 255.
        EXPECT_EQ(veil.alpha, 3 * frame);
        EXPECT_EQ(DarknessChanging, 1);
    }
    EXPECT_EQ(veil.alpha, 207);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 255);
    EXPECT_EQ(DarknessChanging, 0);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 255);
}

TEST_F(DarknessTest, ChangesDownwardAndOverOneFrame) {
    veil.alpha = 200;
    DarknessTarget = 200;
    RequestDarkness(100, 3);  // step -33, last frame snaps to 100
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 167);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 134);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 100);

    RequestDarkness(0, 1);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 0);
    EXPECT_EQ(DarknessChanging, 0);
}

TEST_F(DarknessTest, RequestsDuringAChangeOrForTheCurrentTargetAreIgnored) {
    RequestDarkness(120, 10);
    AdvanceDarkness(veil);
    // Asked while the first change runs, so it is dropped.
    RequestDarkness(0, 1);
    EXPECT_EQ(DarknessTarget, 120);
    EXPECT_EQ(DarknessFrames, 10);
    for (int frame = 0; frame < 9; ++frame) {
        AdvanceDarkness(veil);
    }
    EXPECT_EQ(veil.alpha, 120);
    EXPECT_EQ(DarknessChanging, 0);

    RequestDarkness(120, 5);  // no change runs, but the target is the current one
    EXPECT_EQ(DarknessChanging, 0);
    EXPECT_EQ(DarknessFrames, 10);
}

TEST_F(DarknessTest, AChangeAskedOverNoFramesHappensInOne) {
    RequestDarkness(90, 0);
    // A request over zero frames is counted as one frame.
    EXPECT_EQ(DarknessFrames, 1);
    AdvanceDarkness(veil);
    EXPECT_EQ(veil.alpha, 90);
    EXPECT_EQ(DarknessChanging, 0);
}

TEST_F(DarknessTest, VeilKeepsItsAlphaWithoutARequest) {
    veil.alpha = 77;
    for (int frame = 0; frame < 5; ++frame) {
        AdvanceDarkness(veil);
    }
    EXPECT_EQ(veil.alpha, 77);
}

}  // namespace
