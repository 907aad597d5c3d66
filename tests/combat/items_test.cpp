// The items' start values and the potion key.
#include "combat/items.h"

#include <gtest/gtest.h>

#include <cstring>

#include "combat/player.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"

namespace {

// The mode flags and both key arrays are globals shared by every test, so SetUp and TearDown zero
// them. The potion starts from its set-up values but marked held, which the key needs.
class PotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        MenuOpen = EventRunning = PlayerCasting = 0;
        ResetPlayer(player);
        SetUpItem(kPotion, potion);
        potion.held = 1;
    }
    void TearDown() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        MenuOpen = EventRunning = PlayerCasting = 0;
    }
    // Zeroing PrevKeyState makes G read as a new press rather than a key held since the last
    // update. RegeneratePlayer then clamps, so 80 + 40 heal = 120 ends at 100.
    void PressG() {
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        KeyState[kKeyG] = 1;
        UsePotionKey(player, potion);
        RegeneratePlayer(player);  // the clamp of the same update
    }
    Player player;
    Item potion{};
};

TEST(SetUpItemTest, StartValuesKeepTheLoadedPictures) {
    // The picture index 41 placed before set-up is still there afterwards, while the book's count
    // of 1 goes back to 0.
    Item items[kItemCount] = {};
    items[kPotion].images[1] = 41;
    items[kTipsBook].count = 1;  // a reset takes the book back
    for (int id = 0; id < kItemCount; ++id) SetUpItem(id, items[id]);
    EXPECT_EQ(items[kPotion].images[1], 41);
    EXPECT_EQ(items[kPotion].consumable, 1);
    EXPECT_EQ(items[kPotion].count, 3);
    EXPECT_EQ(items[kPotion].maxCount, 3);
    EXPECT_EQ(items[kPotion].heal, 40);
    EXPECT_EQ(items[kPotion].held, 0);
    EXPECT_EQ(items[kCandle].consumable, 0);
    EXPECT_EQ(items[kCandle].maxCount, 1);
    EXPECT_EQ(items[kTipsBook].count, 0);
    EXPECT_EQ(items[kTipsBook].id, 2);
    EXPECT_EQ(std::strlen(items[kTipsBook].description), 78u);
}

TEST_F(PotionTest, ADrinkHealsUpToTheMaximumAndUsesOnePotion) {
    player.hp = 80;
    PressG();
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(potion.count, 2);
    EXPECT_EQ(player.sounds[kDrinkSound].active, 1);
    EXPECT_EQ(player.sounds[kDrinkSound].mode, kSoundModeOnceCut);
    EXPECT_EQ(player.sounds[kDrinkSound].length, 50);
    player.hp = 30;
    PressG();
    EXPECT_EQ(player.hp, 70);
    EXPECT_EQ(potion.count, 1);
}

TEST_F(PotionTest, HoldingGDrinksOnce) {
    player.hp = 10;
    PressG();
    // Copying the current keys into the previous ones makes G look held. The ten further calls
    // therefore find no new press, and hp stays at 10 + 40 = 50.
    std::memcpy(PrevKeyState, KeyState, sizeof KeyState);
    for (int f = 0; f < 10; ++f) UsePotionKey(player, potion);
    EXPECT_EQ(player.hp, 50);
    EXPECT_EQ(potion.count, 2);
}

TEST_F(PotionTest, EveryFailedConditionIgnoresThePressAndUsesNothing) {
    struct Case {
        const char* name;
        int hp, held, count, menu, event, casting;
    };
    const Case cases[] = {
        {"full health", 100, 1, 3, 0, 0, 0}, {"not yet given", 50, 0, 3, 0, 0, 0},
        {"none left", 50, 1, 0, 0, 0, 0},    {"menu open", 50, 1, 3, 1, 0, 0},
        {"event running", 50, 1, 3, 0, 1, 0}, {"casting", 50, 1, 3, 0, 0, 1},
    };
    // The fixture is not reset between cases, so each case sets every condition itself. Since no
    // case drinks, the drink sound never turns on.
    for (const Case& c : cases) {
        player.hp = c.hp;
        potion.held = c.held;
        potion.count = c.count;
        MenuOpen = c.menu;
        EventRunning = c.event;
        PlayerCasting = c.casting;
        PressG();
        EXPECT_EQ(player.hp, c.hp) << c.name;
        EXPECT_EQ(potion.count, c.count) << c.name;
        EXPECT_EQ(player.sounds[kDrinkSound].active, 0) << c.name;
    }
}

}  // namespace
