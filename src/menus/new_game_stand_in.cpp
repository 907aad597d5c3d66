#include "menus/new_game_stand_in.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"

void NewGameStandInStep(Player& player) {
    if (!KeyPressed(kKeySpace) && !KeyPressed(kKeyEnter)) return;
    GameMode = kGameModePlaying;
    player.x = kOpeningEndX;
    player.y = kOpeningEndY;
    player.prevX = kOpeningEndX;
    player.prevY = kOpeningEndY;
    player.character = kStandInCharacter;
}
