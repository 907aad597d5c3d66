// The title screen: "NewGame", "Continue" and "Exit" on the black screen, and
// behind "Continue" the load page, drawn with outlines only.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "menus/menu_state.h"
#include "saves/save_slot.h"
#include "screen/fonts.h"

// One title frame: the page (the three words or the load page), then the
// cursor's movement, then on the load page its list and outlines. It reads the
// keys itself and may set GameMode to playing or quit.
void TitleStep(const FontSlot (&fonts)[kFontCount], MenuState& titleMenu, Player& player,
               const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
               SaveSlot (&saveSlots)[kSaveSlotCount]);

// The three words, each centred on the column "Continue" fills, the chosen one
// lit from behind. Space or Enter: "NewGame" starts play, "Continue" reads the
// slots and opens the load page on the slot saved last, "Exit" ends the program
// after this frame.
void TitleMainPage(MenuState& titleMenu, const FontSlot (&fonts)[kFontCount], SaveSlot (&saveSlots)[kSaveSlotCount]);
