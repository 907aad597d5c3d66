// The services a room object asks of the frame: the cask writes a request code
// into its state's result, and the frame carries it out in its next update.
#pragma once

#include "combat/items.h"
#include "combat/player.h"
#include "gimmicks/gimmick.h"

// Unless a menu is open (the request then waits): 1 fills the potion and plays
// the bottle sound, 2 restores the player's health and plays the drinking
// sound, 3 opens the save page once no event runs (until then it waits). Each
// request served is cleared; any other code is left alone.
void HandleGimmickRequest(Player& player, Item (&items)[kItemCount], GimmickStateTable& states);

// The cask's third service: reads the save slots for the save page and opens it.
void OpenSavePageFromCask();
