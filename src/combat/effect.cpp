/*
 * Builds effect records from per-kind value tables and supplies the placement and motion
 * arithmetic that skills and attacks share. SetUpEffect picks a value row. ResetEffectGroup
 * applies it to every instance of a side's group, together with a cleared cast circle and two
 * resting animators. CutEffectGroup zeroes running timers at a map change. Facings are split into
 * horizontal and vertical signs, which PlaceBeside uses for position and MoveInDirection for one
 * frame's step.
 */
#include "combat/effect.h"

#include "combat/frame_table.h"

#include <cmath>

namespace {

// Copied one-to-one into Effect: size sets both draw dimensions and hitSize sets both hit
// dimensions.
struct KindValues {
    int size;      // drawn, square
    int hitSize;   // square
    int damage;
    int cost;
    int hitStun;
    int rotated;
};

constexpr KindValues kKindValues[kEffectKindCount] = {
    {120, 16, 3, 0, 30, 1},    // 0 fire
    {192, 100, 10, 8, 50, 1},  // 1 flame
    {192, 48, 0, 10, 0, 0},    // 2 darkness mine
    {192, 155, 8, 0, 40, 0},   // 3 darkness explosion
    {192, 128, 0, 4, 0, 0},    // 4 storm
    {270, 100, 7, 9, 60, 0},   // 5 ice block (the enemies' attack 5 below)
    {192, 90, 35, 0, 50, 0},   // 6 freeze traps
    {96, 32, 34, 0, 50, 0},    // 7 red burst
    {96, 13, 50, 0, 60, 1},    // 8 sword ring
    {96, 60, 45, 0, 60, 0},    // 9 bubble charge
    {96, 32, 20, 0, 45, 0},    // 10 green fan
    {96, 32, 12, 0, 45, 0},    // 11 slasher pair
};
// Replaces the table's kind 5 row when the side is the enemy.
constexpr KindValues kEnemyIceRing = {400, 140, 40, 0, 80, 0};
// Kind 20 lies outside the table, so it has its own row.
constexpr KindValues kWrathTrap = {192, 100, 30, 0, 60, 0};

constexpr float kDiagonalFactor = 0.71f;

// Rounds halves away from zero for either sign: 2.5 gives 3 and -2.5 gives -3, where floor of
// value + 0.5 would give -2. Zero returns 0.
int RoundHalfAway(float value) {
    if (value > 0.0f) return static_cast<int>(std::floor(value + 0.5f));
    return -static_cast<int>(std::floor(std::fabs(value) + 0.5f));
}

}  // namespace

void SetUpEffect(Effect& effect, int kind, EffectSide side) {
    effect = Effect{};
    effect.kind = kind;
    KindValues values{};
    // Kind 20 and the enemy ice block are tested before the table lookup, so both override it. Any
    // other kind outside 0..11 returns with every field 0 except kind.
    if (kind == kWrathTrapKind) {
        values = kWrathTrap;
    } else if (kind == kKindIceBlock && side == EffectSide::kEnemy) {
        values = kEnemyIceRing;
    } else if (kind >= 0 && kind < kEffectKindCount) {
        values = kKindValues[kind];
    } else {
        return;
    }
    effect.drawWidth = values.size;
    effect.drawHeight = values.size;
    effect.hitWidth = values.hitSize;
    effect.hitHeight = values.hitSize;
    effect.damage = values.damage;
    effect.cost = values.cost;
    effect.hitStun = values.hitStun;
    effect.rotated = values.rotated;
}

void ClearCastCircle(CastCircle& circle, int size) { circle = CastCircle{0, 0, size, size, 0, 0}; }

void StartCastCircle(CastCircle& circle, Animator& castAnim, int sheet, int lastCell, float rate, int loopEnd,
                     int loopStart, int loopCount) {
    castAnim.sheet = sheet;
    // Passes 0 as the first cell, so every cast animation starts at cell 0.
    circle.total = StartAnimator(castAnim, loopEnd, lastCell, 0, loopStart, loopCount, rate);
    circle.remaining = circle.total;
}

void ResetEffectGroup(EffectGroup& group, EffectSide side) {
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        // Only kind 8's circles use the smaller square.
        const int circleSize = kind == 8 ? kSwordCastCircleSize : kCastCircleSize;
        for (int i = 0; i < kEffectInstanceCount; ++i) {
            SetUpEffect(group.effects[kind][i], kind, side);
            ClearCastCircle(group.circles[kind][i], circleSize);
            ClearAnimator(group.castAnims[kind][i]);
            ClearAnimator(group.effectAnims[kind][i]);
        }
    }
}

void CutEffectGroup(EffectGroup& group) {
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        for (int i = 0; i < kEffectInstanceCount; ++i) {
            // Timers already at or below 0 are left as they are, and positions and values are
            // kept.
            if (group.effects[kind][i].remaining > 0) group.effects[kind][i].remaining = 0;
            if (group.circles[kind][i].remaining > 0) group.circles[kind][i].remaining = 0;
        }
    }
}

namespace {

// An unrecognised direction gives 0 on both axes, so PlaceBeside centres on both and
// MoveInDirection does not move.
int HorizontalOf(int direction) {
    switch (direction) {
        case FacingLeft: case FacingDownLeft: case FacingUpLeft: return -1;
        case FacingRight: case FacingDownRight: case FacingUpRight: return 1;
        default: return 0;
    }
}

int VerticalOf(int direction) {
    switch (direction) {
        case FacingUp: case FacingUpLeft: case FacingUpRight: return -1;
        case FacingDown: case FacingDownLeft: case FacingDownRight: return 1;
        default: return 0;
    }
}

}  // namespace

void PlaceBeside(Effect& effect, int boxX, int boxY, int direction) {
    const int w = effect.hitWidth;
    const int h = effect.hitHeight;
    const int dx = HorizontalOf(direction);
    const int dy = VerticalOf(direction);
    // On each axis the hit box goes just before the 32-pixel box, just after it, or centred when
    // the facing has no component on that axis. Example: hit width 16 facing left gives x = boxX -
    // 16, and facing up or down gives boxX + (32 - 16) / 2 = boxX + 8.
    effect.x = boxX + (dx < 0 ? -w : (dx > 0 ? 32 : (32 - w) / 2));
    effect.y = boxY + (dy < 0 ? -h : (dy > 0 ? 32 : (32 - h) / 2));
}

float AngleOfFacing(int direction) {
    switch (direction) {
        case FacingLeft: return 1.5707964f;
        case FacingRight: return 4.712389f;
        case FacingUp: return 3.1415927f;
        case FacingDownLeft: return 0.7853982f;
        case FacingDownRight: return 5.4977875f;
        case FacingUpLeft: return 2.3561945f;
        case FacingUpRight: return 3.926991f;
        // Down and any unrecognised direction share this value.
        default: return 6.2831855f;  // down
    }
}

void MoveByStep(Effect& effect, int dx, int dy) {
    float vx = static_cast<float>(dx);
    float vy = static_cast<float>(dy);
    // Only true diagonals are scaled, so a straight step stays an exact integer. Example: speed 5
    // on a diagonal gives 5 x 0.71 = 3.55, rounded to 4 on each axis, and speed 3 gives 2.13,
    // rounded to 2.
    if (dx != 0 && dy != 0) {
        vx *= kDiagonalFactor;
        vy *= kDiagonalFactor;
    }
    effect.x += RoundHalfAway(vx);
    effect.y += RoundHalfAway(vy);
}

void MoveInDirection(Effect& effect, int direction, int speed) {
    // Speed 0 or an unrecognised direction leaves the position unchanged.
    MoveByStep(effect, HorizontalOf(direction) * speed, VerticalOf(direction) * speed);
}
