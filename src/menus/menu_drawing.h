// What every menu page shares: its two boxes, its list of entries with the
// highlighted cursor, and the cursor's movement with Up and Down.
#pragma once

#include "menus/menu_state.h"
#include "platform/kit.h"
#include "screen/fonts.h"

constexpr int kMenuPad = 20;         // every layout's inner margins
constexpr int kHighlightAlpha = 100;  // the cursor's white box over or under its entry
constexpr int kBoxFillAlpha = 200;    // box and band fills

// Box sizes and corners, with the margins of every layout.
struct MenuBoxes {
    int leftWidth;
    int leftHeight;
    int leftX;
    int leftY;
    int rightWidth;
    int rightHeight;
    int rightX;
    int rightY;
};
void SetMenuBoxes(MenuState& menu, const MenuBoxes& boxes);

void FillMenuBoxes(const MenuState& menu);      // black at alpha 200
void OutlineMenuBoxes(const MenuState& menu);   // white outlines

// The cursor of the current page moves with Up (else Down) and wraps both ways
// over entryCount.
void MoveMenuCursor(MenuState& menu);

// Entry i at (leftX + leftPadX, leftY + leftPadY + i x pitch), white.
void DrawMenuEntries(const MenuState& menu, const FontSlot& font);

// The white highlight (alpha 100) over the width of the cursor's entry.
void DrawMenuHighlight(const MenuState& menu, const FontSlot& font);

// A page function's first step: the cursor of the page as an index into its
// list, brought back to 0 if the list has shrunk below it.
int ClampedMenuCursor(MenuState& menu);

// Sets a page's heading or entry i (texts too long are cut at a whole character).
void SetMenuTitle(MenuState& menu, const char* title);
void SetMenuEntry(MenuState& menu, int index, const char* text);

// The width of a text in a font, 0 for a font that is not there.
int TextWidth(const char* text, const FontSlot& font);

inline KitColor MenuWhite() { return MakeColor(255, 255, 255); }
inline KitColor MenuBlack() { return MakeColor(0, 0, 0); }
