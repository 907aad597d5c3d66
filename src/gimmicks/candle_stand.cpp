// The dining room's candle on its tall stand: too hot to take while it burns, it
// goes out in the storm and then gives the candle the great hall's hook lacks.
#include "combat/effect.h"
#include "combat/items.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "story/script_callers.h"

void UpdateCandleStand(GimmickWorld& world) {
    if (MenuOpen == 1) return;
    Gimmick& stand = world.gimmicks[kGimmickCandleStand][0];
    Gimmick& candle = world.gimmicks[kGimmickStandCandle][0];
    GimmickState& taken = world.states[kGimmickStandCandle];
    const bool burning = candle.imageIndex == kCandleBurning;
    if (PlayerCasting != 1 && EventRunning != 1 && stand.present == 1 && stand.talkState == kTalkExamined) {
        if (burning) {
            ChooseSection(stand, world.messageRunner, kSectionCandle1, nullptr);
        } else {
            ChooseSection(stand, world.messageRunner, kSectionCandle2, &taken.result);
        }
    }
    if (taken.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        HideGimmick(stand);
        HideGimmick(candle);
        world.items[kCandle].count = 1;
        taken.result = 0;
    }
    if (EventRunning == 1 || candle.present != 1) return;
    LightOrSnuffCandle(candle, world.player, world.playerEffects);
}
