// Centred rows of text for the menus' detail boxes: a description broken into
// rows of a fixed number of full-width characters, each row centred in a box.
#pragma once

#include "platform/kit.h"
#include "screen/fonts.h"

constexpr int kWrapRowCount = 10;   // at most this many rows
constexpr int kWrapRowBytes = 500;  // bytes a row can hold

// The rows a text breaks into: "@" ends a row; a row is full at
// 2 x charsPerRow bytes, except that a following "、" or "。" stays on it; a
// double-byte character is never split. Past the first row a character that
// would bring (row length + 2) x row index to charsPerRow x maxRows ends the
// text. Returns the number of rows used (at least 1).
struct WrappedRows {
    char rows[kWrapRowCount][kWrapRowBytes];
    int count;
};
void BreakIntoRows(const char* text, int charsPerRow, int maxRows, WrappedRows& wrapped);

// Draws text broken into rows, each centred on the box from x to x + width
// after offset pixels kept free at its left (for a picture beside a one-row
// name); row i stands at y + i x (font size + 3). Returns the left x of the
// widest row (the first of equals), 0 when every row is empty.
int WrapText(const char* text, const FontSlot& font, int y, int x, int width, int charsPerRow, int maxRows,
             KitColor colour, int offset);
