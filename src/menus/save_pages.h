// The load and save pages: the five slots "データ1".."データ5" with a summary of
// the slot under the cursor (where it was saved, "NEW" on the slot written
// last, the saved health, magic and hot keys, or "NO DATA"). The load page is
// page 3 of the in-game menu and page 1 of the title; the save page is page 4
// of the in-game menu, which only the cask opens.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "frame/game_state.h"
#include "menus/menu_state.h"
#include "saves/save_slot.h"
#include "screen/fonts.h"

constexpr int kInGameLoad = 0;  // LoadPage's modes
constexpr int kTitleLoad = 1;
constexpr int kSaveFailureFrames = 180;  // how long the save page says a save failed

// Space or Enter on a slot that holds a game asks the next frame to reset and
// load it (and ends the title, or closes the in-game page); on an empty slot it
// only goes back (to the title's three words, or out of the in-game menu). On
// the title, Tab or Escape go back too.
void LoadPage(const FontSlot (&fonts)[kFontCount], MenuState& menu, const Player& player,
              const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount],
              const SaveSlot (&saveSlots)[kSaveSlotCount], int mode);

// Space or Enter saves into the slot under the cursor with no question and
// closes the page. A save that fails leaves the page open and says so in the
// hint band for a few seconds.
void SavePage(GameState& game);

// The summary of slot in the right box of menu.
void DrawSlotSummary(const FontSlot (&fonts)[kFontCount], const MenuState& menu, const Player& player,
                     const Item (&items)[kItemCount], const Skill (&skills)[kSkillCount], const SaveSlot& slot,
                     int slotIndex);

// The line the hint band shows instead of the hints after a failed save, or
// nullptr; and its end, when the menu closes.
const char* SaveFailureLine();
void ForgetSaveFailure();
