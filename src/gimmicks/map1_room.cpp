// The great hall (map 1): the four candles that break seal 2, the hook that
// takes the dining room's candle, the storm tome, the staff that the lock above
// clears, and the last fight, whose end breaks seal 7.
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "maps/map_state.h"
#include "story/event_scene.h"
#include "story/script_callers.h"

namespace {

constexpr int kGreatHall = 1;
constexpr int kCandleCount = 4;
constexpr int kHiddenCandle = 2;  // shown when the hook takes the candle
constexpr int kStaffInstances = 3;
constexpr int kLastFight = 10;      // the scene that starts the last fight
constexpr int kFightWon = 11;       // the scene after it
constexpr int kCarabosseSlot = 0;   // her enemy slot in the last fight

bool AllCandlesBurn(const Gimmick (&candles)[kGimmickInstances]) {
    for (int i = 0; i < kCandleCount; ++i) {
        if (candles[i].imageIndex != kCandleBurning) return false;
    }
    return true;
}

void StepCandles(GimmickWorld& world, Gimmick (&candles)[kGimmickInstances]) {
    for (int i = 0; i < kCandleCount; ++i) {
        if (candles[i].present == 1) LightOrSnuffCandle(candles[i], world.player, world.playerEffects);
    }
}

}  // namespace

void UpdateMap1Room(GimmickWorld& world) {
    if (MenuOpen == 1) return;
    const bool inHall = world.mapState.mapId == kGreatHall;
    Gimmick (&candles)[kGimmickInstances] = world.gimmicks[kGimmickCandles];
    Gimmick& hook = world.gimmicks[kGimmickHook][0];
    Gimmick& tome = world.gimmicks[kGimmickStormTome][0];
    GimmickState& hookState = world.states[kGimmickHook];
    GimmickState& tomeState = world.states[kGimmickStormTome];
    GimmickState& staff = world.states[kGimmickStaff];
    if (EventRunning != 1) {
        if (world.states[kGimmickLock].done == 1 && staff.done == 0 && inHall) {
            staff.done = 1;
            for (int i = 0; i < kStaffInstances; ++i) HideGimmick(world.gimmicks[kGimmickStaff][i]);
        }
        if (inHall) {
            const Enemy& carabosse = world.enemies[kCarabosseSlot];
            const bool beaten = world.events[kLastFight].done != 0 && world.events[kFightWon].done != 1 &&
                                carabosse.hp < 1 && carabosse.active != 1 && world.player.hp > 0;
            if (beaten) {
                ActivateSeal(world.states[kSealCarabosse]);  // the last fight is won
                for (Gimmick& barrier : world.gimmicks[kGimmickBarrier]) barrier.solid = 0;
            }
            if (world.events[kFightWon].done != 1 && world.states[kSealCarabosse].done != 0) {
                world.events[kFightWon].state = kSceneRequested;
            }
        }
    }
    const bool free = PlayerCasting != 1 && EventRunning != 1;
    if (free && tome.present == 1 && tome.talkState == kTalkExamined) {
        ChooseSection(tome, world.messageRunner, kSectionStorm, &tomeState.result);
    }
    if (tomeState.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        world.skills[kSkillStorm - 1].learned = 1;
        tomeState.result = 0;
        HideGimmick(tome);
    }
    if (free && hook.present == 1 && hook.talkState == kTalkExamined) {
        if (world.items[kCandle].count >= 1) {
            ChooseSection(hook, world.messageRunner, kSectionHook2, &hookState.result);
        } else {
            ChooseSection(hook, world.messageRunner, kSectionHook1, nullptr);
        }
    }
    if (hookState.result == 1) {
        candles[kHiddenCandle].shown = kShown;
        HideGimmick(hook);
        world.items[kCandle].count = 0;
        hookState.result = 0;
        PlayPuzzleSound(world.player, kSoundSwitch);
    }
    if (EventRunning == 1 || !inHall || PlayerOnExit(world.player)) return;
    StepCandles(world, candles);
    if (AllCandlesBurn(candles)) ActivateSeal(world.states[kSealCandles]);  // all four candles burn
}
