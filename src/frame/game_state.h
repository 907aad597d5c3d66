// GameState: the one aggregate of all mutable game data. main owns it for the
// life of the process and passes its members by reference; it is made only of
// fixed-size members, so nothing in it is ever allocated after start-up.
//
// Members lie in the order of the game's state table; each subsystem adds its
// records here as it is built.
#pragma once

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "combat/player.h"
#include "combat/sprite_sheet.h"
#include "enemies/enemy.h"
#include "maps/map_state.h"
#include "screen/fonts.h"
#include "screen/darkness.h"
#include "screen/interface_images.h"
#include "screen/transition.h"

struct GameState {
    MapState mapState;
    DarknessOverlay darkness;
    ScreenTransition transition;
    int interfaceImages[kInterfaceImageCount];
    BgmBank bgm;
    Enemy eventEnemy;
    SeBank seBank;
    Player player;
    FontSlot fonts[kFontCount];
    EnemyTable enemies;
    SpriteSheet characterSheets[kCharacterSheetCount];
    SpriteSheet effectSheets[kEffectSheetCount];
};
