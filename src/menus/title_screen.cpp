#include "menus/title_screen.h"

#include "frame/mode_flags.h"
#include "menus/menu_drawing.h"
#include "menus/save_pages.h"
#include "platform/key_codes.h"
#include "saves/save_game.h"

namespace {

constexpr int kWordFont = 3;  // the three words
constexpr int kListFont = 6;  // the load page's list
constexpr int kWordCount = 3;
constexpr int kNewGame = 0;
constexpr int kContinue = 1;
constexpr int kExit = 2;
constexpr int kWordColumnX = 380;  // where "Continue" starts; the others centre on it
constexpr int kWordTop = 260;
constexpr const char* kWords[kWordCount] = {"NewGame", "Continue", "Exit"};

// The load page's boxes, the same in every title frame.
constexpr MenuBoxes kTitleBoxes{110, 165, 130, 137, 260, 205, 250, 137};

bool ConfirmPressed() { return KeyPressed(kKeySpace) || KeyPressed(kKeyEnter); }

}  // namespace

void TitleMainPage(MenuState& titleMenu, const FontSlot (&fonts)[kFontCount], SaveSlot (&saveSlots)[kSaveSlotCount]) {
    titleMenu.entryCount = kWordCount;
    for (int i = 0; i < kWordCount; ++i) SetMenuEntry(titleMenu, i, kWords[i]);
    const int chosen = titleMenu.cursors[kTitleMainPage];
    if (ConfirmPressed()) {
        if (chosen == kNewGame) {
            // The opening scene, waiting in every fresh game state, runs at once.
            GameMode = kGameModePlaying;
        } else if (chosen == kContinue) {
            // The load page's five entries count from now on, so that its cursor,
            // set next, survives this frame's wrap.
            titleMenu.currentPage = kTitleLoadPage;
            titleMenu.entryCount = kSaveSlotCount;
            titleMenu.cursors[kTitleLoadPage] = ReadSaveSlots(saveSlots);
        } else if (chosen == kExit) {
            GameMode = kGameModeQuit;
        }
    }
    const FontSlot& font = fonts[kWordFont];
    const int columnWidth = TextWidth(kWords[kContinue], font);
    int xs[kWordCount];
    int widths[kWordCount];
    for (int i = 0; i < kWordCount; ++i) {
        widths[i] = TextWidth(kWords[i], font);
        xs[i] = kWordColumnX + (columnWidth - widths[i]) / 2;
    }
    const auto rowY = [&font](int i) { return kWordTop + (font.size - font.pitch) / 2 + i * font.pitch; };
    // The highlight lies under the words here.
    if (chosen >= 0 && chosen < kWordCount) {
        SetBlendMode(kBlendAlpha, kHighlightAlpha);
        DrawRect(xs[chosen], rowY(chosen), xs[chosen] + widths[chosen], rowY(chosen) + font.size, MenuWhite(), 1);
        SetBlendMode(kBlendNone, 0);
    }
    for (int i = 0; i < kWordCount; ++i) DrawText(xs[i], rowY(i), kWords[i], MenuWhite(), font.handle, MenuBlack());
}

void TitleStep(const FontSlot (&fonts)[kFontCount], MenuState& titleMenu, Player& player,
               const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
               SaveSlot (&saveSlots)[kSaveSlotCount]) {
    SetMenuBoxes(titleMenu, kTitleBoxes);
    if (titleMenu.currentPage == kTitleLoadPage) {
        LoadPage(fonts, titleMenu, player, items, skills, saveSlots, kTitleLoad);
    } else {
        TitleMainPage(titleMenu, fonts, saveSlots);
    }
    MoveMenuCursor(titleMenu);
    if (titleMenu.currentPage != kTitleLoadPage) return;
    const FontSlot& font = fonts[kListFont];
    DrawMenuEntries(titleMenu, font);
    DrawMenuHighlight(titleMenu, font);
    OutlineMenuBoxes(titleMenu);
}
