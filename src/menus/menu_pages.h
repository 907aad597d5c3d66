// The in-game menu's own pages: the main page (the live status and hot keys
// beside "Skill", "Item", "Load"), the skill page (binding the skills to A, S,
// D, F) and the item page. Each sets its heading and entries, takes its keys
// and draws its right box; GameMenuStep draws the list and moves the cursor.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "menus/menu_state.h"
#include "saves/save_slot.h"
#include "screen/fonts.h"

// Space or Enter opens the entry's page in place of the main page; "Load"
// first reads the save slots from disk and puts the load page's cursor on the
// slot saved last.
void MainPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Player& player,
              const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
              SaveSlot (&saveSlots)[kSaveSlotCount]);

// The learned skills, each behind the letter of its key; A, S, D or F binds
// the skill under the cursor to that key (taking the key from any other skill
// and the skill off any other key), Q unbinds it.
void SkillPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Skill (&skills)[kSkillCount]);

// The potion while it is held (even empty), the candle and the book while the
// player has them; no keys.
void ItemPage(MenuState& menu, const FontSlot (&fonts)[kFontCount], const Item (&items)[kItemCount]);

// The entry of skill id on the skill page: the letter of its key in brackets,
// if it has one, then its name.
void SkillEntryText(const Skill& skill, char* text, int size);
