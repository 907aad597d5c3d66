// The room puzzles, each routine on a room of objects placed by hand: the
// library's buttons, the dragons' aim and talks, the great hall's candles, hook
// and staff, the fights that break seals 3, 6 and 7, the bottle, the lock and
// the candle on its stand.
#include "combat/items.h"
#include "combat/skills.h"
#include "enemies/enemy.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_init.h"
#include "gimmicks/gimmick_world_records.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "maps/tile_layers.h"
#include "platform/data_path.h"
#include "platform/key_codes.h"
#include "story/event_scene.h"
#include "story/script_callers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Indices into player.sounds that the tests read through Room::Sound. An update counts as having
// asked for that sound when the slot's active field is 1 afterwards.
constexpr int kSwitchSound = 24;
constexpr int kCandleSound = 29;
constexpr int kGetSound = 33;

// A test room on top of the shared records. Tests make it with std::make_unique, so the large
// record arrays live on the heap. Its objects are placed by hand with Place, its enemies with
// EnemyAt, and its player effects with Cast before the room updates run.
struct Room : GimmickWorldRecords {
    // The base constructor runs first, so every object is already reset and the player's box is 32
    // by 32. The runner set up here is what the talk tests read for the chosen label name and
    // result target.
    explicit Room(int mapId) {
        InitScriptRunner(messageRunner, kRunnerMessage);
        mapState.mapId = mapId;
        player.x = player.y = 0;
        player.hp = player.maxHp = 100;
    }
    // Reads mapState.mapId to stamp placedMap, so a room's map id must be set before placing. The
    // object is made shown and present with a kGimmickBoxSize box; callers change the returned
    // reference to hide it or set its picture.
    Gimmick& Place(int number, int index, int x, int y) {
        Gimmick& gimmick = gimmicks[number][index];
        gimmick.x = x;
        gimmick.y = y;
        gimmick.width = gimmick.height = kGimmickBoxSize;
        gimmick.placedMap = mapState.mapId;
        gimmick.shown = kShown;
        gimmick.present = 1;
        return gimmick;
    }
    // An inactive enemy gets 0 health, so it stands in place but counts as fallen. A dead enemy
    // exactly on a button only half presses it, and a fight's seal breaks on a fallen foe.
    Enemy& EnemyAt(int slot, int x, int y, int active = 1) {
        Enemy& enemy = enemies[slot];
        enemy.x = x;
        enemy.y = y;
        enemy.boxWidth = enemy.boxHeight = 32;
        enemy.active = active;
        enemy.hp = active ? 10 : 0;
        return enemy;
    }
    // Player effect kind, instance 0, running over the box at (x, y).
    void Cast(int kind, int x, int y) {
        Effect& effect = playerEffects.effects[kind][0];
        effect.x = x;
        effect.y = y;
        effect.hitWidth = effect.hitHeight = 32;
        // A remaining count above zero keeps the effect running. Tests set it back to 0 to end one
        // kind before casting another over the same spot.
        effect.remaining = 10;
    }
    int Sound(int n) const { return player.sounds[n].active; }
    // Clears every sound request, so a later check sees only what the next update asks for.
    void Quiet() {
        for (SoundRequest& sound : player.sounds) sound.active = 0;
    }
};

class RoomPuzzlesTest : public testing::Test {
protected:
    // MenuOpen, EventRunning, PlayerCasting and the exit-tile layer are globals shared by every
    // test. Looping tests call SetUp again before each case, and TearDown repeats it, so no event
    // flag or exit cell carries over.
    void SetUp() override {
        MenuOpen = EventRunning = PlayerCasting = 0;
        ClearTileGrid(TileLayers[kMapOut]);
    }
    void TearDown() override { SetUp(); }
};

// ---- The library's buttons ----

constexpr int kUp = 0;
// Button pictures as compared with imageIndex: 0 up, 1 fully pressed, 2 half pressed.
constexpr int kPressed = 1;
constexpr int kHalf = 2;
// An offset of kNobody puts the player at (0, 0), well away from every button on row 320, or
// leaves enemy slot 2 unplaced.
constexpr int kNobody = -1;

// One row per situation. The player and enemy stand on the button's row, and only the x offset
// varies. sound is the expected active value of kSwitchSound after one update.
struct ButtonCase {
    const char* what;
    int button;      // 0..5
    int before;      // its picture before the update
    int playerDx;    // the player's offset from the button (kNobody: far away)
    int enemyDx;     // enemy slot 2's offset (kNobody: none)
    int enemyActive;
    int after;
    int sound;
};

// The rows pin down these rules. An exact overlap presses, with a sound. An overlap of 16 pixels
// half presses an up button but does not lift a pressed one. An offset of 32 counts as off. With
// nobody on them, buttons 0, 1 and 3 return to up and make a sound only if they were not up
// already. Buttons 2, 4 and 5 keep whatever picture they had.
TEST_F(RoomPuzzlesTest, AButtonIsPressedExactlyHalfPressedPartlyAndSpringsBackOnlyIfItMay) {
    const ButtonCase cases[] = {
        {"player exactly on it", 2, kUp, 0, kNobody, 1, kPressed, 1},
        {"player half on an up button", 2, kUp, 16, kNobody, 1, kHalf, 0},
        {"player half on a pressed button", 2, kPressed, 16, kNobody, 1, kPressed, 0},
        {"player one pixel off an edge", 2, kUp, 32, kNobody, 1, kUp, 0},
        {"enemy exactly on it", 0, kUp, kNobody, 0, 1, kPressed, 1},
        {"a dead enemy exactly on it only half presses", 0, kUp, kNobody, 0, 0, kHalf, 0},
        {"enemy half on it", 1, kUp, kNobody, -16, 1, kHalf, 0},
        {"pressed again makes no sound", 3, kPressed, 0, kNobody, 1, kPressed, 0},
        {"button 0 springs back", 0, kPressed, kNobody, kNobody, 1, kUp, 1},
        {"button 1 springs back", 1, kHalf, kNobody, kNobody, 1, kUp, 1},
        {"button 3 springs back", 3, kPressed, kNobody, kNobody, 1, kUp, 1},
        {"button 2 stays down", 2, kPressed, kNobody, kNobody, 1, kPressed, 0},
        {"button 4 stays half down", 4, kHalf, kNobody, kNobody, 1, kHalf, 0},
        {"button 5 stays down", 5, kPressed, kNobody, kNobody, 1, kPressed, 0},
        {"an up button that springs back makes no sound", 0, kUp, kNobody, kNobody, 1, kUp, 0},
    };
    for (const ButtonCase& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(4);
        // Button i sits at x = 64 + 96 * i, so button 2 is at (256, 320) and button 5 at (544,
        // 320).
        for (int i = 0; i < 6; ++i) room->Place(kGimmickButtons, i, 64 + 96 * i, 320);
        Gimmick& button = room->gimmicks[kGimmickButtons][c.button];
        button.imageIndex = c.before;
        // An offset is taken from the chosen button's corner. For example, button 2 with playerDx
        // 16 puts the player at (272, 320).
        room->player.x = c.playerDx == kNobody ? 0 : button.x + c.playerDx;
        room->player.y = c.playerDx == kNobody ? 0 : button.y;
        if (c.enemyDx != kNobody) room->EnemyAt(2, button.x + c.enemyDx, button.y, c.enemyActive);
        GimmickWorld world = room->World();
        UpdateButtonsAndTomes(world);
        EXPECT_EQ(button.imageIndex, c.after) << c.what;
        EXPECT_EQ(room->Sound(kSwitchSound), c.sound) << c.what;
    }
}

// Slot 1 is exactly on the button and slot 4 is 16 pixels off, so the result is half pressed. A
// later enemy's verdict overwrites an earlier one, even a better one. Once slot 4 moves to x 400,
// only slot 1 touches the button and it reads pressed.
TEST_F(RoomPuzzlesTest, TheLastEnemyOnAButtonInSlotOrderDecides) {
    auto room = std::make_unique<Room>(4);
    Gimmick& button = room->Place(kGimmickButtons, 0, 320, 320);
    room->player.x = room->player.y = 0;
    room->EnemyAt(1, 320, 320);  // exactly on it
    room->EnemyAt(4, 336, 320);  // partly on it, later in slot order
    GimmickWorld world = room->World();
    UpdateButtonsAndTomes(world);
    EXPECT_EQ(button.imageIndex, kHalf);
    room->enemies[4].x = 400;  // steps off: the exact one decides
    UpdateButtonsAndTomes(world);
    EXPECT_EQ(button.imageIndex, kPressed);
}

// downBefore presses the first entries of order, and the player on button 0 adds one more. For
// example, downBefore 5 gives six down in one update: seal 4's flag becomes 1 and the buttons are
// done. A hint flag of 1 becomes 2 once three are down (downBefore 2 plus the player), but not
// with two. A flag of 0 stays 0, and a dead player breaks no seal even with all six down.
TEST_F(RoomPuzzlesTest, SixButtonsDownInOneUpdateBreakSeal4AndThreeGiveCarabossesSecondHint) {
    struct Case {
        const char* what;
        int downBefore;  // buttons 1..5 already pressed (0..5) before the player steps on button 0
        int hintFlag;
        int playerHp;
        int sealFlag, buttonsDone, hintAfter;
    };
    const Case cases[] = {
        {"all six", 5, 1, 100, 1, 1, 2},
        {"five", 4, 1, 100, 0, 0, 2},
        {"three after her hint", 2, 1, 100, 0, 0, 2},
        {"two after her hint", 1, 1, 100, 0, 0, 1},
        {"three before her hint", 2, 0, 100, 0, 0, 0},
        {"all six by a dead player", 5, 1, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(4);
        for (int i = 0; i < 6; ++i) room->Place(kGimmickButtons, i, 64 + 96 * i, 320);
        // Buttons 2, 4 and 5 stay down by themselves; 1 and 3 need someone on them.
        const int order[5] = {2, 4, 5, 1, 3};
        for (int k = 0; k < c.downBefore; ++k) {
            Gimmick& button = room->gimmicks[kGimmickButtons][order[k]];
            button.imageIndex = kPressed;
            // An enemy placed exactly on button 1 or 3, in the slot of the same number, keeps it
            // down. Without one, those buttons would spring back in this same update and the count
            // would fall short.
            if (order[k] == 1 || order[k] == 3) room->EnemyAt(order[k], button.x, button.y);
        }
        room->states[kGimmickButtons].flag = c.hintFlag;
        room->player.hp = c.playerHp;
        // The player stands exactly on button 0 at (64, 320), pressing it during the update
        // itself.
        room->player.x = room->gimmicks[kGimmickButtons][0].x;
        room->player.y = 320;
        GimmickWorld world = room->World();
        UpdateButtonsAndTomes(world);
        EXPECT_EQ(room->states[kSealButtons].flag, c.sealFlag) << c.what;
        EXPECT_EQ(room->states[kGimmickButtons].done, c.buttonsDone) << c.what;
        EXPECT_EQ(room->states[kGimmickButtons].flag, c.hintAfter) << c.what;
    }
}

// Once done is 1, the buttons hold their pictures even with nobody on them. Buttons 0, 1 and 3,
// which would otherwise spring back, stay pressed and make no sound.
TEST_F(RoomPuzzlesTest, SolvedButtonsStayDownWhateverLeavesThem) {
    auto room = std::make_unique<Room>(4);
    for (int i = 0; i < 6; ++i) room->Place(kGimmickButtons, i, 64 + 96 * i, 320).imageIndex = kPressed;
    room->states[kGimmickButtons].done = 1;
    GimmickWorld world = room->World();
    UpdateButtonsAndTomes(world);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(room->gimmicks[kGimmickButtons][i].imageIndex, kPressed) << i;
    EXPECT_EQ(room->Sound(kSwitchSound), 0);
}

// ---- The suite's dragons ----

TEST_F(RoomPuzzlesTest, ThePlatesInARowAimTheFireAtTheMiddleOneAndTheOthersAtThemselves) {
    // The plate the fire aims at when the player stands on plate p. Plates 0 to 2 lie in a row at
    // y 256, 32 apart, and all three aim at plate 1 in the middle. The lone plates 3 and 4 aim at
    // themselves.
    const int expectedTarget[5] = {1, 1, 1, 3, 4};
    for (int p = 0; p < 5; ++p) {
        SetUp();
        auto room = std::make_unique<Room>(5);
        room->Place(kGimmickDragons, 0, 256, 128);
        const int plateX[5] = {320, 352, 384, 192, 512};
        const int plateY[5] = {256, 256, 256, 384, 384};
        for (int i = 0; i < 5; ++i) room->Place(kGimmickFirePlates, i, plateX[i], plateY[i]);
        // Eight pixels to the right leaves the player only partly on the plate, which is still
        // enough to aim.
        room->player.x = plateX[p] + 8;  // partly on it is enough
        room->player.y = plateY[p];
        GimmickWorld world = room->World();
        UpdateDragons(world);
        const GimmickState& dragons = room->states[kGimmickDragons];
        EXPECT_EQ(dragons.result, 1) << "plate " << p;
        // The fire's start is taken from dragon 0's corner: (256, 128) gives (272, 112).
        EXPECT_EQ(dragons.pointX, 256 + 16) << "the fire leaves the dragon's mouth";
        EXPECT_EQ(dragons.pointY, 128 - 16);
        // The aim is the target plate's top-left corner. For example, standing on plate 0 aims at
        // plate 1's (352, 256).
        EXPECT_EQ(room->states[kGimmickFirePlates].pointX, plateX[expectedTarget[p]]) << "plate " << p;
        EXPECT_EQ(room->states[kGimmickFirePlates].pointY, plateY[expectedTarget[p]]) << "plate " << p;
    }
}

// fireResult is the dragons' result before the update. At 2 (burning), the old aim of 7 is kept
// and the dragon's picture turns to 1. At 1, the aim is taken again from plate 3's x of 192. A
// plate with present 0, or a broken seal 5, leaves the result at 0.
TEST_F(RoomPuzzlesTest, APlateDoesNotAimWhileTheFireBurnsOnceHiddenOrOnceSeal5IsBroken) {
    struct Case {
        const char* what;
        int fireResult, plateShown, sealDone;
        int resultAfter, dragonImage;
    };
    const Case cases[] = {
        {"burning: the aim is kept, the dragon breathes", 2, 1, 0, 2, 1},
        {"the cast is asked for again", 1, 1, 0, 1, 0},
        {"a hidden plate", 0, 0, 0, 0, 0},
        {"seal 5 broken", 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(5);
        Gimmick& dragon = room->Place(kGimmickDragons, 0, 256, 128);
        Gimmick& plate = room->Place(kGimmickFirePlates, 3, 192, 384);
        plate.present = c.plateShown;
        room->states[kGimmickDragons].result = c.fireResult;
        // A stale value, so the test can tell whether this update rewrote the aim.
        room->states[kGimmickFirePlates].pointX = 7;  // an old aim
        room->states[kSealDragons].done = c.sealDone;
        room->player.x = 192;
        room->player.y = 384;
        GimmickWorld world = room->World();
        UpdateDragons(world);
        EXPECT_EQ(room->states[kGimmickDragons].result, c.resultAfter) << c.what;
        // Only rows with a fire already asked for or burning have an aim worth checking.
        if (c.fireResult != 0) EXPECT_EQ(room->states[kGimmickFirePlates].pointX, c.fireResult == 2 ? 7 : 192) << c.what;
        EXPECT_EQ(dragon.imageIndex, c.dragonImage) << c.what;
    }
}

// With the dragon examined, the update picks a script section from the seal, flag, fire result and
// book count. Every talk ends with talkState back at kTalkReady. For example, flag 2, result 2 and
// one book pick dragon3, take the book (1 to 0) and store the answer in the dragons' flag. A
// broken seal picks dragon4 and leaves the book.
TEST_F(RoomPuzzlesTest, ADragonSpeaksOfItsFireAsksForTheBookAndTakesIt) {
    struct Case {
        const char* what;
        int sealDone, flag, fireResult, books;
        const char* section;
        bool flagIsResult;
        int booksAfter;
        bool platesHidden;
    };
    const Case cases[] = {
        {"quiet", 0, 0, 0, 0, "dragon1", true, 0, false},
        {"breathing: the plates go", 0, 0, 2, 0, "dragon2", true, 0, true},
        {"asked for a book, none held", 0, 2, 0, 0, "dragon2_end", false, 0, false},
        {"asked for a book, one held", 0, 2, 2, 1, "dragon3", true, 0, false},
        {"seal broken", 1, 3, 2, 1, "dragon4", false, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(5);
        Gimmick& dragon = room->Place(kGimmickDragons, 1, 448, 128);
        room->Place(kGimmickFirePlates, 0, 320, 256);
        dragon.talkState = kTalkExamined;
        room->states[kSealDragons].done = c.sealDone;
        room->states[kGimmickDragons].flag = c.flag;
        room->states[kGimmickDragons].result = c.fireResult;
        room->items[kTipsBook].count = c.books;
        GimmickWorld world = room->World();
        UpdateDragons(world);
        EXPECT_STREQ(room->messageRunner.labelName, c.section) << c.what;
        // resultTarget is where the runner writes the player's answer; nullptr means the section
        // asks nothing.
        EXPECT_EQ(room->messageRunner.resultTarget, c.flagIsResult ? &room->states[kGimmickDragons].flag : nullptr)
            << c.what;
        EXPECT_EQ(dragon.talkState, kTalkReady) << c.what;
        EXPECT_EQ(room->items[kTipsBook].count, c.booksAfter) << c.what;
        EXPECT_EQ(room->gimmicks[kGimmickFirePlates][0].shown, c.platesHidden ? kHiddenForGood : kShown) << c.what;
    }
}

// A dragons' flag of 3 is the state after the book was given. The seal starts only once
// EventRunning is 0, and its 70 freeze frames are the start an intact, idle seal gets.
TEST_F(RoomPuzzlesTest, TheDragonGivenItsBookBreaksSeal5OnceAndNotDuringATalk) {
    auto room = std::make_unique<Room>(5);
    room->states[kGimmickDragons].flag = 3;
    GimmickWorld world = room->World();
    // Stands for the talk that handed over the book still being on screen.
    EventRunning = 1;
    UpdateDragons(world);
    EXPECT_EQ(room->states[kSealDragons].flag, 0) << "the talk that gave the book still runs";
    EventRunning = 0;
    UpdateDragons(world);
    EXPECT_EQ(room->states[kSealDragons].flag, 1);
    EXPECT_EQ(room->states[kSealDragons].freezeFrames, 70);
}

// ---- The great hall ----

// The four candles of the hall in slot order, candle 2 hidden until the hook.
Room& HallWithCandles(std::unique_ptr<Room>& room) {
    // The room is returned by reference while the caller's unique_ptr owns it, so the reference
    // stays good only as long as that owner does. Candles 0 and 1 sit on row 384, candles 2 and 3
    // on row 576. The player at (320, 320) touches none of them.
    room = std::make_unique<Room>(1);
    const int xs[4] = {64, 160, 64, 160};
    const int ys[4] = {384, 384, 576, 576};
    for (int i = 0; i < 4; ++i) room->Place(kGimmickCandles, i, xs[i], ys[i]);
    room->gimmicks[kGimmickCandles][2].shown = kHiddenForGood;
    room->gimmicks[kGimmickCandles][2].present = 0;
    room->player.x = 320;
    room->player.y = 320;
    return *room;
}

// Fire over candles 0, 1 and 3 lights three of them and breaks nothing. A flame over hidden candle
// 2's spot does not light it. The hook answer with a candle held shows candle 2, hides the hook,
// uses the candle item and makes the switch sound. With the flame still running over it, the
// fourth candle lights and seal 2's flag becomes 1.
TEST_F(RoomPuzzlesTest, ThreeCandlesBreakNothingAndTheFourthFromTheHookBreaksSeal2) {
    std::unique_ptr<Room> owner;
    Room& room = HallWithCandles(owner);
    GimmickWorld world = room.World();
    // The same fire instance 0 is moved over each candle in turn.
    for (int i : {0, 1, 3}) {
        room.Cast(kEffectFire, room.gimmicks[kGimmickCandles][i].x, room.gimmicks[kGimmickCandles][i].y);
        UpdateMap1Room(world);
    }
    // Fire on the hidden candle's spot does not light it.
    room.Cast(kEffectFlame, 64, 576);
    UpdateMap1Room(world);
    EXPECT_EQ(room.gimmicks[kGimmickCandles][2].imageIndex, kCandleOut);
    EXPECT_EQ(room.states[kSealCandles].flag, 0) << "three burn";
    // The hook takes the candle: the fourth appears, and the flame still on it lights it.
    room.states[kGimmickHook].result = 1;
    room.items[kCandle].count = 1;
    UpdateMap1Room(world);
    EXPECT_EQ(room.gimmicks[kGimmickCandles][2].shown, kShown);
    EXPECT_EQ(room.gimmicks[kGimmickHook][0].shown, kHiddenForGood);
    EXPECT_EQ(room.items[kCandle].count, 0);
    EXPECT_EQ(room.Sound(kSwitchSound), 1);
    room.gimmicks[kGimmickCandles][2].present = 1;  // presence follows shown in the update
    UpdateMap1Room(world);
    EXPECT_EQ(room.gimmicks[kGimmickCandles][2].imageIndex, kCandleBurning);
    EXPECT_EQ(room.states[kSealCandles].flag, 1);
}

// Fire on a burning candle makes no candle sound, and the storm puts it out with one. While the
// player's cell on the exit layer is set, the same fire lights nothing. Once the layer is cleared,
// the candle lights.
TEST_F(RoomPuzzlesTest, TheStormBlowsACandleOutAndTheHallsCandlesWaitWhileThePlayerStandsOnAnExit) {
    std::unique_ptr<Room> owner;
    Room& room = HallWithCandles(owner);
    Gimmick& candle = room.gimmicks[kGimmickCandles][0];
    candle.imageIndex = kCandleBurning;
    GimmickWorld world = room.World();
    // Burning already: no sound.
    room.Cast(kEffectFire, candle.x, candle.y);
    UpdateMap1Room(world);
    EXPECT_EQ(room.Sound(kCandleSound), 0);
    // Ends the fire first, so the storm is the only effect over the candle.
    room.playerEffects.effects[kEffectFire][0].remaining = 0;
    room.Cast(kEffectStorm, candle.x, candle.y);
    UpdateMap1Room(world);
    EXPECT_EQ(candle.imageIndex, kCandleOut);
    EXPECT_EQ(room.Sound(kCandleSound), 1);
    // On an exit cell nothing catches.
    room.playerEffects.effects[kEffectStorm][0].remaining = 0;
    room.Quiet();
    // The cell index is row * kGridSize + column. For the player at (320, 320) that is row 10,
    // column 10.
    SetCell(TileLayers[kMapOut], (room.player.y / 32) * kGridSize + room.player.x / 32, 1);
    room.Cast(kEffectFire, candle.x, candle.y);
    UpdateMap1Room(world);
    EXPECT_EQ(candle.imageIndex, kCandleOut);
    ClearTileGrid(TileLayers[kMapOut]);
    UpdateMap1Room(world);
    EXPECT_EQ(candle.imageIndex, kCandleBurning);
}

// With no candle held, the hook picks hook1 and asks nothing. With one held, it picks hook2 and
// stores the answer in the hook's result, the value the candle test sets to 1 to hang the candle.
TEST_F(RoomPuzzlesTest, TheHookAsksForTheCandleOnlyWhileThePlayerHoldsIt) {
    for (int held : {0, 1}) {
        SetUp();
        auto room = std::make_unique<Room>(1);
        Gimmick& hook = room->Place(kGimmickHook, 0, 0, 576);
        hook.talkState = kTalkExamined;
        room->items[kCandle].count = held;
        GimmickWorld world = room->World();
        UpdateMap1Room(world);
        EXPECT_STREQ(room->messageRunner.labelName, held ? "hook2" : "hook1");
        EXPECT_EQ(room->messageRunner.resultTarget, held ? &room->states[kGimmickHook].result : nullptr);
    }
}

// Three staff pieces at x 672, 704 and 736 on row 64. With the lock done, only map 1 marks the
// staff done and hides instance 2; map 8 leaves both alone.
TEST_F(RoomPuzzlesTest, TheOpenLockClearsTheStaffOnlyInTheGreatHall) {
    for (int mapId : {8, 1}) {
        SetUp();
        auto room = std::make_unique<Room>(mapId);
        for (int i = 0; i < 3; ++i) room->Place(kGimmickStaff, i, 672 + 32 * i, 64);
        room->states[kGimmickLock].done = 1;
        GimmickWorld world = room->World();
        UpdateMap1Room(world);
        const int cleared = mapId == 1 ? 1 : 0;
        EXPECT_EQ(room->states[kGimmickStaff].done, cleared) << mapId;
        EXPECT_EQ(room->gimmicks[kGimmickStaff][2].shown, cleared ? kHiddenForGood : kShown) << mapId;
    }
}

// ---- The fights that break seals 3, 6 and 7 ----

// The enemy slot a fight's seal watches is empty before the fight (inactive,
// no health): only the scene that starts the fight lets its end count.
struct FightCase {
    const char* what;
    int mapId;
    int seal;
    int fightScene;  // -1: none (the chess room)
    // The value given to events[fightScene].done before the update; rows with no scene ignore it.
    int fightDone;
    // The kind of the fallen enemy in slot 0. In the chess room only the king's fall breaks the
    // seal.
    int slotKind;
    int playerHp;
    // Sets the exit cell under the player at (320, 320), row 10 and column 10, which holds back
    // every seal.
    int onExit;
    int breaks;
};

// Runs the update for the map: 1 the great hall, 3 the chess room, 6 Gaugau's room. Any other map
// id runs nothing.
void RunRoom(GimmickWorld& world, int mapId) {
    if (mapId == 1) UpdateMap1Room(world);
    if (mapId == 3) UpdateChessRoom(world);
    if (mapId == 6) UpdateMap6Room(world);
}

// The foe in slot 0 is always inactive with no health. Gaugau's and Carabosse's seals break only
// once their scene is done, and no seal breaks for a dead player. Outside the chess room, a
// breaking seal also makes the solid barrier passable.
TEST_F(RoomPuzzlesTest, AFightsSealBreaksWhenItsFoeFallsNotBeforeTheFightNorForADeadPlayer) {
    const FightCase cases[] = {
        {"the king falls", 3, kSealChess, -1, 0, kKindKing, 100, 0, 1},
        {"another piece falls", 3, kSealChess, -1, 0, kKindRat, 100, 0, 0},
        {"the king falls, the player on an exit", 3, kSealChess, -1, 0, kKindKing, 100, 1, 0},
        {"the king falls with the player", 3, kSealChess, -1, 0, kKindKing, 0, 0, 0},
        {"Gaugau beaten", 6, kSealGaugau, 3, 1, kKindGaugau, 100, 0, 1},
        {"Gaugau's room before his game", 6, kSealGaugau, 3, 0, kKindGaugau, 100, 0, 0},
        {"Gaugau beaten with the player", 6, kSealGaugau, 3, 1, kKindGaugau, 0, 0, 0},
        {"Carabosse beaten", 1, kSealCarabosse, 10, 1, kKindCarabosse, 100, 0, 1},
        {"the great hall before the last fight", 1, kSealCarabosse, 10, 0, kKindCarabosse, 100, 0, 0},
    };
    for (const FightCase& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(c.mapId);
        Enemy& foe = room->EnemyAt(0, 320, 128, 0);
        foe.kind = c.slotKind;
        if (c.fightScene >= 0) room->events[c.fightScene].done = c.fightDone;
        room->player.hp = c.playerHp;
        room->player.x = room->player.y = 320;
        if (c.onExit) SetCell(TileLayers[kMapOut], 10 * kGridSize + 10, 1);
        Gimmick& barrier = room->Place(kGimmickBarrier, 0, 32, 288);
        // Starts solid, so the check can see whether the update opened it.
        barrier.solid = 1;
        GimmickWorld world = room->World();
        RunRoom(world, c.mapId);
        EXPECT_EQ(room->states[c.seal].flag, c.breaks) << c.what;
        if (c.mapId != 3) EXPECT_EQ(barrier.solid, c.breaks ? 0 : 1) << c.what << ": the barriers open";
    }
}

// The scene after each fight: 4 after Gaugau, 11 after Carabosse. A done seal moves it from idle
// to requested. Once the scene is finished and marked done, later updates leave it finished.
TEST_F(RoomPuzzlesTest, TheBrokenSealOfAFightStartsTheSceneAfterIt) {
    struct Case {
        int mapId, seal, nextScene;
    };
    for (const Case& c : {Case{6, kSealGaugau, 4}, Case{1, kSealCarabosse, 11}}) {
        SetUp();
        auto room = std::make_unique<Room>(c.mapId);
        GimmickWorld world = room->World();
        RunRoom(world, c.mapId);
        EXPECT_EQ(room->events[c.nextScene].state, kSceneIdle) << c.mapId;
        room->states[c.seal].done = 1;
        RunRoom(world, c.mapId);
        EXPECT_EQ(room->events[c.nextScene].state, kSceneRequested) << c.mapId;
        // Once that scene is over it is not asked for again.
        room->events[c.nextScene].state = kSceneFinished;
        room->events[c.nextScene].done = 1;
        RunRoom(world, c.mapId);
        EXPECT_EQ(room->events[c.nextScene].state, kSceneFinished) << c.mapId;
    }
}

// A barrier result of 1 asks for closing, but nothing happens while EventRunning is 1. Afterwards
// only present barriers turn solid, and the result is reset to 0, so the request is served once.
TEST_F(RoomPuzzlesTest, GaugausGameClosesThePresentBarriers) {
    auto room = std::make_unique<Room>(6);
    Gimmick& shown = room->Place(kGimmickBarrier, 0, 32, 288);
    Gimmick& gone = room->Place(kGimmickBarrier, 1, 608, 256);
    gone.present = 0;
    room->states[kGimmickBarrier].result = 1;
    GimmickWorld world = room->World();
    EventRunning = 1;
    UpdateMap6Room(world);
    EXPECT_EQ(shown.solid, 0) << "not while his scene runs";
    EventRunning = 0;
    UpdateMap6Room(world);
    EXPECT_EQ(shown.solid, 1);
    EXPECT_EQ(gone.solid, 0);
    EXPECT_EQ(room->states[kGimmickBarrier].result, 0);
}

// ---- The bottle, the lock, the candle on its stand, the tomes ----

TEST_F(RoomPuzzlesTest, AnAnswerOf1GivesEachObjectsRewardOnceAndAnyOtherAnswerNothing) {
    for (int answer : {1, 2}) {
        SetUp();
        auto room = std::make_unique<Room>(2);
        room->Place(kGimmickBottle, 0, 320, 320);
        // Never placed, so it keeps kNotPlaced after the reward.
        Gimmick& unplaced = room->gimmicks[kGimmickBottle][1];
        for (int i = 0; i < 3; ++i) room->Place(kGimmickLock, i, 320 + 32 * i, 64);
        // Instance 3 stands beside the lock to show the update stops at instance 2.
        room->Place(kGimmickLock, 3, 448, 64);
        room->items[kPotion].count = 1;
        room->items[kPotion].maxCount = 3;
        room->states[kGimmickBottle].result = answer;
        room->states[kGimmickLock].result = answer;
        GimmickWorld world = room->World();
        UpdateBottleAndLock(world);
        const bool given = answer == 1;
        EXPECT_EQ(room->items[kPotion].count, given ? 5 : 1) << answer;
        EXPECT_EQ(room->items[kPotion].maxCount, given ? 5 : 3) << answer;
        EXPECT_EQ(room->gimmicks[kGimmickBottle][0].shown, given ? kHiddenForGood : kShown) << answer;
        EXPECT_EQ(unplaced.shown, kNotPlaced) << "only the bottles on show go";
        EXPECT_EQ(room->states[kGimmickLock].done, given ? 1 : 0) << answer;
        EXPECT_EQ(room->gimmicks[kGimmickLock][2].shown, given ? kHiddenForGood : kShown) << answer;
        EXPECT_EQ(room->gimmicks[kGimmickLock][3].shown, kShown) << "the lock is instances 0 to 2";
        EXPECT_EQ(room->Sound(kGetSound), given ? 1 : 0) << answer;
        EXPECT_EQ(room->Sound(kSwitchSound), given ? 1 : 0) << answer;
        EXPECT_EQ(room->states[kGimmickBottle].result, given ? 0 : answer) << "a result of 1 is consumed";
    }
}

// While the candle burns, examining the stand picks candle1 and asks nothing. The storm over the
// candle at (320, 256) puts it out with the candle sound. The next examination picks candle2 and
// stores the answer in the stand candle's result; a result of 1 gives the candle item and hides
// both stand and candle for good.
TEST_F(RoomPuzzlesTest, TheStandsCandleIsTakenOnlyOnceTheStormHasBlownItOut) {
    auto room = std::make_unique<Room>(2);
    Gimmick& stand = room->Place(kGimmickCandleStand, 0, 320, 288);
    Gimmick& candle = room->Place(kGimmickStandCandle, 0, 320, 256);
    candle.imageIndex = kCandleBurning;
    stand.talkState = kTalkExamined;
    GimmickWorld world = room->World();
    UpdateCandleStand(world);
    EXPECT_STREQ(room->messageRunner.labelName, "candle1");
    EXPECT_EQ(room->messageRunner.resultTarget, nullptr) << "too hot to take";
    room->Cast(kEffectStorm, 320, 256);
    UpdateCandleStand(world);
    EXPECT_EQ(candle.imageIndex, kCandleOut);
    EXPECT_EQ(room->Sound(kCandleSound), 1);
    // The talk returned the stand to ready, so the test examines it again.
    stand.talkState = kTalkExamined;
    UpdateCandleStand(world);
    EXPECT_STREQ(room->messageRunner.labelName, "candle2");
    EXPECT_EQ(room->messageRunner.resultTarget, &room->states[kGimmickStandCandle].result);
    room->states[kGimmickStandCandle].result = 1;
    UpdateCandleStand(world);
    EXPECT_EQ(room->items[kCandle].count, 1);
    EXPECT_EQ(stand.shown, kHiddenForGood);
    EXPECT_EQ(candle.shown, kHiddenForGood);
}

// Each tome with a result of 1 teaches only its skill, hides itself and makes the get sound. The
// book gives one tips book instead and teaches nothing.
TEST_F(RoomPuzzlesTest, EachTomeTeachesItsOwnSkillAndTheBookGivesTheBookItem) {
    struct Case {
        int mapId, number, skill;  // skill 0: the book item instead
    };
    const Case cases[] = {{1, kGimmickStormTome, kSkillStorm},
                          {4, kGimmickDarkTome, kSkillDarkness},
                          {6, kGimmickIceTome, kSkillIceBlock},
                          {4, kGimmickBook, 0}};
    for (const Case& c : cases) {
        SetUp();
        auto room = std::make_unique<Room>(c.mapId);
        Gimmick& tome = room->Place(c.number, 0, 320, 320);
        room->states[c.number].result = 1;
        GimmickWorld world = room->World();
        RunRoom(world, c.mapId);
        // Map 4 has no branch in RunRoom; its tomes and book are served by the buttons-and-tomes
        // update.
        if (c.mapId == 4) UpdateButtonsAndTomes(world);
        // Skill number s lives at skills[s - 1]; a skill of 0 in the table matches no slot, so
        // every skill must stay unlearned.
        for (int s = 1; s <= kSkillCount; ++s) {
            EXPECT_EQ(room->skills[s - 1].learned, s == c.skill ? 1 : 0) << "number " << c.number << " skill " << s;
        }
        EXPECT_EQ(room->items[kTipsBook].count, c.skill == 0 ? 1 : 0) << c.number;
        EXPECT_EQ(tome.shown, kHiddenForGood) << c.number;
        EXPECT_EQ(room->Sound(kGetSound), 1) << c.number;
    }
}

// ---- A puzzle whose section is missing from the script ----

TEST_F(RoomPuzzlesTest, AnObjectWhoseSectionIsMissingEndsItsTalkAndTheGameGoesOn) {
    // The data folder's object script holds none of the sections the puzzles choose.
    const std::string folder = ::testing::TempDir() + "velmora_no_sections_" + std::to_string(getpid());
    // A data folder made for this test, named with the process id so it is unique per run. Its
    // gimmick.txt holds only a section named not_an_object.
    std::filesystem::create_directories(folder + "/data/text");
    std::FILE* file = std::fopen((folder + "/data/text/gimmick.txt").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("*not_an_object\r\ntext@e\r\n", file);
    std::fclose(file);
    ASSERT_TRUE(SetDataFolder(folder.c_str()));
    struct Case {
        int mapId, number;
    };
    // The bottle on map 2, the dragons on map 5 and the hook on map 1, each at (320, 320).
    for (const Case& c : {Case{2, kGimmickBottle}, Case{5, kGimmickDragons}, Case{1, kGimmickHook}}) {
        SetUp();
        auto room = std::make_unique<Room>(c.mapId);
        Gimmick& object = room->Place(c.number, 0, 320, 320);
        object.examinable = 1;
        room->player.x = 320;
        // The player stands directly below the object at (320, 352), so facing up and pressing
        // Space examines it.
        room->player.y = 352;
        room->player.facing = 12;  // up, at the object
        std::memset(KeyState, 0, sizeof KeyState);
        // With PrevKeyState all zero, Space held in KeyState counts as a fresh press in the first
        // update only.
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        KeyState[kKeySpace] = 1;
        GimmickWorld world = room->World();
        UpdateGimmicks(world);
        KeyState[kKeySpace] = 0;
        int updates = 1;
        // Allows at most nine more updates while an event runs or the talk is not idle. Copying
        // the keys first means no new press occurs. A talk stuck on the missing section would run
        // the count to 10 and fail the check below.
        for (; updates < 10 && (EventRunning == 1 || object.talkState != kTalkIdle); ++updates) {
            std::memcpy(PrevKeyState, KeyState, sizeof KeyState);
            UpdateGimmicks(world);
        }
        EXPECT_LT(updates, 10) << "number " << c.number << ": the talk froze the game";
        EXPECT_EQ(EventRunning, 0) << c.number;
        EXPECT_EQ(object.talkState, kTalkIdle) << c.number;
        // No section ran, so no answer was written and the object keeps its place.
        EXPECT_EQ(room->states[c.number].result, 0) << c.number << ": no answer, no reward";
        EXPECT_EQ(object.shown, kShown) << c.number;
    }
    // Resets the data folder and removes the files, so later tests do not read this one-section
    // script.
    SetDataFolder("");
    std::filesystem::remove_all(folder);
}

}  // namespace
