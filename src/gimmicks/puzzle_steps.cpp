/*
 * Shared helpers for the seals and room puzzles: a once-only sound request, box overlap tests
 * against a player effect or the player, candle toggling, choosing a script section for an
 * examined object, and an exit check. Each routine works only on the records passed in, except
 * PlayerOnExit, which reads the global exit layer.
 */
#include "gimmicks/puzzle_steps.h"

#include <cstring>

#include "audio/sound_request.h"
#include "combat/effect.h"
#include "combat/player.h"
#include "maps/collision.h"
#include "maps/tile_layers.h"
#include "story/script_runner.h"

void PlayPuzzleSound(Player& player, int sound) { RequestSoundOnce(player.sounds, sound); }

// Only instance 0 of the effect kind is tested. A spent effect (remaining 0 or below) never hits,
// even while its box still overlaps.
int HitByEffect(const Gimmick& gimmick, const EffectGroup& effects, int kind) {
    const Effect& effect = effects.effects[kind][0];
    if (effect.remaining <= 0) return 0;
    return OverlapOnAxis(gimmick.x, gimmick.width, effect.x, effect.hitWidth) &&
                   OverlapOnAxis(gimmick.y, gimmick.height, effect.y, effect.hitHeight)
               ? 1
               : 0;
}

void LightOrSnuffCandle(Gimmick& candle, Player& player, const EffectGroup& effects) {
    const bool lit = HitByEffect(candle, effects, kEffectFire) || HitByEffect(candle, effects, kEffectFlame);
    // The burning check keeps the sound from being asked for again on every update the fire
    // overlaps an already lit candle.
    if (lit && candle.imageIndex != kCandleBurning) {
        candle.imageIndex = kCandleBurning;
        PlayPuzzleSound(player, kSoundCandle);
    }
    // The storm test runs after lighting, so a candle hit by fire and storm in the same update
    // ends up out.
    if (HitByEffect(candle, effects, kEffectStorm) && candle.imageIndex == kCandleBurning) {
        candle.imageIndex = kCandleOut;
        PlayPuzzleSound(player, kSoundCandle);
    }
}

void ChooseSection(Gimmick& gimmick, ScriptRunner& runner, const char* label, int* result) {
    // strncpy leaves the buffer unterminated when the label fills it, so the last byte is set by
    // hand. Longer labels are cut short.
    std::strncpy(runner.labelName, label, sizeof runner.labelName - 1);
    runner.labelName[sizeof runner.labelName - 1] = '\0';
    runner.resultTarget = result;
    gimmick.talkState = kTalkReady;
}

int PlayerTouches(const Player& player, const Gimmick& gimmick) {
    return OverlapOnAxis(player.x, player.boxWidth, gimmick.x, gimmick.width) &&
                   OverlapOnAxis(player.y, player.boxHeight, gimmick.y, gimmick.height)
               ? 1
               : 0;
}

int PlayerOnExit(const Player& player) { return BoxTouchesLayer(player.x, player.y, 0, TileLayers[kMapOut]); }
