// The five skills, the hot keys A, S, D, F that fire them, and the one-frame
// cast requests the hot keys turn into.
#pragma once

#include "combat/effect.h"

constexpr int kSkillCount = 5;
constexpr int kHotKeyCount = 4;           // A, S, D, F as keys 1..4
constexpr int kSkillNameSize = 20;
constexpr int kSkillDescriptionSize = 400;

// Skill codes (id + 1): the index into CastRequest and SkillHotKey.
constexpr int kSkillFire = 1;
constexpr int kSkillFlame = 2;
constexpr int kSkillStorm = 3;
constexpr int kSkillDarkness = 4;
constexpr int kSkillIceBlock = 5;

struct Skill {
    int id;
    int code;
    int learned;  // 1 when the player has it
    int icon;     // menu icon image
    int power;    // shown in the menu
    int cost;     // shown in the menu
    char name[kSkillNameSize];
    char description[kSkillDescriptionSize];
};

// HotKeySkill[k] (k 1..4 for A, S, D, F): the code of the skill bound to key k,
// 0 for none. SkillHotKey[c]: the key 1..4 bound to skill code c, 0 for none.
// The two are always changed together. Saved with the game.
extern int HotKeySkill[kHotKeyCount + 1];
extern int SkillHotKey[kSkillCount + 1];
// CastRequest[c] is 1 in the frame the key bound to skill c was pressed; entry 0
// takes the writes of unbound keys and is never read.
extern int CastRequest[kSkillCount + 1];

// The start values of skill id (0..4); the icon is left as it is (LoadSkillIcons).
void SetUpSkill(Skill (&skills)[kSkillCount], const EffectGroup& playerEffects, int id);

// Start-up only: the five menu icons, loaded under the key in force (white).
void LoadSkillIcons(Skill (&skills)[kSkillCount]);

// Both hot-key tables to 0 (a reset).
void ClearHotKeys();

// Binds key (1..4) to skill code (1..5), or unbinds it with code 0, keeping both
// tables consistent: a skill has at most one key and a key at most one skill.
// Returns false and changes nothing for a key or code out of range.
bool BindHotKey(int key, int code);

// The hot-key step: a press of A, S, D or F, with no menu, event or cast,
// requests the bound skill for this frame; otherwise the request is cleared.
void ReadHotKeys();
