// GameState: the one aggregate of all mutable game data. main owns it for the
// life of the process and passes its members by reference; it is made only of
// fixed-size members, so nothing in it is ever allocated after start-up.
//
// Members lie in the order of the game's state table; each subsystem adds its
// records here as it is built.
#pragma once

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "combat/effect.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "combat/sprite_sheet.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/gimmick_init.h"
#include "maps/map_state.h"
#include "maps/tile_sheets.h"
#include "menus/menu_state.h"
#include "saves/save_slot.h"
#include "screen/fonts.h"
#include "screen/darkness.h"
#include "screen/interface_images.h"
#include "screen/transition.h"
#include "story/event_scene.h"
#include "story/npc.h"
#include "story/script_runner.h"

struct GameState {
    MapState mapState;
    CastCircle wrathTrapCircle;
    DarknessOverlay darkness;
    ScreenTransition transition;
    Animator wrathTrapCastAnim;
    Animator wrathTrapEffectAnim;
    Effect wrathTrap;
    int interfaceImages[kInterfaceImageCount];
    BgmBank bgm;
    Enemy eventEnemy;
    SeBank seBank;
    Player player;
    FontSlot fonts[kFontCount];
    // Carabosse, Gaugau and Kanabun, by kind.
    Npc npcs[kNpcCount];
    // The free-standing animations event scenes show (only the first is used).
    Animator eventAnims[kEventAnimCount];
    // The sixteen event scenes, by number.
    EventScene events[kSceneCount];
    EnemyTable enemies;
    SpriteSheet characterSheets[kCharacterSheetCount];
    // A handle to each tile sheet for the whole game, so that the rooms' own
    // loads find them decoded.
    int tileSheets[kTileSheetCount];
    // The player's effects (playerEffects, playerCastCircles, playerCastAnims and
    // playerEffectAnims of the state table), kind-major.
    EffectGroup playerEffects;
    // One state and one free-standing animator per gimmick number.
    GimmickStateTable gimmickStates;
    GimmickAnimTable gimmickAnims;
    // Those of the enemy slots 0..8 of the current room, by slot.
    EffectGroup enemyEffects[kEnemyEffectGroupCount];
    // The room objects, gimmicks[number][instance].
    GimmickTable gimmicks;
    // The candle, button and dragon pictures, loaded at start-up only.
    GimmickPictures gimmickPictures;
    Item items[kItemCount];
    Skill skills[kSkillCount];
    MenuState titleMenu;
    MenuState gameMenu;
    SpriteSheet effectSheets[kEffectSheetCount];
    ScriptRunner bookRunner;
    ScriptRunner messageRunner;
    ScriptRunner endRollRunner;
    // The five save slots as last read from disk or saved; slot n is file n + 1.
    SaveSlot saveSlots[kSaveSlotCount];
};
