// The seals (gimmick numbers 1..7) that close the castle's doors. Touching one
// plays its animation at the spot it is bound to; once its puzzle is solved the
// game shows it breaking (frozen player, black bars, the camera gliding to the
// spot, the break, a fade) and hides every instance of it for good. The green
// seal is burnt by the flame; the others break by ActivateSeal from their room's
// puzzle.
#pragma once

#include "combat/animator.h"
#include "gimmicks/gimmick.h"

struct Player;
struct EffectGroup;

// The seals by the puzzle that breaks them (their gimmick numbers).
constexpr int kSealGreen = 1;      // burnt by the flame
constexpr int kSealCandles = 2;    // the great hall's four candles
constexpr int kSealChess = 3;      // the white king's defeat
constexpr int kSealButtons = 4;    // the library's six buttons
constexpr int kSealDragons = 5;    // the dragons, given a book
constexpr int kSealGaugau = 6;     // Gaugau's defeat
constexpr int kSealCarabosse = 7;  // Carabosse's defeat in the last fight

// The spot each seal is bound to: the door cell inside the room whose puzzle
// breaks it, where its animations are drawn.
struct SealSpot {
    int x;
    int y;
};
extern const SealSpot kSealSpots[kGimmickLastSeal + 1];  // by seal number; entry 0 unused

constexpr int kSealSideTouch = 0;
constexpr int kSealSideBreak = 1;

// Binds the animator to seal g's spot (a 120 x 120 square centred on the 32 x 32
// cell) and returns its effect sheet: g - 1 for the touch, g + 6 for the break.
int SealTarget(Animator& animator, int seal, int side);

// Space or Enter in front of a present seal instance plays its touch animation
// and sound (also while a message runs: the same press opens the seal's text).
void TouchSeal(Animator& animator, Player& player, const Gimmick& instance);

// Starts the break sequence, unless it runs already or the seal is broken.
void ActivateSeal(GimmickState& state);

// One update of a running break sequence; it pauses while a menu is open or the
// player casts.
void StepSealBreak(Gimmick (&instances)[kGimmickInstances], Animator& animator, GimmickState& state,
                   Player& player);

// The green seal: burnt by the flame. Once the flame that touched it has gone
// out, the fire plays on the arch; the seal's picture vanishes halfway and the
// seal breaks when the fire ends.
void BurnGreenSeal(Animator& animator, const EffectGroup& effects, GimmickState& state,
                   Gimmick (&instances)[kGimmickInstances], Player& player);
