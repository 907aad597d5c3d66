// The records an event scene works on, gathered once per world update so that
// every scene step takes them by reference.
#pragma once

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "combat/animator.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/sprite_sheet.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "maps/map_state.h"
#include "story/event_scene.h"
#include "story/npc.h"
#include "story/script_runner.h"

struct SceneWorld {
    Player& player;
    Npc (&npcs)[kNpcCount];
    ScriptRunner& messageRunner;
    Animator (&eventAnims)[kEventAnimCount];
    Item (&items)[kItemCount];
    EnemyTable& enemies;
    MapState& mapState;
    GimmickStateTable& gimmickStates;
    GimmickTable& gimmicks;
    ScriptRunner& bookRunner;
    ScriptRunner& endRollRunner;
    const int* interfaceImages;
    BgmBank& bgm;
    const SeBank& seBank;
    Enemy& eventEnemy;
};

// The nine enemy slots of the room the player is in.
Enemy (&SceneRoomEnemies(SceneWorld& world))[kEnemySlotCount];
