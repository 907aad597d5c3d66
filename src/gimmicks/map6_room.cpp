// Gaugau's room (map 6): the barriers that close the doors during his game, his
// defeat that breaks seal 6, and the ice tome he fetches afterwards.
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
constexpr int kGaugauRoom = 6;
constexpr int kGaugauSlot = 0;
constexpr int kGaugauGame = 3;    // the scene that starts his game
constexpr int kGaugauThanks = 4;  // the scene after it, where he brings the ice tome
}  // namespace

void UpdateMap6Room(GimmickWorld& world) {
    if (MenuOpen == 1 || world.mapState.mapId != kGaugauRoom) return;
    GimmickState& barriers = world.states[kGimmickBarrier];
    GimmickState& seal = world.states[kSealGaugau];
    if (EventRunning != 1) {
        if (barriers.result == 1) {
            for (Gimmick& barrier : world.gimmicks[kGimmickBarrier]) {
                if (barrier.present == 1) barrier.solid = 1;
            }
            barriers.result = 0;
        }
        const Enemy& gaugau = world.enemies[kGaugauSlot];
        const bool beaten = gaugau.active != 1 && gaugau.hp < 1 && seal.done != 1 &&
                            world.events[kGaugauGame].done != 0 && world.player.hp > 0;
        if (beaten) {
            ActivateSeal(seal);  // Gaugau's game is won
            for (Gimmick& barrier : world.gimmicks[kGimmickBarrier]) barrier.solid = 0;
        }
        if (seal.done == 1 && world.events[kGaugauThanks].done == 0) world.events[kGaugauThanks].state = kSceneRequested;
    }
    Gimmick& tome = world.gimmicks[kGimmickIceTome][0];
    GimmickState& tomeState = world.states[kGimmickIceTome];
    if (EventRunning != 1 && PlayerCasting != 1 && tome.present == 1 && tome.talkState == kTalkExamined) {
        ChooseSection(tome, world.messageRunner, kSectionIce, &tomeState.result);
    }
    if (tomeState.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        tomeState.result = 0;
        world.skills[kSkillIceBlock - 1].learned = 1;
        HideGimmick(tome);
    }
}
