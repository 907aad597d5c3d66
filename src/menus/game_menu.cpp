/*
 * Runs the in-game menu each frame from a table with one row per page: box sizes, entry font, key
 * hints and the page function. GameMenuStep lets MenuToggle update the open pages and MenuOpen,
 * then lays out the first open page's boxes, fills them, draws the footer, outlines the boxes,
 * runs the page function, and finally draws the heading, the entries, the cursor movement and the
 * highlight. LayoutGameMenu, DrawMenuFooter and GameMenuStep all choose the page through
 * LaidOutPage.
 */
#include "menus/game_menu.h"

#include "frame/mode_flags.h"
#include "menus/menu_drawing.h"
#include "menus/menu_pages.h"
#include "menus/save_pages.h"
#include "menus/status_panels.h"
#include "platform/key_codes.h"

namespace {

constexpr int kHeadingFont = 11;
constexpr int kHintFont = 6;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kBoxesWidth = 630;  // the two boxes and their gap are centred on this width
constexpr int kBoxGap = 10;

// 決定(Space)　メニューを閉じる(Tab)
constexpr const char* kConfirmOrClose =
    "\x8C\x88\x92\xE8(Space)\x81@\x83\x81\x83j\x83\x85\x81[\x82\xF0\x95\xC2\x82\xB6\x82\xE9(Tab)";
// ホットキーに登録(A,S,D,F)　登録解除(Q)
constexpr const char* kBindOrUnbind =
    "\x83z\x83" "b\x83g\x83L\x81[\x82\xC9\x93o\x98^(A,S,D,F)\x81@\x93o\x98^\x89\xF0\x8F\x9C(Q)";
// メニューを閉じる(Tab)
constexpr const char* kCloseOnly = "\x83\x81\x83j\x83\x85\x81[\x82\xF0\x95\xC2\x82\xB6\x82\xE9(Tab)";

// A page: its table row (box sizes, entry font, key hints) and its page function.
struct MenuPage {
    int leftWidth;
    int leftHeight;
    int rightWidth;
    int rightHeight;
    int entryFont;
    const char* hints;
    void (*run)(GameState& game);
};

// Rows are indexed by page number, so their order must match the page numbers used in
// MenuPageOpen.
const MenuPage kMenuPages[kMenuPageCount] = {
    {120, 130, 260, 230, 2, kConfirmOrClose,
     [](GameState& game) {
         MainPage(game.gameMenu, game.fonts, game.player, game.items, game.skills, game.saveSlots);
     }},
    {180, 170, 250, 240, 6, kBindOrUnbind,
     [](GameState& game) { SkillPage(game.gameMenu, game.fonts, game.skills); }},
    {160, 120, 250, 175, 6, kCloseOnly,
     [](GameState& game) { ItemPage(game.gameMenu, game.fonts, game.items); }},
    {110, 165, 260, 205, 6, kConfirmOrClose,
     [](GameState& game) {
         LoadPage(game.fonts, game.gameMenu, game.player, game.items, game.skills, game.saveSlots, kInGameLoad);
     }},
    {110, 165, 260, 205, 6, kConfirmOrClose, [](GameState& game) { SavePage(game); }},
};

int LaidOutPage() {
    // With no page open, the main page's table row is still used instead of indexing the table
    // with -1.
    const int page = FirstOpenMenuPage();
    return page < 0 ? kMainPage : page;
}

}  // namespace

void MenuToggle() {
    if (KeyPressed(kKeyTab) || KeyPressed(kKeyEscape)) {
        if (MenuPageOpen[kMainPage] == 1) {
            MenuPageOpen[kMainPage] = 0;
        } else {
            bool closed = false;
            // One press closes every open page other than the main one; the main page opens only
            // when none was open.
            for (int page = 1; page < kMenuPageCount; ++page) {
                if (MenuPageOpen[page] == 1) {
                    MenuPageOpen[page] = 0;
                    closed = true;
                }
            }
            if (!closed) MenuPageOpen[kMainPage] = 1;
        }
    }
    // MenuOpen is recomputed on every call, even without a key press, so it follows any change to
    // MenuPageOpen.
    MenuOpen = FirstOpenMenuPage() >= 0 ? 1 : 0;
    if (MenuOpen == 0) ForgetSaveFailure();
}

void LayoutGameMenu(MenuState& menu) {
    const MenuPage& page = kMenuPages[LaidOutPage()];
    MenuBoxes boxes{};
    boxes.leftWidth = page.leftWidth;
    boxes.leftHeight = page.leftHeight;
    boxes.rightWidth = page.rightWidth;
    boxes.rightHeight = page.rightHeight;
    const int tallest = page.leftHeight > page.rightHeight ? page.leftHeight : page.rightHeight;
    // Example for the main page: (630 - 120 - 260) / 2 = 125 for the left box and 125 + 120 + 10 =
    // 255 for the right; the taller box, 230, gives y = (480 - 230) / 2 = 125.
    boxes.leftX = (kBoxesWidth - page.leftWidth - page.rightWidth) / 2;
    boxes.leftY = (kScreenHeight - tallest) / 2;
    boxes.rightX = boxes.leftX + page.leftWidth + kBoxGap;
    boxes.rightY = boxes.leftY;
    SetMenuBoxes(menu, boxes);
}

void DrawMenuFooter(const FontSlot (&fonts)[kFontCount]) {
    const FontSlot& font = fonts[kHintFont];
    SetBlendMode(kBlendAlpha, kBoxFillAlpha);
    DrawRect(0, 425 - font.size, kScreenWidth, 455, MenuBlack(), 1);
    SetBlendMode(kBlendNone, 0);
    const char* failure = SaveFailureLine();
    const char* text = failure != nullptr ? failure : kMenuPages[LaidOutPage()].hints;
    // The text is centred by its measured width; with a missing font, TextWidth gives 0 and the
    // text starts at x 320.
    DrawText((kScreenWidth - TextWidth(text, font)) / 2, 440 - font.size, text, MenuWhite(), font.handle,
             MenuBlack());
}

void GameMenuStep(GameState& game) {
    if (EventRunning == 1) return;
    MenuToggle();
    if (MenuOpen == 0) return;
    MenuState& menu = game.gameMenu;
    LayoutGameMenu(menu);
    FillMenuBoxes(menu);
    DrawMenuFooter(game.fonts);
    OutlineMenuBoxes(menu);
    const int pageNumber = LaidOutPage();
    const MenuPage& page = kMenuPages[pageNumber];
    menu.currentPage = pageNumber;
    // The page function runs after the boxes are filled and outlined and before the heading and
    // entries, so whatever it draws lies over the boxes, and the drawing after it reads the menu
    // as the function left it.
    page.run(game);
    const FontSlot& heading = game.fonts[kHeadingFont];
    DrawText(menu.leftX, menu.leftY - heading.size, menu.title, MenuWhite(), heading.handle, MenuBlack());
    // With no entries the cursor is neither moved nor highlighted.
    if (menu.entryCount > 0) {
        const FontSlot& entryFont = game.fonts[page.entryFont];
        DrawMenuEntries(menu, entryFont);
        MoveMenuCursor(menu);
        DrawMenuHighlight(menu, entryFont);
    }
}

void DrawPlayingPanels(const GameState& game) {
    if (MenuOpen == 1 || EventRunning == 1) return;
    const PanelValues live = LivePanelValues(game.player, game.items);
    StatusPanel(live, game.player, game.fonts, 10, 10, 0);
    HotKeyPanel(game.fonts, live, game.items[kPotion], game.skills, 10, 88);
}
