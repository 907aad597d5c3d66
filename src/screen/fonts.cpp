#include "screen/fonts.h"

#include "platform/kit.h"

namespace {

// Face names are Shift-JIS, as the kit expects them.
constexpr const char* kVerdana = "Verdana";
// "ＭＳ　Ｐ明朝": full-width letters and a full-width space.
constexpr const char* kMsPMincho = "\x82\x6c\x82\x72\x81\x40\x82\x6f\x96\xbe\x92\xa9";

struct FontRow {
    const char* face;
    int size;
    int pitch;
    int thickness;
    int type;
};

const FontRow kFontRows[kFontCount] = {
    {kVerdana, 12, 22, 7, kFontAntialiasedEdge},    // hot-key letters, item counts
    {kVerdana, 16, 19, 7, kFontAntialiased},        // "Status" and "HotKey" labels
    {kVerdana, 22, 32, 9, kFontAntialiased},        // the in-game menu's main page
    {kVerdana, 26, 36, 9, kFontAntialiased},        // the title menu
    {kMsPMincho, 12, 22, 9, kFontAntialiased},
    {kMsPMincho, 16, 26, 9, kFontAntialiased},      // a skill's power line
    {kMsPMincho, 20, 27, 9, kFontAntialiased},      // messages, books, menu pages, lists
    {kMsPMincho, 22, 32, 9, kFontAntialiased},      // speaker names, the ending roll
    {kVerdana, 16, 19, 7, kFontAntialiasedEdge},    // the status panel
    {kMsPMincho, 18, 28, 9, kFontAntialiased},      // key hints, descriptions
    {kMsPMincho, 25, 35, 9, kFontAntialiased},      // the ending roll's heading
    {kVerdana, 26, 36, 9, kFontAntialiasedEdge},    // in-game menu page headings
};

}  // namespace

void CreateGameFont(int n, FontSlot& slot) {
    if (n < 0 || n >= kFontCount) return;
    const FontRow& row = kFontRows[n];
    slot.size = row.size;
    slot.pitch = row.pitch;
    slot.thickness = row.thickness;
    // Default character set, default edge width, no italics, a new handle.
    slot.handle = CreateFontToHandle(row.face, row.size, row.thickness, row.type, -1, -1, 0, -1);
}
