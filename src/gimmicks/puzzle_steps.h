// The small steps the seals and the room puzzles share: a sound asked of the
// player, an object hit by one of the player's skills, an object hidden for good,
// and the script section chosen for an object that was examined.
#pragma once

#include "gimmicks/gimmick.h"

struct Player;
struct EffectGroup;
struct ScriptRunner;

// The sounds the room objects ask for.
constexpr int kSoundSeal = 18;    // "data/se/seal.ogg": a seal touched
constexpr int kSoundBreak = 19;   // "data/se/break.ogg": a seal breaks
constexpr int kSoundSwitch = 24;  // "data/se/switch.ogg": buttons, the hook, the lock
constexpr int kSoundCandle = 29;  // "data/se/candle.ogg": a candle lit or blown out, the green seal burning
constexpr int kSoundGet = 33;     // "data/se/get.ogg": an item or a skill gained

// The skills the objects feel (player effect kinds, instance 0).
constexpr int kEffectFire = 0;
constexpr int kEffectFlame = 1;
constexpr int kEffectStorm = 4;

// Starts the player's sound request n, played once, unless it is already active.
void PlayPuzzleSound(Player& player, int sound);

// 1 when the object's box overlaps the hit box of player effect kind, instance 0,
// while that effect runs.
int HitByEffect(const Gimmick& gimmick, const EffectGroup& effects, int kind);

// A candle's two pictures.
constexpr int kCandleOut = 0;
constexpr int kCandleBurning = 1;

// A candle catches from Fire or Flame and goes out in the storm, with its sound
// each time it changes.
void LightOrSnuffCandle(Gimmick& candle, Player& player, const EffectGroup& effects);

// Hidden for good: the object leaves the room and does not come back.
inline void HideGimmick(Gimmick& gimmick) { gimmick.shown = kHiddenForGood; }

// An object examined with no section of its own (talkState 1) gets its section:
// the label, the variable the run's result goes into (null for none), and the
// talk is ready to start.
void ChooseSection(Gimmick& gimmick, ScriptRunner& runner, const char* label, int* result);

// 1 when the player's box overlaps the object's box.
int PlayerTouches(const Player& player, const Gimmick& gimmick);

// 1 when the player stands on an exit: the puzzles that break a seal wait until
// the player has stepped off, so the break never starts on a room change.
int PlayerOnExit(const Player& player);
