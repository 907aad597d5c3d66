// The services a room object asks of the frame: the cask writes a request code
// into its state's result, and the frame carries it out in its next update.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "gimmicks/gimmick.h"
#include "menus/menu_state.h"
#include "saves/save_slot.h"

// Unless a menu is open (the request then waits): 1 fills the potion and plays
// the bottle sound, 2 restores the player's health and plays the drinking
// sound, 3 opens the save page once no event runs (until then it waits). Each
// request served is cleared; any other code is left alone.
void HandleGimmickRequest(Player& player, Item (&items)[kItemCount], GimmickStateTable& states, MenuState& gameMenu,
                          SaveSlot (&saveSlots)[kSaveSlotCount]);

// The cask's third service: reads the save slots from disk, puts the save
// page's cursor on the slot saved last, and opens the page.
void OpenSavePageFromCask(MenuState& gameMenu, SaveSlot (&saveSlots)[kSaveSlotCount]);
