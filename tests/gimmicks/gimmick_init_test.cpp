/*
 * Checks the start values InitGimmick gives each object number and instance: flags, visibility,
 * which picture sheets it takes, its size, and that it clears presence and talk state. Also checks
 * that ResetGimmicks restores whole state and animator tables while keeping each state's number
 * and each instance's index.
 */
#include "gimmicks/gimmick_init.h"

#include <gtest/gtest.h>

namespace {

// Distinct fake handles, so a test sees which sheet an instance took.
GimmickPictures FakePictures() {
    // Each slot gets its own value, so an expected image shows which sheet an instance took. The
    // button instances 0 and 3 take the button2 sheets; 2 and 5 take the button sheets.
    GimmickPictures pictures{};
    pictures.candle[0] = 11;
    pictures.candle[1] = 12;
    pictures.button[0] = 21;
    pictures.button[1] = 22;
    pictures.button2[0] = 31;
    pictures.button2[1] = 32;
    pictures.button[2] = 23;
    pictures.button2[2] = 33;
    pictures.dragon[0][0] = 41;
    pictures.dragon[0][1] = 42;
    pictures.dragon[1][0] = 51;
    pictures.dragon[1][1] = 52;
    return pictures;
}

// The fields are the object number and instance, the four flags it should start with, its three
// image handles and its starting image index.
struct StartCase {
    int number, index;
    int examinable, readable, solid, shown;
    int image0, image1, image2, imageIndex;
};

TEST(InitGimmick, StartValuesByNumber) {
    // Candle instance 2 starts with shown 2 while instance 0 starts at 0. The stand candle starts
    // on image index 1. Dragons 0 and 1 take their own sheet pairs, and dragon 2 takes none.
    const StartCase cases[] = {
        {kGimmickCask, 0, 1, 0, 1, 0, 0, 0, 0, 0},
        {kGimmickFirstSeal + 3, 29, 1, 0, 1, 0, 0, 0, 0, 0},
        {kGimmickCandles, 0, 1, 0, 1, 0, 11, 12, 0, 0},
        {kGimmickCandles, 2, 1, 0, 1, 2, 11, 12, 0, 0},  // waits for the hook
        {kGimmickStandCandle, 0, 0, 0, 0, 0, 11, 12, 0, 1},
        {kGimmickButtons, 0, 0, 0, 0, 0, 31, 32, 33, 0},
        {kGimmickButtons, 3, 0, 0, 0, 0, 31, 32, 33, 0},
        {kGimmickButtons, 2, 0, 0, 0, 0, 21, 22, 23, 0},
        {kGimmickButtons, 5, 0, 0, 0, 0, 21, 22, 23, 0},
        {kGimmickDragons, 0, 1, 0, 1, 0, 41, 42, 0, 0},
        {kGimmickDragons, 1, 1, 0, 1, 0, 51, 52, 0, 0},
        {kGimmickDragons, 2, 1, 0, 1, 0, 0, 0, 0, 0},
        {kGimmickFirePlates, 4, 0, 0, 0, 0, 0, 0, 0, 0},
        {kGimmickDiary, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {kGimmickNoticeBoard, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {kGimmickReward, 7, 0, 0, 0, 2, 0, 0, 0, 0},
        {kGimmickIceTome, 0, 1, 0, 1, 2, 0, 0, 0, 0},
        {kGimmickPrincessWindow, 0, 0, 0, 0, 2, 0, 0, 0, 0},
    };
    const GimmickPictures pictures = FakePictures();
    for (const StartCase& c : cases) {
        Gimmick g{};
        // Present and talkState are dirtied before the call, so the expectations of 0 prove
        // InitGimmick clears them.
        g.present = 1;
        g.talkState = 3;
        InitGimmick(c.number, g, c.index, pictures);
        SCOPED_TRACE(testing::Message() << "number " << c.number << " instance " << c.index);
        EXPECT_EQ(g.examinable, c.examinable);
        EXPECT_EQ(g.readable, c.readable);
        EXPECT_EQ(g.solid, c.solid);
        EXPECT_EQ(g.shown, c.shown);
        EXPECT_EQ(g.images[0], c.image0);
        EXPECT_EQ(g.images[1], c.image1);
        EXPECT_EQ(g.images[2], c.image2);
        EXPECT_EQ(g.imageIndex, c.imageIndex);
        EXPECT_EQ(g.number, c.number);
        EXPECT_EQ(g.index, c.index);
        // Every number gets width 32 and a touch width of 34.
        EXPECT_EQ(g.width, 32);
        EXPECT_EQ(g.touchWidth, 34);
        EXPECT_EQ(g.present, 0);
        EXPECT_EQ(g.talkState, 0);
    }
}

TEST(ResetGimmicks, StatesKeepOnlyTheirNumberAndAnimatorsRest) {
    static GimmickTable gimmicks;
    static GimmickStateTable states;
    static GimmickAnimTable anims;
    // A few fields are dirtied first so the loop can see the reset clear them. Each state keeps
    // only its number n, each animator rests at alpha 255, and instance 29 of each number keeps
    // index 29.
    states[5].done = 1;
    states[0].result = 3;
    anims[7].remaining = 20;
    ResetGimmicks(gimmicks, states, anims, FakePictures());
    for (int n = 0; n < kGimmickNumbers; ++n) {
        EXPECT_EQ(states[n].number, n);
        EXPECT_EQ(states[n].done, 0);
        EXPECT_EQ(states[n].result, 0);
        EXPECT_EQ(anims[n].remaining, 0);
        EXPECT_EQ(anims[n].alpha, 255);
        EXPECT_EQ(gimmicks[n][29].index, 29);
    }
}

}  // namespace
