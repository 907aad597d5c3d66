/*
 * Carries out the cask's requests: HandleGimmickRequest reads the request code from the cask's
 * gimmick state, serves it with the items, player, menu and save slots passed in, and resets the
 * code to kCaskNoRequest once served. OpenSavePageFromCask opens the save page through the shared
 * menu flags.
 */
#include "frame/gimmick_request.h"

#include "audio/sound_request.h"
#include "frame/mode_flags.h"
#include "saves/save_game.h"

namespace {

constexpr int kSoundDrink = 21;   // "data/se/drink.ogg"
constexpr int kSoundBottle = 22;  // "data/se/bottle.ogg"
constexpr int kBottleFrames = 60;
constexpr int kDrinkFrames = 50;

}  // namespace

void OpenSavePageFromCask(MenuState& gameMenu, SaveSlot (&saveSlots)[kSaveSlotCount]) {
    gameMenu.cursors[kSavePage] = ReadSaveSlots(saveSlots);
    MenuPageOpen[kSavePage] = 1;
    MenuOpen = 1;
}

void HandleGimmickRequest(Player& player, Item (&items)[kItemCount], GimmickStateTable& states, MenuState& gameMenu,
                          SaveSlot (&saveSlots)[kSaveSlotCount]) {
    if (MenuOpen == 1) return;
    // A reference, so setting kCaskNoRequest below clears the code in the cask's state itself.
    int& request = states[kGimmickCask].result;
    switch (request) {
        case kCaskRefillPotion:
            items[kPotion].count = items[kPotion].maxCount;
            request = kCaskNoRequest;
            RequestSoundOnce(player.sounds, kSoundBottle, kSoundModeOnceCut, kBottleFrames);
            break;
        case kCaskRestoreHealth:
            player.hp = player.maxHp;
            request = kCaskNoRequest;
            RequestSoundOnce(player.sounds, kSoundDrink, kSoundModeOnceCut, kDrinkFrames);
            break;
        case kCaskOpenSavePage:
            // Returning before the clear keeps the code, so the save page opens on a later update
            // once the event has ended.
            if (EventRunning == 1) return;
            OpenSavePageFromCask(gameMenu, saveSlots);
            request = kCaskNoRequest;
            break;
        default:
            break;
    }
}
