/*
 * Stores a MenuState's box geometry, title and entries and draws them: SetMenuBoxes records the
 * layout, FillMenuBoxes and OutlineMenuBoxes draw the boxes, and DrawMenuEntries and
 * DrawMenuHighlight place the entries and the cursor bar at the same row pitch. Each page keeps
 * its own cursor in cursors, indexed by currentPage, which MoveMenuCursor and DrawMenuHighlight
 * both check against the page count. Texts are copied with CopyWhole, so a cut never splits a
 * Shift_JIS double-byte character.
 */
#include "menus/menu_drawing.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/shift_jis.h"

#include <cstring>

namespace {

// Copies text into a buffer of size bytes without splitting a double-byte
// character at the cut.
void CopyWhole(char* target, int size, const char* text) {
    int length = 0;
    while (text[length] != '\0') {
        // A lead byte counts as two bytes only when a trail byte follows it. The >= keeps one byte
        // for the terminator. Example: size 4 and "ab" followed by a two-byte character: after
        // "ab" the length is 2, and 2 + 2 >= 4 stops the loop, so only "ab" is kept.
        const int step = IsShiftJisLeadByte(static_cast<unsigned char>(text[length])) && text[length + 1] != '\0' ? 2 : 1;
        if (length + step >= size) break;
        length += step;
    }
    std::memcpy(target, text, static_cast<std::size_t>(length));
    target[length] = '\0';
}

}  // namespace

void SetMenuBoxes(MenuState& menu, const MenuBoxes& boxes) {
    menu.leftWidth = boxes.leftWidth;
    menu.leftHeight = boxes.leftHeight;
    menu.leftX = boxes.leftX;
    menu.leftY = boxes.leftY;
    menu.rightWidth = boxes.rightWidth;
    menu.rightHeight = boxes.rightHeight;
    menu.rightX = boxes.rightX;
    menu.rightY = boxes.rightY;
    menu.leftPadX = kMenuPad;
    menu.leftPadY = kMenuPad;
    menu.rightPadX = kMenuPad;
    menu.rightPadY = kMenuPad;
}

void FillMenuBoxes(const MenuState& menu) {
    SetBlendMode(kBlendAlpha, kBoxFillAlpha);
    DrawRect(menu.leftX, menu.leftY, menu.leftX + menu.leftWidth, menu.leftY + menu.leftHeight, MenuBlack(), 1);
    DrawRect(menu.rightX, menu.rightY, menu.rightX + menu.rightWidth, menu.rightY + menu.rightHeight, MenuBlack(), 1);
    SetBlendMode(kBlendNone, 0);
}

void OutlineMenuBoxes(const MenuState& menu) {
    DrawRect(menu.leftX, menu.leftY, menu.leftX + menu.leftWidth, menu.leftY + menu.leftHeight, MenuWhite(), 0);
    DrawRect(menu.rightX, menu.rightY, menu.rightX + menu.rightWidth, menu.rightY + menu.rightHeight, MenuWhite(), 0);
}

void MoveMenuCursor(MenuState& menu) {
    if (menu.currentPage < 0 || menu.currentPage >= kMenuPageCount) return;
    int& cursor = menu.cursors[menu.currentPage];
    if (KeyPressed(kKeyUp)) {
        --cursor;
    } else if (KeyPressed(kKeyDown)) {
        ++cursor;
    }
    // Wrapping: Down from the last entry goes to 0, and Up from 0 goes to entryCount - 1.
    if (cursor >= menu.entryCount) cursor = 0;
    if (cursor < 0) cursor = menu.entryCount - 1;
}

void DrawMenuEntries(const MenuState& menu, const FontSlot& font) {
    // Entries past the fixed table are counted in entryCount but are not drawn.
    const int count = menu.entryCount < kMenuEntryCount ? menu.entryCount : kMenuEntryCount;
    for (int i = 0; i < count; ++i) {
        DrawText(menu.leftX + menu.leftPadX, menu.leftY + menu.leftPadY + i * font.pitch, menu.entries[i],
                 MenuWhite(), font.handle, MenuBlack());
    }
}

void DrawMenuHighlight(const MenuState& menu, const FontSlot& font) {
    if (menu.currentPage < 0 || menu.currentPage >= kMenuPageCount) return;
    const int cursor = menu.cursors[menu.currentPage];
    // The cursor is checked against both entryCount and the table size, so no index past either
    // one is read.
    if (cursor < 0 || cursor >= menu.entryCount || cursor >= kMenuEntryCount) return;
    const int x = menu.leftX + menu.leftPadX;
    const int y = menu.leftY + menu.leftPadY + cursor * font.pitch;
    SetBlendMode(kBlendAlpha, kHighlightAlpha);
    DrawRect(x, y, x + TextWidth(menu.entries[cursor], font), y + font.size, MenuWhite(), 1);
    SetBlendMode(kBlendNone, 0);
}

int ClampedMenuCursor(MenuState& menu) {
    int& cursor = menu.cursors[menu.currentPage];
    // Unlike MoveMenuCursor, this function sets an out-of-range cursor to 0 instead of wrapping
    // it.
    if (cursor >= menu.entryCount || cursor < 0) cursor = 0;
    return cursor;
}

void SetMenuTitle(MenuState& menu, const char* title) { CopyWhole(menu.title, kMenuTitleSize, title); }

void SetMenuEntry(MenuState& menu, int index, const char* text) {
    if (index < 0 || index >= kMenuEntryCount) return;
    CopyWhole(menu.entries[index], kMenuEntrySize, text);
}

int TextWidth(const char* text, const FontSlot& font) {
    const int width = MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
    return width > 0 ? width : 0;
}
