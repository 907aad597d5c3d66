// Every picture the game can draw, handed at start-up to the kit's preparing
// thread, so that no draw of a session decodes a file on the main thread.
#pragma once

#include "frame/game_state.h"

// The small pictures a frame may need soonest come first (the fade's screen,
// the interface, the player, faces, icons and items), then the rooms' tile
// sheets, the characters' and enemies' sheets and the room objects, then the
// effect sheets (the player's own skills first). Start-up only, after every load.
void PrepareStartPictures(GameState& game);
