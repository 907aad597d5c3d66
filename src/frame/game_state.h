// GameState: the one aggregate of all mutable game data. main owns it for the
// life of the process and passes its members by reference; it is made only of
// fixed-size members, so nothing in it is ever allocated after start-up.
//
// Members lie in the order of the game's state table; each subsystem adds its
// records here as it is built.
#pragma once

#include "combat/player.h"
#include "combat/sprite_sheet.h"
#include "maps/map_state.h"
#include "screen/fonts.h"
#include "screen/interface_images.h"

struct GameState {
    MapState mapState;
    int interfaceImages[kInterfaceImageCount];
    Player player;
    FontSlot fonts[kFontCount];
    SpriteSheet effectSheets[kEffectSheetCount];
};
