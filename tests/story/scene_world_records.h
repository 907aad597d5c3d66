// The records a scene may touch, all at rest, owned by one test.
#pragma once

#include "story/scene_machine.h"

#include <memory>

// Every member is value-initialised, the tables included through make_unique, so a fresh
// SceneWorldRecords starts with each record zeroed before a test sets what it needs.
struct SceneWorldRecords {
    Player player{};
    Npc npcs[kNpcCount]{};
    ScriptRunner messageRunner{};
    Animator eventAnims[kEventAnimCount]{};
    Item items[kItemCount]{};
    MapState mapState{};
    GimmickStateTable gimmickStates{};
    struct Tables {
        EnemyTable enemies;
        GimmickTable gimmicks;
    };
    // The enemy and gimmick tables sit in one heap block made with the struct, and the unique_ptr
    // leaves SceneWorldRecords movable but not copyable.
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    ScriptRunner bookRunner{};
    ScriptRunner endRollRunner{};
    int interfaceImages[6]{};
    BgmBank bgm{};
    SeBank seBank{};
    Enemy eventEnemy{};
    // Each call passes the same members to SceneWorld, the tables taken from the heap block, so
    // repeated calls all point at one set of records.
    SceneWorld World() {
        return SceneWorld{player,   npcs,          messageRunner,    eventAnims, items,         tables->enemies,
                          mapState, gimmickStates, tables->gimmicks, bookRunner, endRollRunner, interfaceImages,
                          bgm,      seBank,        eventEnemy};
    }
};
