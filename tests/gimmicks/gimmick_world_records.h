// The records an object update takes, owned by one hand-made test room, with
// the objects reset and the player's box a tile. Each test room adds its own
// placing helpers and start values.
#pragma once

#include "gimmicks/gimmick_init.h"
#include "gimmicks/gimmick_update.h"

struct GimmickWorldRecords {
    GimmickAnimTable anims{};
    GimmickTable gimmicks{};
    Player player{};
    ScriptRunner messageRunner{};
    GimmickStateTable states{};
    EffectGroup playerEffects{};
    Item items[kItemCount]{};
    Skill skills[kSkillCount]{};
    Enemy enemies[kEnemySlotCount]{};
    MapState mapState{};
    ScriptRunner bookRunner{};
    Enemy eventEnemy{};
    EffectGroup enemyEffects[kEnemyEffectGroupCount]{};
    EventScene events[kSceneCount]{};

    GimmickWorldRecords() {
        ResetGimmicks(gimmicks, states, anims, GimmickPictures{});
        player.boxWidth = player.boxHeight = 32;
    }
    GimmickWorld World() {
        return GimmickWorld{anims,  gimmicks, player,   messageRunner, states,     playerEffects, items,
                            skills, enemies,  mapState, bookRunner,    eventEnemy, enemyEffects,  events};
    }
};
