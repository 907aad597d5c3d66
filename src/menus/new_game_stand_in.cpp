#include "menus/new_game_stand_in.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <cstring>

namespace {

constexpr int kScreenWidth = 640;
constexpr int kHeadingFont = 11;
constexpr int kEntryFont = 3;
constexpr int kHintFont = 6;

// The x centres the measured text on a 640-pixel width: text 100 pixels wide starts at 270.
void DrawCentred(int y, const char* text, KitColor colour, const FontSlot& font, KitColor edge) {
    const int width = MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
    DrawText((kScreenWidth - width) / 2, y, text, colour, font.handle, edge);
}

}  // namespace

void NewGameStandInStep(Player& player) {
    // Nothing changes unless Space or Enter is pressed in this frame.
    if (!KeyPressed(kKeySpace) && !KeyPressed(kKeyEnter)) return;
    GameMode = kGameModePlaying;
    player.x = kOpeningEndX;
    player.y = kOpeningEndY;
    player.prevX = kOpeningEndX;
    player.prevY = kOpeningEndY;
    player.character = kStandInCharacter;
}

void DrawNewGameStandIn(const FontSlot (&fonts)[kFontCount]) {
    const KitColor gold = MakeColor(226, 178, 58);
    const KitColor ink = MakeColor(30, 26, 42);
    DrawCentred(150, "Velmora", gold, fonts[kHeadingFont], ink);
    const FontSlot& entry = fonts[kEntryFont];
    // The filled box spans 220 to 420, centred on 320, and is entry.size plus 8 pixels tall; it is
    // drawn before the entry text, which sits 4 pixels below its top.
    DrawRect(220, 260, 420, 260 + entry.size + 8, MakeColor(58, 28, 86), 1);
    DrawCentred(264, "NewGame", MakeColor(246, 242, 232), entry, 0);
    DrawCentred(360, "Space / Enter", MakeColor(148, 144, 160), fonts[kHintFont], 0);
}
