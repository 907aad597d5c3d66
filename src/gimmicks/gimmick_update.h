// The room objects' share of every world update: the room puzzles in their
// order, examining and reading, the talks and books they start, and each
// instance's presence following whether it is shown.
#pragma once

#include "combat/effect.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "maps/map_state.h"
#include "story/event_scene.h"
#include "story/script_runner.h"

// The records an object update reads and writes, gathered once per update by
// the frame. The room routines take what they need from here.
struct GimmickWorld {
    GimmickAnimTable& anims;
    GimmickTable& gimmicks;
    Player& player;
    ScriptRunner& messageRunner;
    GimmickStateTable& states;
    EffectGroup& playerEffects;
    Item (&items)[kItemCount];
    Skill (&skills)[kSkillCount];
    Enemy (&enemies)[kEnemySlotCount];  // the nine enemies of the current room
    MapState& mapState;
    ScriptRunner& bookRunner;
    Enemy& eventEnemy;
    EffectGroup (&enemyEffects)[kEnemyEffectGroupCount];
    EventScene (&events)[kSceneCount];  // the story's scenes: the last fights' seals start the next ones
};

// Once per world update, after the cask's request has been served. It runs
// while a menu is open too: each step tests MenuOpen itself.
void UpdateGimmicks(GimmickWorld& world);

// The steps of the common part, for the tests.

// For every instance, number-major: ExamineGimmick, then OpenGimmickBook.
void ExamineGimmicks(GimmickWorld& world);
// Unless a menu is open: a chosen talk starts when nothing else runs, a running
// talk steps its script, an open book turns its pages; each end frees the game.
void StepGimmickTalksAndBooks(GimmickTable& gimmicks, ScriptRunner& messageRunner, ScriptRunner& bookRunner);
// shown 1 makes an instance present, shown 2 absent; not placed leaves it.
void FollowShown(GimmickTable& gimmicks);
