/*
 * Draws the status panel, the hot-key panel and item icons from a PanelValues record, so live and
 * saved values share one drawing path. Bars are scaled by BarFill against the live player's
 * maxima. Translucent boxes use alpha blending, and blending is switched back to none after each
 * box so that later drawing is opaque.
 */
#include "menus/status_panels.h"

#include "platform/kit.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kKeyFont = 0;     // key letters, item counts
constexpr int kStatusFont = 8;  // the status lines
constexpr int kBarHeight = 10;
constexpr int kLineGap = 18;    // from a bar's top to the next line
constexpr int kBoxSize = 32;
constexpr int kBoxAlpha = 200;
// The potion box comes right after the four key boxes, 128 pixels from x.
constexpr int kPotionBoxOffset = 4 * kBoxSize;
constexpr const char* kKeyLetters[kHotKeyCount + 1] = {"", "A", "S", "D", "F"};

KitColor White() { return MakeColor(255, 255, 255); }
KitColor Black() { return MakeColor(0, 0, 0); }

void DrawBar(int x, int y, int value, int maximum, KitColor fill) {
    // The black background is drawn at alpha 200 and the fill is drawn opaque on top of it.
    SetBlendMode(kBlendAlpha, kBoxAlpha);
    DrawRect(x, y, x + kBarWidth, y + kBarHeight, Black(), 1);
    SetBlendMode(kBlendNone, 0);
    const int width = BarFill(value, maximum);
    if (width > 0) DrawRect(x, y, x + width, y + kBarHeight, fill, 1);
    // The white outline is drawn last, so it frames both the background and the fill.
    DrawRect(x, y, x + kBarWidth, y + kBarHeight, White(), 0);
}

// Draws text at x and returns the x where the next text starts.
int DrawPiece(int x, int y, const char* text, const FontSlot& font) {
    DrawText(x, y, text, White(), font.handle, Black());
    const int width = MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
    // A negative measured width counts as 0, so the next piece never starts to the left of x.
    return x + (width > 0 ? width : 0);
}

// "HP　", the value, "/", the maximum, as one line. The numbers change as the
// player is hurt and heals: drawn one character at a time, every piece is a
// text the kit has already rendered, so a frame makes no new rendering.
void DrawStatusLine(int x, int y, const char* label, int value, int maximum, const FontSlot& font) {
    char line[48];
    std::snprintf(line, sizeof line, "%s\x81\x40%d/%d", label, value, maximum);
    // The 2 covers the two bytes the format writes straight after the label; the label and those
    // bytes are drawn as one piece.
    const int labelLength = static_cast<int>(std::strlen(label)) + 2;
    char labelText[16];
    // %.* copies only the first labelLength bytes of line, which is the label and its two-byte
    // separator.
    std::snprintf(labelText, sizeof labelText, "%.*s", labelLength, line);
    int at = DrawPiece(x, y, labelText, font);
    // Everything after the separator, the digits and "/", is drawn one byte at a time, each placed
    // at the x the previous piece returned.
    for (const char* c = line + labelLength; *c != '\0'; ++c) {
        const char piece[2] = {*c, '\0'};
        at = DrawPiece(at, y, piece, font);
    }
}

// A box of the hot-key panel: black at alpha 200, drawn before its picture.
void DrawPanelBox(int x, int y) {
    SetBlendMode(kBlendAlpha, kBoxAlpha);
    DrawRect(x, y, x + kBoxSize, y + kBoxSize, Black(), 1);
    SetBlendMode(kBlendNone, 0);
}

}  // namespace

PanelValues LivePanelValues(const Player& player, const Item (&items)[kItemCount]) {
    PanelValues values{};
    values.hp = player.hp;
    values.mp = player.mp;
    values.character = player.character;
    for (int key = 0; key <= kHotKeyCount; ++key) values.hotKeySkill[key] = HotKeySkill[key];
    values.potionHeld = items[kPotion].held;
    values.potionCount = items[kPotion].count;
    return values;
}

int BarFill(int value, int maximum) {
    if (maximum <= 0) return 0;
    // Scales in float and truncates: value 50 of maximum 200 gives 140 / 200 * 50 = 35.
    const int width = static_cast<int>(static_cast<float>(kBarWidth) / static_cast<float>(maximum) *
                                       static_cast<float>(value));
    if (width < 0) return 0;
    // A value above the maximum fills the full 140, and a negative value gives 0.
    return width > kBarWidth ? kBarWidth : width;
}

void StatusPanel(const PanelValues& shown, const Player& player, const FontSlot (&fonts)[kFontCount], int x, int y,
                 int withFace) {
    int textX = x;
    if (withFace == 1) {
        // A character index outside the face table draws no face, but the text column still moves
        // right.
        if (shown.character >= 0 && shown.character < kPlayerCharacterCount) {
            DrawImage(x, y, player.faces[shown.character], 1);
        }
        // The text column starts 82 pixels right of x: the 74-pixel face plus 8.
        textX = x + kPanelFaceWidth + 8;
    }
    const FontSlot& font = fonts[kStatusFont];
    DrawStatusLine(textX, y, "HP", shown.hp, player.maxHp, font);
    const int healthBarY = y + font.size;
    DrawBar(textX, healthBarY, shown.hp, player.maxHp, MakeColor(225, 130, 50));
    // The magic line starts 18 pixels below the health bar's top, which leaves 8 pixels under the
    // 10-pixel bar.
    const int magicY = healthBarY + kLineGap;
    DrawStatusLine(textX, magicY, "MP", shown.mp, player.maxMp, font);
    DrawBar(textX, magicY + font.size, shown.mp, player.maxMp, MakeColor(85, 170, 170));
}

void HotKeyPanel(const FontSlot (&fonts)[kFontCount], const PanelValues& shown, const Item& potion,
                 const Skill (&skills)[kSkillCount], int x, int y) {
    const FontSlot& letters = fonts[kKeyFont];
    for (int key = 1; key <= kHotKeyCount; ++key) {
        const int boxX = x + kBoxSize * (key - 1);
        DrawPanelBox(boxX, y);
        const int code = shown.hotKeySkill[key];
        if (code >= 1 && code <= kSkillCount) {
            // Code c shows the icon of skills[c - 1]; code 0 or any code out of range leaves the
            // box empty.
            DrawImageStretched(boxX, y, boxX + kBoxSize, y + kBoxSize, skills[code - 1].icon, 1);
        }
        DrawRect(boxX, y, boxX + kBoxSize, y + kBoxSize, White(), 0);
        // The key letter sits in the box's bottom-right corner, inset by the font size both ways.
        DrawText(boxX + kBoxSize - letters.size, y + kBoxSize - letters.size, kKeyLetters[key], White(),
                 letters.handle, Black());
    }
    // When the potion is not held, its box is not drawn at all.
    if (shown.potionHeld == 0) return;
    const int potionX = x + kPotionBoxOffset;
    DrawPanelBox(potionX, y);
    DrawRect(potionX, y, potionX + kBoxSize, y + kBoxSize, White(), 0);
    ItemIcon(potionX, y, potion, shown.potionCount, fonts, 1);
}

void ItemIcon(int x, int y, const Item& item, int count, const FontSlot (&fonts)[kFontCount], int showKey) {
    // The second image is used while count is above zero and the first at zero or below.
    DrawImageStretched(x, y, x + kBoxSize, y + kBoxSize, count > 0 ? item.images[1] : item.images[0], 1);
    const FontSlot& font = fonts[kKeyFont];
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", count);
    int width = MeasureText(digits, static_cast<int>(std::strlen(digits)), font.handle);
    if (width < 0) width = 0;
    // The count is centred on x + 16, the middle of the 32-pixel box.
    DrawText(x + 16 - width / 2, y, digits, White(), font.handle, Black());
    if (showKey != 0) DrawText(x + kBoxSize - font.size, y + kBoxSize - font.size, "G", White(), font.handle, Black());
}
