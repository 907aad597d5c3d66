#include "screen/glyph_sets.h"

#include "platform/kit.h"

#include <initializer_list>

namespace {

// The script files after the events' (which hold the opening scene): the book
// pages (the opening's letter among them), the characters', the castle's
// objects' and the ending roll.
constexpr const char* kLaterScripts[] = {"data/text/book.txt", "data/text/npc.txt", "data/text/gimmick.txt",
                                         "data/text/endroll.txt"};
constexpr int kMessageFont = 6;   // message rows, choices, book pages, the menu's lists
constexpr int kNameFont = 7;      // the speaker's name, the ending's rows, skill names
constexpr int kHeadingFont = 10;  // the ending's headings
constexpr int kPowerFont = 5;     // a skill's power line, in gold
constexpr int kDescriptionFont = 9;
constexpr int kStatusFont = 8;
constexpr int kTitleFont = 3;        // the title's words
constexpr int kKeyFont = 0;          // hot-key letters, item counts
constexpr int kLabelFont = 1;        // "Status", "HotKey"
constexpr int kMenuFont = 2;         // the menu's main page
constexpr int kMenuHeadingFont = 11;  // the menu pages' headings

// The characters of the interface's own double-byte texts (menus, hints, the
// save page, the status panel, room, skill and item names and descriptions),
// in Shift-JIS. Single-byte characters are all asked for in every font.
constexpr char kInterfaceCharacters[] =
    "\x81\xA9\x81\x9F\x81\x40\x81\x41\x81\x42\x82\xA2\x82\xA4\x82\xA6\x82\xAA\x82\xAB\x82\xB1\x82\xB3"
    "\x82\xB5\x82\xB6\x82\xB7\x82\xB9\x82\xBB\x82\xBD\x82\xBF\x82\xC1\x82\xC2\x82\xC4\x82\xC5\x82\xC6"
    "\x82\xC8\x82\xC9\x82\xCB\x82\xCC\x82\xCD\x82\xDC\x82\xDE\x82\xDF\x82\xE0\x82\xE2\x82\xE5\x82\xE7"
    "\x82\xE8\x82\xE9\x82\xF0\x82\xF1\x83\x40\x83\x41\x83\x43\x83\x45\x83\x4A\x83\x4C\x83\x4E\x83\x4F"
    "\x83\x57\x83\x58\x83\x59\x83\x5A\x83\x5C\x83\x5E\x83\x5F\x83\x62\x83\x66\x83\x67\x83\x68\x83\x6A"
    "\x83\x6C\x83\x74\x83\x75\x83\x7A\x83\x7B\x83\x80\x83\x81\x83\x83\x83\x85\x83\x89\x83\x8B\x83\x8C"
    "\x83\x8D\x83\x93\x81\x5B\x88\xEA\x97\x5E\x93\xF1\x91\xCC\x8E\x67\x8F\x6F\x95\xAA\x91\x4F\x97\xCD"
    "\x93\xAE\x89\xC2\x93\xAF\x8E\xFC\x89\xF1\x88\xCD\x92\x6E\x89\xF2\x88\xD0\x92\xE8\x89\xAE\x8A\xAA"
    "\x95\x9C\x90\xED\x96\xDF\x8D\x53\x95\xFA\x93\x47\x8E\xCE\x95\xFB\x8E\x9E\x91\xA9\x8E\x7E\x95\x58"
    "\x8C\x88\x96\x40\x8F\xC1\x89\xCE\x89\x8A\x8B\xCA\x8C\xBB\x97\x70\x93\x6F\x92\x6D\x88\xDA\x97\xB3"
    "\x92\x75\x94\x5C\x8E\xA9\x89\xF0\x90\xDD\x8E\xAF\x93\xA4\x94\xEF\x90\x69\x95\x94\x8E\xF0\x98\x5E"
    "\x95\xC2\x93\xAC\x8F\x9C\x97\x8B\x88\xF9\x96\x82\x82\x4F\x82\x53\x81\x46\x82\x66";

void PrepareAscii(const FontSlot& font, KitColor colour) {
    char ascii[96];
    for (int i = 0; i < 95; ++i) ascii[i] = static_cast<char>(0x20 + i);
    ascii[95] = '\0';
    PrepareTextGlyphs(ascii, colour, font.handle, MakeColor(0, 0, 0));
}

}  // namespace

// In the order a player can first need them, so that under load the thread
// has the earliest frames' glyphs before it reaches the rest.
void PrepareSoonGlyphs(const FontSlot (&fonts)[kFontCount]) {
    const KitColor white = MakeColor(255, 255, 255);
    const KitColor black = MakeColor(0, 0, 0);
    // The title's three words.
    PrepareAscii(fonts[kTitleFont], white);
    // A new game's first frame: the status panel ("HP" and a full-width
    // space), the hot-key panel's letters and the potion's count.
    PrepareAscii(fonts[kStatusFont], white);
    PrepareTextGlyphs("\x81\x40", white, fonts[kStatusFont].handle, black);
    PrepareAscii(fonts[kKeyFont], white);
    // The opening scene: its messages, speakers, choice and letter.
    PrepareFileGlyphs("data/text/event.txt", white, fonts[kMessageFont].handle, black);
    PrepareFileGlyphs("data/text/event.txt", white, fonts[kNameFont].handle, black);
    PrepareFileGlyphs("data/text/book.txt", white, fonts[kMessageFont].handle, black);  // its letter
    // The menu's pages (and the title's load page): entries, headings,
    // labels, lists, names, power lines, descriptions and key hints.
    for (const int n : {kMenuFont, kMenuHeadingFont, kLabelFont, kMessageFont, kNameFont, kPowerFont, kDescriptionFont}) {
        PrepareAscii(fonts[n], white);
    }
    for (const int n : {kMessageFont, kNameFont, kPowerFont, kDescriptionFont, kStatusFont}) {
        PrepareTextGlyphs(kInterfaceCharacters, white, fonts[n].handle, black);
    }
    const KitColor gold = MakeColor(255, 204, 51);
    PrepareTextGlyphs(kInterfaceCharacters, gold, fonts[kPowerFont].handle, black);
    PrepareAscii(fonts[kPowerFont], gold);
    PrepareTextGlyphs("NEW", MakeColor(255, 0, 100), fonts[kMessageFont].handle, black);
}

void PrepareGameGlyphs(const FontSlot (&fonts)[kFontCount]) {
    PrepareSoonGlyphs(fonts);
    const KitColor white = MakeColor(255, 255, 255);
    const KitColor black = MakeColor(0, 0, 0);
    // The rest: the other scripts' messages and names, and every font's
    // printable ASCII (the fonts asked for above again cost the thread next
    // to nothing: a glyph it has made is skipped).
    for (const char* script : kLaterScripts) {
        PrepareFileGlyphs(script, white, fonts[kMessageFont].handle, black);
        PrepareFileGlyphs(script, white, fonts[kNameFont].handle, black);
    }
    PrepareFileGlyphs("data/text/endroll.txt", white, fonts[kHeadingFont].handle, black);
    for (const FontSlot& font : fonts) PrepareAscii(font, white);
}
