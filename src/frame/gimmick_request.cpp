#include "frame/gimmick_request.h"

#include "audio/sound_request.h"
#include "frame/mode_flags.h"
#include "menus/menu_state.h"

namespace {

constexpr int kSoundDrink = 21;   // "data/se/drink.ogg"
constexpr int kSoundBottle = 22;  // "data/se/bottle.ogg"
constexpr int kBottleFrames = 60;
constexpr int kDrinkFrames = 50;

}  // namespace

void OpenSavePageFromCask() {
    // The save slots are read here for the page's summaries once save files exist.
    MenuPageOpen[kSavePage] = 1;
    MenuOpen = 1;
}

void HandleGimmickRequest(Player& player, Item (&items)[kItemCount], GimmickStateTable& states) {
    if (MenuOpen == 1) return;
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
            if (EventRunning == 1) return;
            OpenSavePageFromCask();
            request = kCaskNoRequest;
            break;
        default:
            break;
    }
}
