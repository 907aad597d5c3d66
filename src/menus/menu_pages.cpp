/*
 * Builds the in-game menu's main, skill and item pages. Each call sets the heading, the entries
 * and entryCount in the MenuState, reads this frame's keys, and draws the right box for the entry
 * under the clamped cursor. The main page switches pages through the MenuPageOpen flags, and the
 * skill page edits the shared HotKeySkill and SkillHotKey tables. The caller draws the list and
 * moves the cursor, so a page has to fill its entries before that happens.
 */
#include "menus/menu_pages.h"

#include "frame/mode_flags.h"
#include "menus/menu_drawing.h"
#include "menus/status_panels.h"
#include "menus/wrap_text.h"
#include "platform/key_codes.h"
#include "saves/save_game.h"

#include <cstdio>

namespace {

constexpr int kLabelFont = 1;       // "Status", "HotKey"
constexpr int kSkillNameFont = 7;
constexpr int kPowerFont = 5;
constexpr int kDescriptionFont = 9;
constexpr int kItemNameFont = 6;
constexpr int kIconSize = 74;        // a skill icon, centred in the right box
constexpr int kItemPictureSize = 32;
constexpr int kMainEntryCount = 3;

bool ConfirmPressed() { return KeyPressed(kKeySpace) || KeyPressed(kKeyEnter); }

KitColor Gold() { return MakeColor(255, 204, 51); }

}  // namespace

void MainPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Player& player,
              const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
              SaveSlot (&saveSlots)[kSaveSlotCount]) {
    SetMenuTitle(menu, "MENU");
    menu.entryCount = kMainEntryCount;
    SetMenuEntry(menu, 0, "Skill");
    SetMenuEntry(menu, 1, "Item");
    SetMenuEntry(menu, 2, "Load");
    if (ConfirmPressed()) {
        // The page index is one past the cursor: entry 0 "Skill" opens page 1, entry 1 "Item"
        // opens page 2 and entry 2 "Load" opens page 3.
        const int page = ClampedMenuCursor(menu) + 1;
        MenuPageOpen[page] = 1;
        MenuPageOpen[kMainPage] = 0;
        // ReadSaveSlots fills saveSlots and also returns the load page's starting slot, so the
        // slots are in place before that page draws its first summary.
        if (page == kLoadPage) menu.cursors[kLoadPage] = ReadSaveSlots(saveSlots);
    }
    const int x = menu.rightX + menu.rightPadX;
    const FontSlot& label = fonts[kLabelFont];
    const int labelY = menu.rightY + menu.rightPadY;
    DrawText(x, labelY, "Status", MenuWhite(), label.handle, MenuBlack());
    const PanelValues live = LivePanelValues(player, items);
    const int statusY = labelY + label.pitch;
    StatusPanel(live, player, fonts, x, statusY, 1);
    // The hot-key block starts 94 pixels plus the right box's vertical margin below the status
    // panel's top, which puts it below the panel's two lines and bars.
    const int hotKeyLabelY = statusY + menu.rightPadY + 94;
    DrawText(x, hotKeyLabelY, "HotKey", MenuWhite(), label.handle, MenuBlack());
    HotKeyPanel(fonts, live, items[kPotion], skills, x, hotKeyLabelY + label.pitch);
}

void SkillEntryText(const Skill& skill, char* text, int size) {
    static constexpr const char* kPrefixes[kHotKeyCount + 1] = {"", "[A]", "[S]", "[D]", "[F]"};
    const int key = skill.code >= 0 && skill.code <= kSkillCount ? SkillHotKey[skill.code] : 0;
    std::snprintf(text, static_cast<std::size_t>(size), "%s%s", key >= 0 && key <= kHotKeyCount ? kPrefixes[key] : "",
                  skill.name);
}

void SkillPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Skill (&skills)[kSkillCount]) {
    SetMenuTitle(menu, "SKILL");
    int listed[kSkillCount];  // the skill id at each list position
    int count = 0;
    for (int id = 0; id < kSkillCount; ++id) {
        // Unlearned skills are skipped, so a list position can differ from the skill id; listed
        // maps each position back to its id.
        if (skills[id].learned == 0) continue;
        SkillEntryText(skills[id], menu.entries[count], kMenuEntrySize);
        listed[count] = id;
        ++count;
    }
    menu.entryCount = count;
    if (count == 0) return;
    const Skill& skill = skills[listed[ClampedMenuCursor(menu)]];
    const int code = skill.code;
    // Only codes from 1 to kSkillCount can be bound or unbound; a skill with any other code is
    // listed and drawn but ignores the keys.
    if (code >= 1 && code <= kSkillCount) {
        // Q is checked first: it clears every hot key that holds this code and the skill's own
        // key, and the letter keys are not read in that frame.
        if (KeyPressed(kKeyQ)) {
            for (int key = 1; key <= kHotKeyCount; ++key) {
                if (HotKeySkill[key] == code) HotKeySkill[key] = 0;
            }
            SkillHotKey[code] = 0;
        } else {
            static constexpr int kBindKeys[kHotKeyCount + 1] = {0, kKeyA, kKeyS, kKeyD, kKeyF};
            for (int key = 1; key <= kHotKeyCount; ++key) {
                // The keys are tried in the order A, S, D, F, and the break makes only the first
                // pressed one bind in a frame.
                if (KeyPressed(kBindKeys[key])) {
                    BindHotKey(key, code);
                    break;
                }
            }
        }
    }
    // Centres the 74-pixel icon in the right box: with rightWidth 250 it sits 88 pixels in from
    // rightX.
    const int iconX = (menu.rightWidth - kIconSize) / 2 + menu.rightX;
    const int iconY = menu.rightY + menu.rightPadY;
    DrawImage(iconX, iconY, skill.icon, 1);
    DrawRect(iconX, iconY, iconX + kIconSize, iconY + kIconSize, MenuBlack(), 0);
    const int nameY = iconY + 89;
    WrapText(skill.name, fonts[kSkillNameFont], nameY, menu.rightX, menu.rightWidth, 20, 1, MenuWhite(), 0);
    // 威力：%d　消費MP：%d
    char power[64];
    std::snprintf(power, sizeof power, "\x88\xD0\x97\xCD\x81" "F%d\x81@\x8F\xC1\x94\xEFMP\x81" "F%d", skill.power,
                  skill.cost);
    // Each block starts 5 pixels below the previous block's font size, so the spacing follows the
    // fonts in use.
    const int powerY = nameY + fonts[kSkillNameFont].size + 5;
    WrapText(power, fonts[kPowerFont], powerY, menu.rightX, menu.rightWidth, 20, 1, Gold(), 0);
    WrapText(skill.description, fonts[kDescriptionFont], powerY + fonts[kPowerFont].size + 5, menu.rightX,
             menu.rightWidth, 12, 5, MenuWhite(), 0);
}

void ItemPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Item (&items)[kItemCount]) {
    SetMenuTitle(menu, "ITEM");
    int listed[kItemCount];  // the item id at each list position
    int count = 0;
    for (int id = 0; id < kItemCount; ++id) {
        const Item& item = items[id];
        // A non-consumable item is listed while its count is above zero; a consumable one is
        // listed while its held flag is set.
        const bool carried = item.consumable == 0 ? item.count > 0 : item.held != 0;
        if (!carried) continue;
        SetMenuEntry(menu, count, item.name);
        listed[count] = id;
        ++count;
    }
    menu.entryCount = count;
    if (count == 0) return;
    const Item& item = items[listed[ClampedMenuCursor(menu)]];
    const int top = menu.rightY + menu.rightPadY;
    const FontSlot& nameFont = fonts[kItemNameFont];
    // The name is centred vertically against the 32-pixel picture, so font size 16 puts it 8
    // pixels below top. The x that WrapText returns becomes the picture's right edge.
    const int nameX = WrapText(item.name, nameFont, (kItemPictureSize - nameFont.size) / 2 + top, menu.rightX,
                               menu.rightWidth, 50, 1, MenuWhite(), kItemPictureSize);
    const int pictureX = nameX - kItemPictureSize;
    // The potion is drawn through ItemIcon with its count and without the "G" mark; any other item
    // stretches its first image into the same 32-pixel square.
    if (item.id == kPotion) {
        ItemIcon(pictureX, top, item, item.count, fonts, 0);
    } else {
        DrawImageStretched(pictureX, top, nameX, top + kItemPictureSize, item.images[0], 1);
    }
    WrapText(item.description, fonts[kDescriptionFont], top + 47, menu.rightX, menu.rightWidth, 12, 5, MenuWhite(), 0);
}
