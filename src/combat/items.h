// The three items the player carries (the potion, the candle, the book of combat
// tips) and the potion key.
#pragma once

struct Player;

constexpr int kItemCount = 3;
constexpr int kItemNameSize = 20;
constexpr int kItemDescriptionSize = 400;
constexpr int kPotion = 0;
constexpr int kCandle = 1;
constexpr int kTipsBook = 2;
constexpr int kDrinkSound = 21;  // "data/se/drink.ogg"

struct Item {
    int images[2];  // the potion: empty bottle, full bottle; the others: one picture and 0
    char name[kItemNameSize];
    char description[kItemDescriptionSize];
    int id;
    int consumable;  // 1 for the potion
    int count;
    int maxCount;
    int heal;        // health one drink restores
    int held;        // the potion: 1 once the player has been given it
};

// The start values of item id; the images are left as they are (LoadItemImages),
// so a long run of resets does not load them again and again.
void SetUpItem(int id, Item& item);

// Start-up only: the item pictures.
void LoadItemImages(Item (&items)[kItemCount]);

// A press of G with no menu, event or cast drinks one potion when the player
// holds one and is not at full health.
void UsePotionKey(Player& player, Item& potion);
