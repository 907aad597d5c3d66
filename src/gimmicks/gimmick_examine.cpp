/*
 * Decides whether the player stands in front of a room object and presses Space or Enter, and
 * starts what that brings. ExamineGimmick loads the object script and takes the section the
 * object's number starts by itself, marking the talk ready. If the number has no section of its
 * own, it leaves the talk at kTalkExamined for a room routine to choose. OpenGimmickBook loads the
 * book script, sets the diary's or board's label and picture and seeks the label. It then holds
 * the game with EventRunning until the book is closed.
 */
#include "gimmicks/gimmick_examine.h"

#include "combat/player.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "screen/interface_images.h"
#include "story/script_callers.h"
#include "story/script_text.h"

#include <cstdio>

namespace {

// Only these four facing values are tested; any other value in player.facing matches no side.
constexpr int kFacingDown = 0;
constexpr int kFacingLeft = 4;
constexpr int kFacingRight = 8;
constexpr int kFacingUp = 12;

// The furniture of the fairy's room (8) speaks of what it is: the bed, the
// window, then the view of the castle.
const char* FurnitureSection(const Gimmick& gimmick) {
    // Furniture in room 6 always speaks as the toybox. In any room but 6 and 8 it gets "", so its
    // talk waits for a room routine.
    if (gimmick.placedMap == 6) return kSectionToybox;
    if (gimmick.placedMap != 8) return "";
    // Instances are filled in row order when placed, so 0-1 are the bed, 2-3 the window and 4
    // onwards the castle view.
    if (gimmick.index <= 1) return kSectionBed;
    if (gimmick.index <= 3) return kSectionWindow;
    return kSectionCastle;
}

// The section an object's number starts by itself; "" where its room's routine
// chooses one.
const char* OwnSection(const Gimmick& gimmick) {
    switch (gimmick.number) {
        case kGimmickCask:
            return kSectionCask;
        case kGimmickGreenSeal:
            return kSectionSealGreen;
        case kGimmickStaff:
            return kSectionStaff;
        case kGimmickFurniture:
            return FurnitureSection(gimmick);
        default:
            break;
    }
    // Seals 2..7 share one section; the green seal (1) was matched above with its own.
    if (gimmick.number >= kGimmickFirstSeal && gimmick.number <= kGimmickLastSeal) return kSectionSeal;
    return "";
}

void SetLabel(ScriptRunner& runner, const char* label) {
    // Truncates to the buffer's size. An empty label gives an empty name, which ExamineGimmick
    // reads as no section chosen.
    std::snprintf(runner.labelName, sizeof runner.labelName, "%s", label);
}

}  // namespace

int PlayerFacesGimmick(const Player& player, int gimmickX, int gimmickY) {
    // Example: a gimmick at (64, 96) and a player 16 wide at x 72. The centre x is 72 + 8 - 1 =
    // 79, inside 63..96. At y 128, the box's bottom edge, and facing up, the result is 1.
    const int centreX = player.x + player.boxWidth / 2 - 1;
    const int centreY = player.y + player.boxHeight / 2 - 1;
    if (gimmickX - 1 <= centreX && centreX <= gimmickX + kGimmickBoxSize) {
        // The player must touch the side exactly: its top on the box's bottom edge, or its bottom
        // on the box's top edge.
        if (player.y == gimmickY + kGimmickBoxSize && player.facing == kFacingUp) return 1;
        if (player.y + player.boxHeight == gimmickY && player.facing == kFacingDown) return 2;
    }
    const bool alongY = gimmickY - 1 <= centreY && centreY <= gimmickY + kGimmickBoxSize;
    if (player.x == gimmickX + kGimmickBoxSize && alongY && player.facing == kFacingLeft) return 3;
    if (player.x + player.boxWidth == gimmickX && alongY && player.facing == kFacingRight) return 4;
    return 0;
}

bool GimmickExamined(const Gimmick& gimmick, const Player& player) {
    // Any held game state blocks examining, so a running talk or book cannot start another.
    if (MenuOpen == 1 || PlayerCasting == 1 || EventRunning == 1) return false;
    if (gimmick.present == 0) return false;
    if (!KeyPressed(kKeySpace) && !KeyPressed(kKeyEnter)) return false;
    return PlayerFacesGimmick(player, gimmick.x, gimmick.y) != 0;
}

void ExamineGimmick(Gimmick& gimmick, ScriptRunner& messageRunner, const Player& player, GimmickState& state) {
    if (gimmick.examinable != 1 || gimmick.talkState != kTalkIdle) return;
    if (!GimmickExamined(gimmick, player)) return;
    messageRunner.lineCount = LoadScriptText(kGimmickScriptPath);
    // The target is cleared for every examined object, so an earlier cask talk's target is not
    // written by another object's script.
    messageRunner.resultTarget = nullptr;
    gimmick.talkState = kTalkExamined;
    SetLabel(messageRunner, OwnSection(gimmick));
    if (gimmick.number == kGimmickCask) messageRunner.resultTarget = &state.result;
    // An empty label leaves talkState at kTalkExamined, where the room routine later calls
    // ChooseSection.
    if (messageRunner.labelName[0] != '\0') gimmick.talkState = kTalkReady;
}

void OpenGimmickBook(ScriptRunner& bookRunner, Gimmick& gimmick, const Player& player) {
    if (gimmick.readable != 1 || gimmick.bookState != kBookIdle) return;
    if (!GimmickExamined(gimmick, player)) return;
    bookRunner.lineCount = LoadScriptText(kBookScriptPath);
    if (gimmick.number == kGimmickDiary) {
        SetLabel(bookRunner, kBookDiary);
        bookRunner.bookPicture = kBookImage;
    } else if (gimmick.number == kGimmickNoticeBoard) {
        SetLabel(bookRunner, kBookBoard);
        bookRunner.bookPicture = kLetterImage;
    }
    // bookLabel keeps the starting label, which StepBook hands to BookStep on each update.
    std::snprintf(bookRunner.bookLabel, sizeof bookRunner.bookLabel, "%s", bookRunner.labelName);
    FindLabel(bookRunner, bookRunner.labelName);
    gimmick.bookState = kBookOpen;
    // Holds the game until StepBook sees the book closed and releases it one update later.
    EventRunning = 1;
}
