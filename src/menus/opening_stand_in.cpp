#include "menus/opening_stand_in.h"

void PlaceAtOpeningEnd(Player& player) {
    player.x = kOpeningEndX;
    player.y = kOpeningEndY;
    player.prevX = kOpeningEndX;
    player.prevY = kOpeningEndY;
    player.character = kStandInCharacter;
}
