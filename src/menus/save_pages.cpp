/*
 * Runs the load and save pages, which both list the five save slots and summarise the one under
 * the clamped cursor. Loading sets ResetRequest, LoadPending and LoadSlot instead of loading at
 * once. Saving goes through CaptureSaveSlot, and a failure starts a countdown in
 * SaveFailureFramesLeft, which SaveFailureLine reads and ForgetSaveFailure clears. The summary
 * reads a slot's raw values through the save_layout offsets into PanelValues and draws them with
 * the same panels as the live status.
 */
#include "menus/save_pages.h"

#include "frame/mode_flags.h"
#include "menus/menu_drawing.h"
#include "menus/save_room_names.h"
#include "menus/status_panels.h"
#include "platform/key_codes.h"
#include "saves/save_game.h"

#include <cstdio>

namespace {

constexpr int kListFont = 6;  // the slot list, the room name, "NEW", "NO DATA"
constexpr int kHotKeyRowGap = 104;  // from the status panel's top to the hot keys
constexpr const char* kFailureText =
    "\x83Z\x81[\x83u\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD\x81" "B";  // セーブできませんでした。

// Frames left in which the save-failure line is shown; 0 means the line is not shown.
int SaveFailureFramesLeft = 0;

bool ConfirmPressed() { return KeyPressed(kKeySpace) || KeyPressed(kKeyEnter); }

// "データ1" .. "データ5" as the five entries.
void ListSlots(MenuState& menu, const char* title) {
    SetMenuTitle(menu, title);
    menu.entryCount = kSaveSlotCount;
    for (int n = 0; n < kSaveSlotCount; ++n) {
        char entry[kMenuEntrySize];
        // Slot numbers shown to the player start at 1, while the indices start at 0.
        std::snprintf(entry, sizeof entry, "\x83" "f\x81[\x83^%d", n + 1);
        SetMenuEntry(menu, n, entry);
    }
}

PanelValues SavedPanelValues(const SaveSlot& slot) {
    namespace at = save_layout;
    PanelValues values{};
    values.hp = slot.values[at::kHp];
    values.mp = slot.values[at::kMp];
    values.character = slot.values[at::kCharacter];
    // Key 0 is copied as well, so the saved hot-key table lines up index for index with the live
    // one.
    for (int key = 0; key <= kHotKeyCount; ++key) values.hotKeySkill[key] = slot.values[at::kHotKeySkill + key];
    values.potionHeld = slot.values[at::kPotionHeld];
    values.potionCount = slot.values[at::kItemCount + kPotion];
    return values;
}

}  // namespace

void LoadPage(const FontSlot (&fonts)[kFontCount], MenuState& menu, const Player& player,
              const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
              const SaveSlot (&saveSlots)[kSaveSlotCount], int mode) {
    ListSlots(menu, "LOAD");
    const int slot = ClampedMenuCursor(menu);
    if (ConfirmPressed()) {
        if (!SaveSlotIsEmpty(saveSlots[slot])) {
            // These flags only request the load. The reset and the load of LoadSlot are left to
            // whatever reads the flags.
            ResetRequest = 1;
            LoadPending = 1;
            LoadSlot = slot;
            if (mode == kInGameLoad) {
                MenuPageOpen[kLoadPage] = 0;
            } else {
                GameMode = kGameModePlaying;
            }
        } else if (mode == kInGameLoad) {
            // In the menu, confirming an empty slot just closes the load page; on the title it
            // goes back to the title's main page.
            MenuPageOpen[kLoadPage] = 0;
        } else {
            menu.currentPage = kTitleMainPage;
        }
    }
    if (mode == kTitleLoad && (KeyPressed(kKeyTab) || KeyPressed(kKeyEscape))) menu.currentPage = kTitleMainPage;
    DrawSlotSummary(fonts, menu, player, items, skills, saveSlots[slot], slot);
}

void SavePage(GameState& game) {
    MenuState& menu = game.gameMenu;
    ListSlots(menu, "SAVE");
    const int slot = ClampedMenuCursor(menu);
    // The countdown runs before the confirm check, so a new failure sets the full 180 and shows
    // for that many frames from the next one.
    if (SaveFailureFramesLeft > 0) --SaveFailureFramesLeft;
    if (ConfirmPressed()) {
        if (CaptureSaveSlot(game, slot) == SaveResult::kSaved) {
            MenuPageOpen[kSavePage] = 0;
            // A successful save also clears any failure line still counting down.
            SaveFailureFramesLeft = 0;
        } else {
            SaveFailureFramesLeft = kSaveFailureFrames;
        }
    }
    DrawSlotSummary(game.fonts, menu, game.player, game.items, game.skills, game.saveSlots[slot], slot);
}

void DrawSlotSummary(const FontSlot (&fonts)[kFontCount], const MenuState& menu, const Player& player,
                     const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount], const SaveSlot& slot,
                     int slotIndex) {
    const FontSlot& font = fonts[kListFont];
    if (SaveSlotIsEmpty(slot)) {
        const char* noData = "NO DATA";
        // "NO DATA" is centred both ways in the right box, by its measured width and by the font
        // size.
        DrawText((menu.rightWidth - TextWidth(noData, font)) / 2 + menu.rightX,
                 (menu.rightHeight - font.size) / 2 + menu.rightY, noData, MenuWhite(), font.handle, MenuBlack());
        return;
    }
    const int x = menu.rightX + menu.rightPadX;
    const int y = menu.rightY + menu.rightPadY;
    const char* room = SaveRoomName(slot.values[save_layout::kMapId]);
    DrawText(x, y, room, MenuWhite(), font.handle, MenuBlack());
    if (slotIndex == LastSavedSlot) {
        // "NEW" follows the room name 10 pixels to its right, on the slot index that equals
        // LastSavedSlot.
        DrawText(x + TextWidth(room, font) + 10, y, "NEW", MakeColor(255, 0, 100), font.handle, MenuBlack());
    }
    const PanelValues saved = SavedPanelValues(slot);
    const int statusY = y + font.pitch;
    StatusPanel(saved, player, fonts, x, statusY, 1);
    // The hot keys start 104 pixels below the status panel's top.
    HotKeyPanel(fonts, saved, items[kPotion], skills, x, statusY + kHotKeyRowGap);
}

const char* SaveFailureLine() { return SaveFailureFramesLeft > 0 ? kFailureText : nullptr; }

void ForgetSaveFailure() { SaveFailureFramesLeft = 0; }
