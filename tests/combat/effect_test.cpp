// The start values of the effect kinds, the placement beside the player and the
// directional motion that skills and attacks share.
#include "combat/effect.h"

#include <gtest/gtest.h>

#include "combat/frame_table.h"

namespace {

TEST(SetUpEffectTest, EachKindGetsItsSizesDamageCostStunAndRotation) {
    struct Case {
        int kind;
        EffectSide side;
        // Drawn and hit sizes are square, so each case gives one value for both width and height.
        int drawn, hit, damage, cost, hitStun, rotated;
    };
    const Case cases[] = {
        {0, EffectSide::kPlayer, 120, 16, 3, 0, 30, 1},
        {1, EffectSide::kPlayer, 192, 100, 10, 8, 50, 1},
        {2, EffectSide::kPlayer, 192, 48, 0, 10, 0, 0},
        {3, EffectSide::kEnemy, 192, 155, 8, 0, 40, 0},
        {4, EffectSide::kPlayer, 192, 128, 0, 4, 0, 0},
        {5, EffectSide::kPlayer, 270, 100, 7, 9, 60, 0},
        // Only kind 5 differs between the sides.
        {5, EffectSide::kEnemy, 400, 140, 40, 0, 80, 0},
        {8, EffectSide::kEnemy, 96, 13, 50, 0, 60, 1},
        {9, EffectSide::kPlayer, 96, 60, 45, 0, 60, 0},
        {11, EffectSide::kEnemy, 96, 32, 12, 0, 45, 0},
        {kWrathTrapKind, EffectSide::kPlayer, 192, 100, 30, 0, 60, 0},
    };
    for (const Case& c : cases) {
        Effect effect;
        effect.remaining = 17;  // a leftover of an earlier run is cleared
        effect.x = 5.5;
        SetUpEffect(effect, c.kind, c.side);
        EXPECT_EQ(effect.kind, c.kind);
        EXPECT_EQ(effect.drawWidth, c.drawn) << "kind " << c.kind;
        EXPECT_EQ(effect.drawHeight, c.drawn) << "kind " << c.kind;
        EXPECT_EQ(effect.hitWidth, c.hit) << "kind " << c.kind;
        EXPECT_EQ(effect.hitHeight, c.hit) << "kind " << c.kind;
        EXPECT_EQ(effect.damage, c.damage) << "kind " << c.kind;
        EXPECT_EQ(effect.cost, c.cost) << "kind " << c.kind;
        EXPECT_EQ(effect.hitStun, c.hitStun) << "kind " << c.kind;
        EXPECT_EQ(effect.rotated, c.rotated) << "kind " << c.kind;
        // The countdown and position set before SetUpEffect come back as zero for every kind and
        // side listed.
        EXPECT_EQ(effect.remaining, 0);
        EXPECT_EQ(effect.x, 0.0);
    }
}

TEST(EffectGroupTest, ResetSizesTheSwordCirclesSmallerAndTheCutStopsEverything) {
    // The arrays are indexed [kind][instance]: circles[8] belongs to the sword ring, and
    // effects[5] takes kind 5's sizes.
    static EffectGroup group;
    ResetEffectGroup(group, EffectSide::kEnemy);
    // Kind 8's circles are 100 wide against 192 for kind 7, and kind 5's effects carry the
    // enemy-side 400 from SetUpEffect, so the reset sets up each slot for the given side.
    EXPECT_EQ(group.circles[8][3].width, 100);
    EXPECT_EQ(group.circles[7][0].width, 192);
    EXPECT_EQ(group.castAnims[4][2].alpha, 255);
    EXPECT_EQ(group.effects[5][6].drawWidth, 400);
    group.effects[3][4].remaining = 12;
    group.circles[1][0].remaining = 40;
    group.effects[2][2].remaining = -3;  // already idle: left as it is
    // CutEffectGroup zeroes the running effect and circle countdowns but leaves a negative one as
    // it was.
    CutEffectGroup(group);
    EXPECT_EQ(group.effects[3][4].remaining, 0);
    EXPECT_EQ(group.circles[1][0].remaining, 0);
    EXPECT_EQ(group.effects[2][2].remaining, -3);
}

TEST(PlaceBesideTest, TheHitBoxSitsOnTheFacedSideWithItsAngle) {
    struct Case {
        int direction;
        double x, y;  // for a 100 x 100 hit box beside the box at (320, 160)
        float angle;
    };
    // The numbers fit a 32-pixel box. Facing down puts y at 160 + 32 and centres x by (100 - 32) /
    // 2 = 34, facing left puts x at 320 - 100, and diagonals take the corner with both axes
    // offset.
    const Case cases[] = {
        {FacingDown, 320 - 34, 192, 6.2831855f},
        {FacingLeft, 220, 160 - 34, 1.5707964f},
        {FacingRight, 352, 160 - 34, 4.712389f},
        {FacingUp, 320 - 34, 60, 3.1415927f},
        {FacingDownLeft, 220, 192, 0.7853982f},
        {FacingDownRight, 352, 192, 5.4977875f},
        {FacingUpLeft, 220, 60, 2.3561945f},
        {FacingUpRight, 352, 60, 3.926991f},
    };
    for (const Case& c : cases) {
        Effect effect;
        SetUpEffect(effect, 1, EffectSide::kPlayer);
        PlaceBeside(effect, 320, 160, c.direction);
        EXPECT_EQ(effect.x, c.x) << "facing " << c.direction;
        EXPECT_EQ(effect.y, c.y) << "facing " << c.direction;
        EXPECT_EQ(AngleOfFacing(c.direction), c.angle) << "facing " << c.direction;
    }
}

TEST(MoveInDirectionTest, DiagonalsAreScaledAndRoundedHalfAwayFromZero) {
    struct Case {
        int direction, speed;
        double dx, dy;
    };
    const Case cases[] = {
        {FacingRight, 8, 8, 0}, {FacingUpLeft, 8, -6, -6},  // 5.68 rounds to 6
        {FacingDownRight, 1, 1, 1},                         // 0.71 rounds to 1
        {FacingUp, 1, 0, -1},   {FacingDownLeft, 4, -3, 3},  // 2.84 rounds to 3
    };
    for (const Case& c : cases) {
        Effect effect{};
        // The fractional start positions show that the whole rounded step is added to the double
        // position, leaving its fraction in place.
        effect.x = 10.25;
        effect.y = -3.5;
        MoveInDirection(effect, c.direction, c.speed);
        EXPECT_EQ(effect.x, 10.25 + c.dx) << "facing " << c.direction << " speed " << c.speed;
        EXPECT_EQ(effect.y, -3.5 + c.dy) << "facing " << c.direction << " speed " << c.speed;
    }
}

}  // namespace
