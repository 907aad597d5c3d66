// The royal bedchamber's dragon statues: stepping on a fire plate makes dragon 0
// breathe fire at a plate (the wrath trap); a dragon speaks only while the fire
// burns, asks for a book, and breaks seal 5 once it has one.
#include "combat/items.h"
#include "combat/player.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "story/script_callers.h"

namespace {

constexpr int kDragonCount = 2;
constexpr int kPlateCount = 5;
// The trap's request in the dragons' result, as the wrath trap advances it.
constexpr int kFireRequested = 1;
constexpr int kFireBurning = 2;
// What the dragons' sections write into their flag.
constexpr int kDragonAsksBook = 2;
constexpr int kDragonHasBook = 3;
constexpr int kDragonQuiet = 0;
constexpr int kDragonBreathing = 1;
// Plates 0..2 lie in a row whose fire lands on the middle one; plates 3 and 4
// are burnt themselves.
constexpr int kRowPlateLast = 2;
constexpr int kRowTarget = 1;

void AimFire(GimmickWorld& world, int plate) {
    GimmickState& dragons = world.states[kGimmickDragons];
    GimmickState& target = world.states[kGimmickFirePlates];
    const Gimmick& dragon = world.gimmicks[kGimmickDragons][0];
    const Gimmick& landing = world.gimmicks[kGimmickFirePlates][plate <= kRowPlateLast ? kRowTarget : plate];
    dragons.result = kFireRequested;
    dragons.pointX = dragon.x + 16;
    dragons.pointY = dragon.y - 16;
    target.pointX = landing.x;
    target.pointY = landing.y;
}

}  // namespace

void UpdateDragons(GimmickWorld& world) {
    if (MenuOpen == 1) return;
    Gimmick (&dragons)[kGimmickInstances] = world.gimmicks[kGimmickDragons];
    Gimmick (&plates)[kGimmickInstances] = world.gimmicks[kGimmickFirePlates];
    GimmickState& state = world.states[kGimmickDragons];
    GimmickState& seal = world.states[kSealDragons];
    if (EventRunning != 1 && seal.done != 1) {
        for (int p = 0; p < kPlateCount; ++p) {
            if (PlayerTouches(world.player, plates[p]) && state.result != kFireBurning && plates[p].present == 1) {
                AimFire(world, p);
            }
        }
        for (int d = 0; d < kDragonCount; ++d) {
            if (dragons[d].present != 1) continue;
            dragons[d].imageIndex = state.result == kFireBurning ? kDragonBreathing : kDragonQuiet;
        }
    }
    Item& book = world.items[kTipsBook];
    for (int d = 0; d < kDragonCount; ++d) {
        if (dragons[d].talkState != kTalkExamined || EventRunning == 1 || PlayerCasting == 1) continue;
        if (seal.done == 1) {
            ChooseSection(dragons[d], world.messageRunner, kSectionDragon4, nullptr);
        } else if (state.flag == kDragonAsksBook) {
            if (book.count < 1) {
                ChooseSection(dragons[d], world.messageRunner, kSectionDragon2End, nullptr);
            } else {
                ChooseSection(dragons[d], world.messageRunner, kSectionDragon3, &state.flag);
                book.count = 0;
            }
        } else if (state.result == kFireBurning) {
            ChooseSection(dragons[d], world.messageRunner, kSectionDragon2, &state.flag);
            for (int p = 0; p < kPlateCount; ++p) HideGimmick(plates[p]);
        } else {
            ChooseSection(dragons[d], world.messageRunner, kSectionDragon1, &state.flag);
        }
    }
    if (EventRunning != 1 && PlayerCasting != 1 && state.flag == kDragonHasBook && seal.done != 1 && seal.flag == 0) {
        ActivateSeal(seal);  // the dragon has its book
    }
}
