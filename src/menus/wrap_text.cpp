/*
 * Breaks Shift-JIS text into rows and draws each row centred. BreakIntoRows walks the text once,
 * copying bytes into the current row and moving to the next one on "@" or once the row holds 2 x
 * charsPerRow bytes. WrapText calls it, then measures each row in the given font, draws it centred
 * in the box, and remembers where the widest row begins.
 */
#include "menus/wrap_text.h"

#include "platform/shift_jis.h"

namespace {

// "、" and "。": they may stand past the row's width rather than start a row.
bool IsCommaOrFullStop(const char* text) {
    return static_cast<unsigned char>(text[0]) == 0x81 &&
           (static_cast<unsigned char>(text[1]) == 0x41 || static_cast<unsigned char>(text[1]) == 0x42);
}

}  // namespace

void BreakIntoRows(const char* text, int charsPerRow, int maxRows, WrappedRows& wrapped) {
    // Every row is emptied first, so rows the text never reaches read as empty strings.
    for (auto& row : wrapped.rows) row[0] = '\0';
    if (maxRows > kWrapRowCount) maxRows = kWrapRowCount;
    int row = 0;
    int length = 0;
    const char* at = text;
    while (at != nullptr && *at != '\0' && row < maxRows) {
        char* target = wrapped.rows[row];
        if (*at == '@') {
            ++row;
            length = 0;
            ++at;
        } else if (IsShiftJisLeadByte(static_cast<unsigned char>(*at))) {
            if ((length + 2) * row >= charsPerRow * maxRows || at[1] == '\0') break;
            // Bytes that would overflow the row buffer are counted but not stored, so the wrap
            // test below still sees the row's full length.
            if (length + 2 < kWrapRowBytes) {
                target[length] = at[0];
                target[length + 1] = at[1];
                target[length + 2] = '\0';
            }
            length += 2;
            at += 2;
        } else {
            if (length + 1 < kWrapRowBytes) {
                target[length] = at[0];
                target[length + 1] = '\0';
            }
            length += 1;
            at += 1;
        }
        if (*at == '\0') break;
        // With charsPerRow 10 a row ends after 20 bytes, unless the next character is a comma or
        // full stop, which then joins this row.
        if (!IsCommaOrFullStop(at) && length >= 2 * charsPerRow) {
            ++row;
            length = 0;
        }
    }
    // "@" can move row one past the last filled row, so the count is clamped to kWrapRowCount.
    wrapped.count = row + 1 < kWrapRowCount ? row + 1 : kWrapRowCount;
}

int WrapText(const char* text, const FontSlot& font, int y, int x, int width, int charsPerRow, int maxRows,
             KitColor colour, int offset) {
    WrappedRows wrapped;
    BreakIntoRows(text, charsPerRow, maxRows, wrapped);
    int widest = 0;
    int widestX = 0;
    for (int i = 0; i < wrapped.count; ++i) {
        const char* row = wrapped.rows[i];
        int rowWidth = 0;
        int length = 0;
        while (row[length] != '\0') ++length;
        if (length > 0) rowWidth = MeasureText(row, length, font.handle);
        if (rowWidth < 0) rowWidth = 0;
        // With width 200, rowWidth 80, x 10 and offset 0 the row starts at 70; with offset 40 it
        // starts at 90.
        const int rowX = (width - rowWidth - offset) / 2 + x + offset;
        DrawText(rowX, y + i * (font.size + 3), row, colour, font.handle, MakeColor(0, 0, 0));
        if (rowWidth > widest) {
            widest = rowWidth;
            widestX = rowX;
        }
    }
    return widestX;
}
