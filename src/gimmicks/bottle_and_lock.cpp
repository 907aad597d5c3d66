// The dining room's bottle (its riddle makes the potion hold five) and the lock
// on the fairy's stairs (its riddle opens them, and clears the staff below).
#include "combat/items.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "story/script_callers.h"

namespace {
constexpr int kPotionMost = 5;
// On opening only lock instances 0, 1 and 2 are hidden; instances from 3 up are left as they are.
constexpr int kLockInstances = 3;
}  // namespace

void UpdateBottleAndLock(GimmickWorld& world) {
    // With the menu open nothing here runs, not even a pending result; it is applied in the first
    // update after the menu closes.
    if (MenuOpen == 1) return;
    Gimmick (&bottles)[kGimmickInstances] = world.gimmicks[kGimmickBottle];
    Gimmick (&locks)[kGimmickInstances] = world.gimmicks[kGimmickLock];
    GimmickState& bottle = world.states[kGimmickBottle];
    GimmickState& lock = world.states[kGimmickLock];
    // Examining starts a section only outside events and casting. The result checks below run
    // during events too, so a result of 1 is acted on in the same update it is seen.
    if (EventRunning != 1 && PlayerCasting != 1) {
        for (int i = 0; i < kGimmickInstances; ++i) {
            if (bottles[i].talkState == kTalkExamined) {
                ChooseSection(bottles[i], world.messageRunner, kSectionBottle, &bottle.result);
            }
            if (locks[i].talkState == kTalkExamined) {
                ChooseSection(locks[i], world.messageRunner, kSectionLock, &lock.result);
            }
        }
    }
    // The result goes back to 0 so the refill to five and the sound happen once; only instances
    // still shown are hidden.
    if (bottle.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        Item& potion = world.items[kPotion];
        potion.maxCount = kPotionMost;
        potion.count = kPotionMost;
        bottle.result = 0;
        for (Gimmick& instance : bottles) {
            if (instance.shown == kShown) HideGimmick(instance);
        }
    }
    if (lock.result == 1) {
        PlayPuzzleSound(world.player, kSoundSwitch);
        lock.result = 0;
        lock.done = 1;
        for (int i = 0; i < kLockInstances; ++i) HideGimmick(locks[i]);
    }
}
