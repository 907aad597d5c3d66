/*
 * Builds and serves the three carried items. A static table, indexed by item id, holds each item's
 * start values; SetUpItem copies one row into an Item but keeps the images that LoadItemImages
 * loaded once at start-up. UsePotionKey turns a G press into one potion drink. The drink heals the
 * player, takes one from the count and requests the drink sound.
 */
#include "combat/items.h"

#include "combat/player.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <cstring>

namespace {

// One row of start values, copied field by field into an Item by SetUpItem.
struct ItemEntry {
    const char* name;
    const char* description;
    int consumable;
    int count;
    int maxCount;
    int heal;
};

// Rows follow the ids kPotion, kCandle and kTipsBook.
const ItemEntry kItemEntries[kItemCount] = {
    {"\x83\x8D\x81\x5B\x83\x59\x8E\xF0",  // ローズ酒
     // 飲むと体力が４０回復。Ｇキーで使用する。
     "\x88\xF9\x82\xDE\x82\xC6\x91\xCC\x97\xCD\x82\xAA\x82\x53\x82\x4F\x89\xF1\x95\x9C\x81\x42\x82\x66\x83\x4C"
     "\x81\x5B\x82\xC5\x8E\x67\x97\x70\x82\xB7\x82\xE9\x81\x42",
     1, 3, 3, 40},
    {"\x83\x4C\x83\x83\x83\x93\x83\x68\x83\x8B",  // キャンドル
     // キャンドル。ロウソクともいう。
     "\x83\x4C\x83\x83\x83\x93\x83\x68\x83\x8B\x81\x42\x83\x8D\x83\x45\x83\x5C\x83\x4E\x82\xC6\x82\xE0\x82\xA2"
     "\x82\xA4\x81\x42",
     0, 0, 1, 0},
    {"\x90\xED\x93\xAC\x82\xCC\x93\xA4\x92\x6D\x8E\xAF",  // 戦闘の豆知識
     // その一、斜め移動の方がちょっとはやい。その二、止まっている方がMP回復がはやい。
     "\x82\xBB\x82\xCC\x88\xEA\x81\x41\x8E\xCE\x82\xDF\x88\xDA\x93\xAE\x82\xCC\x95\xFB\x82\xAA\x82\xBF\x82\xE5"
     "\x82\xC1\x82\xC6\x82\xCD\x82\xE2\x82\xA2\x81\x42\x82\xBB\x82\xCC\x93\xF1\x81\x41\x8E\x7E\x82\xDC\x82\xC1"
     "\x82\xC4\x82\xA2\x82\xE9\x95\xFB\x82\xAAMP\x89\xF1\x95\x9C\x82\xAA\x82\xCD\x82\xE2\x82\xA2\x81\x42",
     0, 0, 1, 0},
};

constexpr int kDrinkLength = 50;

// Copies at most size - 1 bytes. The last byte is written by hand because strncpy leaves no
// terminator when the text fills the space.
void CopyText(char* target, int size, const char* text) {
    std::strncpy(target, text, static_cast<std::size_t>(size) - 1);
    target[size - 1] = '\0';
}

}  // namespace

void SetUpItem(int id, Item& item) {
    // An id outside the table leaves the item untouched.
    if (id < 0 || id >= kItemCount) return;
    const ItemEntry& entry = kItemEntries[id];
    const int images[2] = {item.images[0], item.images[1]};
    // Value-initialising zeroes every other field before the row is copied in.
    item = Item{};
    item.images[0] = images[0];
    item.images[1] = images[1];
    CopyText(item.name, kItemNameSize, entry.name);
    CopyText(item.description, kItemDescriptionSize, entry.description);
    item.id = id;
    item.consumable = entry.consumable;
    item.count = entry.count;
    item.maxCount = entry.maxCount;
    item.heal = entry.heal;
    item.held = 0;
}

void LoadItemImages(Item (&items)[kItemCount]) {
    items[kPotion].images[0] = LoadImage("data/graph/item_bottle_e.png");
    items[kPotion].images[1] = LoadImage("data/graph/item_bottle_f.png");
    // The potion pictures were loaded under whatever key was set before; from here each load gets
    // the key set just before it.
    SetColorKey(255, 255, 255);
    items[kCandle].images[0] = LoadImage("data/graph/item_candle.png");
    items[kCandle].images[1] = 0;
    SetColorKey(255, 255, 255);
    // The book bitmap is loaded under its own key. White is restored afterwards so later loads are
    // keyed on white.
    SetColorKey(50, 201, 196);
    items[kTipsBook].images[0] = LoadImage("data/graph/item_book.bmp");
    items[kTipsBook].images[1] = 0;
    SetColorKey(255, 255, 255);
    // Decoded ahead, so that the first panel or item page does not wait for them.
    for (const Item& item : items) {
        for (const int image : item.images) {
            // Skips the 0 that marks an item with one picture.
            if (image > 0) PrepareImage(image);
        }
    }
}

void UsePotionKey(Player& player, Item& potion) {
    if (!KeyPressed(kKeyG)) return;
    if (MenuOpen == 1 || EventRunning == 1 || PlayerCasting == 1) return;
    // The health may pass maxHp here; RegeneratePlayer clamps it later in the same UpdatePlayer
    // call.
    if (potion.held == 0 || potion.count <= 0 || player.hp >= player.maxHp) return;
    player.hp += potion.heal;
    potion.count -= 1;
    SoundRequest& drink = player.sounds[kDrinkSound];
    // A drink sound already under way is not restarted.
    if (drink.active != 1) {
        drink.mode = kSoundModeOnceCut;
        drink.length = kDrinkLength;
        drink.countdown = kDrinkLength;
        drink.active = 1;
    }
}
