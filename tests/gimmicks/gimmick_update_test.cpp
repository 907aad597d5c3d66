// Examining and reading room objects, the talks and books they start, and the
// cask's requests, on a room of objects placed by hand in front of the player.
#include "gimmicks/gimmick_update.h"

#include "frame/gimmick_request.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_examine.h"
#include "gimmicks/gimmick_init.h"
#include "gimmicks/gimmick_world_records.h"
#include "menus/menu_state.h"
#include "platform/key_codes.h"
#include "screen/interface_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The facing value that PlayerFacesGimmick accepts from a player standing below an object.
constexpr int kFacingUp = 12;

// The records an update takes, with the player at (320, 352) facing up at the
// object cell (320, 320).
struct Room : GimmickWorldRecords {
    // These are only needed by HandleGimmickRequest, which the cask request test calls directly.
    MenuState gameMenu{};
    SaveSlot saveSlots[kSaveSlotCount]{};

    // Each runner is started with its own kind. The player box is 32 pixels below the object cell,
    // the spot from which facing up reaches it. Hp starts at its maximum.
    Room() {
        InitScriptRunner(messageRunner, kRunnerMessage);
        InitScriptRunner(bookRunner, kRunnerBook);
        player.x = 320;
        player.y = 352;
        player.facing = kFacingUp;
        player.hp = 10;
        player.maxHp = 10;
    }
    // Puts instance index of number in front of the player, shown, in room mapId.
    Gimmick& Stand(int number, int index, int mapId = 2) {
        Gimmick& gimmick = gimmicks[number][index];
        gimmick.x = 320;
        gimmick.y = 320;
        gimmick.placedMap = mapId;
        gimmick.shown = kShown;
        gimmick.present = 1;
        return gimmick;
    }
};

class GimmickUpdateTest : public testing::Test {
protected:
    // Key arrays and menu pages are globals too. Clearing PrevKeyState makes any key set in
    // KeyState count as a fresh press.
    void SetUp() override {
        MenuOpen = EventRunning = PlayerCasting = 0;
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        std::memset(MenuPageOpen, 0, sizeof MenuPageOpen);
    }
    void TearDown() override { SetUp(); }
    // One update with Space pressed in it, then the key released.
    void PressSpace(Room& room) {
        KeyState[kKeySpace] = 1;
        GimmickWorld world = room.World();
        UpdateGimmicks(world);
        KeyState[kKeySpace] = 0;
    }
    std::unique_ptr<Room> room = std::make_unique<Room>();
};

// The runner's resultTarget points at the cask state's result, so the cask section's answer lands
// in the slot that HandleGimmickRequest reads.
TEST_F(GimmickUpdateTest, ExaminingTheCaskStartsItsSectionWithTheRequestAsItsResult) {
    Gimmick& cask = room->Stand(kGimmickCask, 0);
    PressSpace(*room);
    EXPECT_STREQ(room->messageRunner.labelName, "cask");
    EXPECT_EQ(room->messageRunner.resultTarget, &room->states[kGimmickCask].result);
    EXPECT_EQ(cask.talkState, kTalkRunning);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(room->messageRunner.active, 1);
    EXPECT_GT(room->messageRunner.line, 0);
}

struct SectionCase {
    int number, index, mapId;
    const char* label;  // "" : its room's routine chooses, so the talk waits
};

// The same furniture instance 0 starts toybox in map 6 but waits in map 2. What an object runs can
// depend on the map it was placed in, not only on its number.
TEST_F(GimmickUpdateTest, EachObjectStartsItsOwnSectionOrWaitsForItsRoom) {
    const SectionCase cases[] = {
        {kGimmickGreenSeal, 0, 0, "seal_green"}, {kGimmickFirstSeal, 0, 1, "seal"},
        {kGimmickLastSeal, 0, 1, "seal"},        {kGimmickStaff, 1, 1, "staff"},
        {kGimmickFurniture, 0, 6, "toybox"},     {kGimmickFurniture, 1, 8, "bed"},
        {kGimmickFurniture, 2, 8, "window"},     {kGimmickFurniture, 3, 8, "window"},
        {kGimmickFurniture, 7, 8, "castle"},     {kGimmickFurniture, 0, 2, ""},
        {kGimmickCandles, 0, 1, ""},             {kGimmickBottle, 0, 2, ""},
    };
    for (const SectionCase& c : cases) {
        // The fixture's SetUp runs only once per test, so each case clears the globals and builds
        // a fresh room itself.
        SetUp();
        room = std::make_unique<Room>();
        Gimmick& gimmick = room->Stand(c.number, c.index, c.mapId);
        PressSpace(*room);
        SCOPED_TRACE(testing::Message() << "number " << c.number << " instance " << c.index);
        if (c.label[0] != '\0') {
            EXPECT_STREQ(room->messageRunner.labelName, c.label);
            EXPECT_EQ(gimmick.talkState, kTalkRunning);
            EXPECT_EQ(EventRunning, 1);
        } else {
            EXPECT_EQ(gimmick.talkState, kTalkExamined);
            EXPECT_EQ(EventRunning, 0);
            EXPECT_EQ(room->messageRunner.resultTarget, nullptr);
        }
    }
}

TEST_F(GimmickUpdateTest, NothingIsExaminedWhileTheGameIsHeldOrThePlayerLooksAway) {
    struct HoldCase {
        const char* what;
        int menu, event, casting, facing, present;
    };
    const HoldCase cases[] = {
        {"menu open", 1, 0, 0, kFacingUp, 1},       {"a message runs", 0, 1, 0, kFacingUp, 1},
        {"casting", 0, 0, 1, kFacingUp, 1},         {"facing away", 0, 0, 0, 0, 1},
        {"object not present", 0, 0, 0, kFacingUp, 0},
    };
    for (const HoldCase& c : cases) {
        room = std::make_unique<Room>();
        Gimmick& cask = room->Stand(kGimmickCask, 0);
        cask.present = c.present;
        // An absent object is also marked not placed, so the two fields agree.
        cask.shown = c.present == 1 ? kShown : kNotPlaced;
        room->player.facing = c.facing;
        MenuOpen = c.menu;
        EventRunning = c.event;
        PlayerCasting = c.casting;
        PressSpace(*room);
        EXPECT_EQ(cask.talkState, kTalkIdle) << c.what;
        EXPECT_EQ(EventRunning, c.event) << c.what;
        // Clears the flags this case set, before the next case builds its room.
        SetUp();
    }
}

TEST_F(GimmickUpdateTest, HoldingSpaceExaminesOnceAndEnterWorksToo) {
    Gimmick& cask = room->Stand(kGimmickCask, 0);
    KeyState[kKeySpace] = 1;
    // Both arrays set means a held key, so the update must leave the cask idle.
    PrevKeyState[kKeySpace] = 1;  // held since the last frame: not a press
    GimmickWorld world = room->World();
    UpdateGimmicks(world);
    EXPECT_EQ(cask.talkState, kTalkIdle);
    KeyState[kKeySpace] = 0;
    // Both are cleared so that Enter alone is a fresh press on the next update.
    PrevKeyState[kKeySpace] = 0;
    KeyState[kKeyEnter] = 1;
    UpdateGimmicks(world);
    EXPECT_EQ(cask.talkState, kTalkRunning);
}

struct BookCase {
    int number;
    const char* label;
    int picture;
};

// Reading opens the book runner, with the object's label and picture, and leaves talkState idle.
// Escape closes the book but keeps EventRunning at 1 for that update. Only the next update sets
// bookState idle and frees the game.
TEST_F(GimmickUpdateTest, ReadingOpensTheBookAndClosingFreesTheGameAnUpdateLater) {
    const BookCase cases[] = {{kGimmickDiary, "diary", kBookImage}, {kGimmickNoticeBoard, "board", kLetterImage}};
    for (const BookCase& c : cases) {
        SetUp();
        room = std::make_unique<Room>();
        Gimmick& book = room->Stand(c.number, 0);
        PressSpace(*room);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(book.bookState, kBookOpen);
        EXPECT_EQ(book.talkState, kTalkIdle);
        EXPECT_EQ(EventRunning, 1);
        EXPECT_STREQ(room->bookRunner.bookLabel, c.label);
        EXPECT_EQ(room->bookRunner.bookPicture, c.picture);
        EXPECT_EQ(room->bookRunner.active, 1);
        // Escape closes it; the game is free again one update after.
        KeyState[kKeyEscape] = 1;
        GimmickWorld world = room->World();
        UpdateGimmicks(world);
        KeyState[kKeyEscape] = 0;
        EXPECT_EQ(book.bookState, kBookClosed);
        EXPECT_EQ(EventRunning, 1);
        UpdateGimmicks(world);
        EXPECT_EQ(book.bookState, kBookIdle);
        EXPECT_EQ(EventRunning, 0);
    }
}

// FollowShown sets presence from shown: kShown gives 1 and kHiddenForGood gives 0. Instance 2
// keeps its default shown value and keeps present 1, so other values leave presence alone.
TEST_F(GimmickUpdateTest, ShownDrivesPresence) {
    Gimmick& shown = room->gimmicks[3][0];
    Gimmick& hidden = room->gimmicks[3][1];
    Gimmick& notPlaced = room->gimmicks[3][2];
    shown.shown = kShown;
    hidden.shown = kHiddenForGood;
    hidden.present = 1;
    notPlaced.present = 1;  // left as it is
    FollowShown(room->gimmicks);
    EXPECT_EQ(shown.present, 1);
    EXPECT_EQ(hidden.present, 0);
    EXPECT_EQ(notPlaced.present, 1);
}

// Each case gives the code and mode flags it starts with. It then gives the expected code left
// after the call, the potion count, the hp, whether sounds 22 and 21 are active, and whether the
// save page is open.
struct RequestCase {
    const char* what;
    int code, menu, event;
    int codeAfter, count, hp, bottleSound, drinkSound, savePage;
};

TEST_F(GimmickUpdateTest, TheCaskRequestsAreServedUnlessTheyMustWait) {
    // A served code is cleared to 0. Refill takes the potions from 1 to their maximum of 3 with
    // sound 22, and rest takes hp from 2 to 10 with sound 21. During an event a refill is still
    // served but the save page keeps its code. An open menu holds every code, and code 7 is left
    // untouched with nothing changed.
    const RequestCase cases[] = {
        {"refill", kCaskRefillPotion, 0, 0, 0, 3, 2, 1, 0, 0},
        {"rest", kCaskRestoreHealth, 0, 0, 0, 1, 10, 0, 1, 0},
        {"save page", kCaskOpenSavePage, 0, 0, 0, 1, 2, 0, 0, 1},
        {"refill during an event", kCaskRefillPotion, 0, 1, 0, 3, 2, 1, 0, 0},
        {"save page waits for the event", kCaskOpenSavePage, 0, 1, 3, 1, 2, 0, 0, 0},
        {"everything waits for the menu", kCaskRefillPotion, 1, 0, 1, 1, 2, 0, 0, 0},
        {"unknown code stays", 7, 0, 0, 7, 1, 2, 0, 0, 0},
    };
    for (const RequestCase& c : cases) {
        SetUp();
        room = std::make_unique<Room>();
        room->items[kPotion].count = 1;
        room->items[kPotion].maxCount = 3;
        room->player.hp = 2;
        room->states[kGimmickCask].result = c.code;
        MenuOpen = c.menu;
        EventRunning = c.event;
        HandleGimmickRequest(room->player, room->items, room->states, room->gameMenu, room->saveSlots);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(room->states[kGimmickCask].result, c.codeAfter);
        EXPECT_EQ(room->items[kPotion].count, c.count);
        EXPECT_EQ(room->player.hp, c.hp);
        EXPECT_EQ(room->player.sounds[22].active, c.bottleSound);
        EXPECT_EQ(room->player.sounds[21].active, c.drinkSound);
        EXPECT_EQ(MenuPageOpen[kSavePage], c.savePage);
    }
    // The sounds play once and are cut at their lengths.
    SetUp();
    room->states[kGimmickCask].result = kCaskRefillPotion;
    HandleGimmickRequest(room->player, room->items, room->states, room->gameMenu, room->saveSlots);
    // The bottle sound plays once, cut after 60; the drink sound is cut after 50.
    EXPECT_EQ(room->player.sounds[22].mode, kSoundModeOnceCut);
    EXPECT_EQ(room->player.sounds[22].countdown, 60);
    room->states[kGimmickCask].result = kCaskRestoreHealth;
    HandleGimmickRequest(room->player, room->items, room->states, room->gameMenu, room->saveSlots);
    EXPECT_EQ(room->player.sounds[21].countdown, 50);
}

}  // namespace
