// One running skill, enemy attack or trap: the Effect record, the cast circle
// shown while it is being cast, the start values of every effect kind, and the
// placement and motion rules the skills and attacks share.
#pragma once

#include "audio/sound_request.h"
#include "combat/animator.h"

constexpr int kEffectKindCount = 12;     // kinds 0..11; the wrath trap is kind 20
constexpr int kEffectInstanceCount = 9;  // instances of each kind
constexpr int kWrathTrapKind = 20;
constexpr int kEnemyEffectGroupCount = 9;  // one per enemy slot of the current room

// Kinds by what they are.
constexpr int kKindFire = 0;
constexpr int kKindFlame = 1;
constexpr int kKindDarknessMine = 2;
constexpr int kKindDarknessExplosion = 3;
constexpr int kKindStorm = 4;
constexpr int kKindIceBlock = 5;  // the player's ice blocks; the enemies' attack 5

constexpr int kCastCircleSize = 192;
constexpr int kSwordCastCircleSize = 100;  // kind 8

enum class EffectSide { kPlayer, kEnemy };

struct Effect {
    double drawLeft;  // top-left of the drawn image, set when drawn
    double drawTop;
    int drawWidth;
    int drawHeight;
    double x;         // top-left of the hit box, world pixels
    double y;
    int hitWidth;
    int hitHeight;
    int remaining;    // frames left; active (drawn, moving, hurting) while above 0
    int total;        // length in frames, prepared before the launch
    int direction;    // Facing code of a directional effect
    int damage;
    float angle;      // radians, used when rotated
    int rotated;      // 1: drawn rotated at its natural size; 0: stretched
    int cost;         // magic points
    int kind;
    int pullX;        // the storm's pull point
    int pullY;
    int hitStun;      // the target's hurt timer after a hit
    double spreadAngle;
};

// The square in which a cast animation is shown; a cast runs while remaining > 0.
struct CastCircle {
    int x;
    int y;
    int width;
    int height;
    int total;
    int remaining;
};

// One side's effects: every kind's nine instances, each with its cast circle,
// the animator of the circle and the animator of the effect itself.
struct EffectGroup {
    Effect effects[kEffectKindCount][kEffectInstanceCount];
    CastCircle circles[kEffectKindCount][kEffectInstanceCount];
    Animator castAnims[kEffectKindCount][kEffectInstanceCount];
    Animator effectAnims[kEffectKindCount][kEffectInstanceCount];
};

// Every field 0, then the start values of kind (0..11 or 20) for the side.
void SetUpEffect(Effect& effect, int kind, EffectSide side);

// At position (0, 0), its size, no frames.
void ClearCastCircle(CastCircle& circle, int size);
// Starts the circle's animation on its sheet (the cells as StartAnimator takes
// them): the animation's length is the circle's time, all of it to run.
void StartCastCircle(CastCircle& circle, Animator& castAnim, int sheet, int lastCell, float rate, int loopEnd = 0,
                     int loopStart = 0, int loopCount = 0);

// Every effect set up for the side, every circle cleared, every animator at rest.
void ResetEffectGroup(EffectGroup& group, EffectSide side);

// The map-change cut: every running effect and cast circle stops where it is.
void CutEffectGroup(EffectGroup& group);

// The hit box's top-left beside a 32 x 32 box at (boxX, boxY) on the side of
// direction, for a hit box of size w x h.
void PlaceBeside(Effect& effect, int boxX, int boxY, int direction);

// The rotation of a directional image (the images point down) for a facing.
float AngleOfFacing(int direction);

// One frame of motion at speed in direction: diagonals scaled by 0.71, each
// component rounded half away from zero.
void MoveInDirection(Effect& effect, int direction, int speed);
void MoveByStep(Effect& effect, int dx, int dy);

// The top-left of a square of size placed centred on a 32 x 32 box corner value.
inline int CentredOnBox(int size, int boxPosition) { return (32 - size) / 2 + boxPosition; }

// Overlap of two boxes on one axis, as doubles: a <= b <= a + wa - 1 or b <= a <= b + wb - 1.
inline bool OverlapOnAxis(double a, int wa, double b, int wb) {
    return (a <= b && b <= a + wa - 1) || (b <= a && a <= b + wb - 1);
}
