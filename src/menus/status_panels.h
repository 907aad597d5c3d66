// The status panel (health and magic with their bars, and the character's face
// on the menu pages), the hot-key panel (the four skill keys and the potion)
// and the item icon. The playing screen shows the first two at the top left;
// the menu's main page shows the live values and the save and load pages the
// values a slot saved.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "screen/fonts.h"

// What the panels show: the live player or a saved slot.
struct PanelValues {
    int hp;
    int mp;
    int character;                    // whose face: 1 male, 2 female
    int hotKeySkill[kHotKeyCount + 1];  // the skill code on each key 1..4, 0 none
    int potionHeld;
    int potionCount;
};

// The live values: the player's health, magic and character, the hot-key
// table, the potion's held flag and count.
PanelValues LivePanelValues(const Player& player, const Item (&items)[kItemCount]);

constexpr int kPanelFaceWidth = 74;  // a face picture; the text column starts 8 pixels right of it
constexpr int kBarWidth = 140;

// The width of a bar for value of maximum: truncated, 0 for an empty or
// nonsensical maximum, never outside 0..140.
int BarFill(int value, int maximum);

// Health and magic, each a line of text over a bar scaled to the live player's
// maxima (a slot stores none). With the face, the column starts 82 pixels to
// the right of x.
void StatusPanel(const PanelValues& shown, const Player& player, const FontSlot (&fonts)[kFontCount], int x, int y,
                 int withFace);

// The boxes of keys A, S, D, F with the bound skills' icons, and the potion's
// box while the potion is held.
void HotKeyPanel(const FontSlot (&fonts)[kFontCount], const PanelValues& shown, const Item& potion,
                 const Skill (&skills)[kSkillCount], int x, int y);

// A 32 x 32 picture of the potion, full or empty by count, with the count
// centred along its top edge and, with showKey, "G" in its bottom-right corner.
void ItemIcon(int x, int y, const Item& item, int count, const FontSlot (&fonts)[kFontCount], int showKey);
