// The twelve fonts of the game, created once at start-up.
#pragma once

struct FontSlot {
    int size;       // character size in pixels; menus also use it as a highlight box height
    int pitch;      // distance from one stacked text row to the next
    int thickness;  // stroke weight
    int handle;     // the kit's font handle, or -1
};

constexpr int kFontCount = 12;

// Fills slot n (0..11) from the font table and creates its handle; a face that
// cannot be created leaves the handle at -1 and text in it does not appear.
void CreateGameFont(int n, FontSlot& slot);
