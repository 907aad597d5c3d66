/*
 * Runs the room objects' part of each world update in a fixed order: room puzzles, seals,
 * examining and reading, stepping talks and books, then presence. Room routines run before
 * ExamineGimmicks, so their ChooseSection acts on a talk left at kTalkExamined in the previous
 * update. EventRunning is the shared lock: a starting talk or an opened book sets it, and its end
 * clears it.
 */
#include "gimmicks/gimmick_update.h"

#include "frame/mode_flags.h"
#include "gimmicks/gimmick_examine.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "story/book_reader.h"
#include "story/script_start.h"

namespace {

void StepTalk(Gimmick& gimmick, ScriptRunner& messageRunner) {
    // A ready talk waits while an event or cast holds the game; once started, it takes the lock
    // itself.
    if (EventRunning != 1 && PlayerCasting != 1 && gimmick.talkState == kTalkReady) {
        // A section the object script lacks ends the talk at its first step.
        PositionScriptRun(messageRunner, messageRunner.labelName);
        gimmick.talkState = kTalkRunning;
        EventRunning = 1;
    }
    // This test is separate from the start test, so a talk started above takes its first script
    // step in the same call.
    if (PlayerCasting != 1 && gimmick.talkState == kTalkRunning) {
        if (StepScript(messageRunner, messageRunner.resultTarget) == 1) {
            gimmick.talkState = kTalkIdle;
            EventRunning = 0;
        }
    }
}

void StepBook(Gimmick& gimmick, ScriptRunner& bookRunner) {
    if (PlayerCasting == 1) return;
    if (gimmick.bookState == kBookOpen) {
        if (BookStep(bookRunner, bookRunner.bookLabel) == 1) gimmick.bookState = kBookClosed;
    } else if (gimmick.bookState == kBookClosed) {
        gimmick.bookState = kBookIdle;
        EventRunning = 0;
    }
}

}  // namespace

void ExamineGimmicks(GimmickWorld& world) {
    for (int number = 0; number < kGimmickNumbers; ++number) {
        for (Gimmick& gimmick : world.gimmicks[number]) {
            ExamineGimmick(gimmick, world.messageRunner, world.player, world.states[number]);
            OpenGimmickBook(world.bookRunner, gimmick, world.player);
        }
    }
}

void StepGimmickTalksAndBooks(GimmickTable& gimmicks, ScriptRunner& messageRunner, ScriptRunner& bookRunner) {
    if (MenuOpen == 1) return;
    for (auto& instances : gimmicks) {
        for (Gimmick& gimmick : instances) {
            StepTalk(gimmick, messageRunner);
            StepBook(gimmick, bookRunner);
        }
    }
}

void FollowShown(GimmickTable& gimmicks) {
    for (auto& instances : gimmicks) {
        for (Gimmick& gimmick : instances) {
            // FollowShown runs last, so shown changes made by this update's puzzle steps, such as
            // the hook showing candle 2, take effect in the same update.
            if (gimmick.shown == kShown) gimmick.present = 1;
            if (gimmick.shown == kHiddenForGood) gimmick.present = 0;
        }
    }
}

void UpdateGimmicks(GimmickWorld& world) {
    // 1..9. The room puzzles, each in its own file.
    BurnGreenSeal(world.anims[kGimmickGreenSeal], world.playerEffects, world.states[kGimmickGreenSeal],
                  world.gimmicks[kGimmickGreenSeal], world.player);
    UpdateMap1Room(world);
    UpdateCandleStand(world);
    UpdateChessRoom(world);
    UpdateButtonsAndTomes(world);
    UpdateDragons(world);
    UpdateMap6Room(world);
    UpdateBottleAndLock(world);
    UpdateGardenButterfly(world);
    // 10. The seals: touching each instance, then the break sequence.
    for (int seal = kGimmickGreenSeal; seal <= kGimmickLastSeal; ++seal) {
        for (Gimmick& gimmick : world.gimmicks[seal]) TouchSeal(world.anims[seal], world.player, gimmick);
        StepSealBreak(world.gimmicks[seal], world.anims[seal], world.states[seal], world.player);
    }
    // 11. Examining and reading.
    ExamineGimmicks(world);
    // 12. The talks and books that started.
    StepGimmickTalksAndBooks(world.gimmicks, world.messageRunner, world.bookRunner);
    // 13. Presence follows shown.
    FollowShown(world.gimmicks);
}
