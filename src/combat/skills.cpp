/*
 * Holds the fixed start data of the five skills, copies it into the menu's Skill records, and
 * keeps the two hot-key tables mirrored so that each skill has at most one key and each key at
 * most one skill. SetUpSkill keeps whatever icon the record already holds, so it and
 * LoadSkillIcons can run in either order. ReadHotKeys runs once per frame and turns key presses
 * into CastRequest entries, which the skill steps read.
 */
#include "combat/skills.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <cstring>

// Each array is sized one over its count so that keys 1..4 and codes 1..5 index it directly;
// BindHotKey never writes key 0.
int HotKeySkill[kHotKeyCount + 1];
int SkillHotKey[kSkillCount + 1];
int CastRequest[kSkillCount + 1];

namespace {

// Start data of one skill by id; learned is copied into the Skill record by SetUpSkill.
struct SkillEntry {
    int learned;
    const char* name;
    const char* description;
    const char* iconFile;
    int powerKind;  // the effect kinds the menu's power and cost are copied from
    int costKind;
};

// Indexed by id 0..4, so entry id belongs to skill code id + 1. Only the darkness entry takes its
// power and its cost from two different effect kinds: the explosion and the mine.
const SkillEntry kSkillEntries[kSkillCount] = {
    {1, "\x83\x74\x83\x40\x83\x43\x83\x41",  // ファイア
     "\x89\xCE\x82\xCC\x8B\xCA\x82\xF0\x95\xFA\x82\xC2\x81\x42",  // 火の玉を放つ。
     "data/graph/menu/icon_fire.png", kKindFire, kKindFire},
    {1, "\x83\x74\x83\x8C\x83\x43\x83\x80",  // フレイム
     // うねりながら前方に進む炎を放つ。
     "\x82\xA4\x82\xCB\x82\xE8\x82\xC8\x82\xAA\x82\xE7\x91\x4F\x95\xFB\x82\xC9\x90\x69\x82\xDE\x89\x8A\x82\xF0"
     "\x95\xFA\x82\xC2\x81\x42",
     "data/graph/menu/icon_flame.png", kKindFlame, kKindFlame},
    {0, "\x83\x58\x83\x67\x81\x5B\x83\x80",  // ストーム
     // 敵を拘束する竜巻を設置する。ダメージを与えることはできない。
     "\x93\x47\x82\xF0\x8D\x53\x91\xA9\x82\xB7\x82\xE9\x97\xB3\x8A\xAA\x82\xF0\x90\xDD\x92\x75\x82\xB7\x82\xE9"
     "\x81\x42\x83\x5F\x83\x81\x81\x5B\x83\x57\x82\xF0\x97\x5E\x82\xA6\x82\xE9\x82\xB1\x82\xC6\x82\xCD\x82\xC5"
     "\x82\xAB\x82\xC8\x82\xA2\x81\x42",
     "data/graph/menu/icon_storm.png", kKindStorm, kKindStorm},
    {0, "\x83\x5F\x81\x5B\x83\x4E\x83\x6C\x83\x58",  // ダークネス
     // 魔法の地雷を設置する。同時に2つまで設置可能。
     "\x96\x82\x96\x40\x82\xCC\x92\x6E\x97\x8B\x82\xF0\x90\xDD\x92\x75\x82\xB7\x82\xE9\x81\x42\x93\xAF\x8E\x9E"
     "\x82\xC9" "2\x82\xC2\x82\xDC\x82\xC5\x90\xDD\x92\x75\x89\xC2\x94\x5C\x81\x42",
     "data/graph/menu/icon_darkslash.png", kKindDarknessExplosion, kKindDarknessMine},
    {0, "\x83\x41\x83\x43\x83\x58\x83\x75\x83\x8D\x83\x62\x83\x4E",  // アイスブロック
     // 自分の周囲に氷の塊を出現させる。
     "\x8E\xA9\x95\xAA\x82\xCC\x8E\xFC\x88\xCD\x82\xC9\x95\x58\x82\xCC\x89\xF2\x82\xF0\x8F\x6F\x8C\xBB\x82\xB3"
     "\x82\xB9\x82\xE9\x81\x42",
     "data/graph/menu/icon_iceblock.png", kKindIceBlock, kKindIceBlock},
};

// Entry 0 is a placeholder so that key k reads entry k; ReadHotKeys starts at key 1.
constexpr int kHotKeyScanCodes[kHotKeyCount + 1] = {0, kKeyA, kKeyS, kKeyD, kKeyF};

// Copies at most size - 1 characters and always writes the terminator, so a longer text is cut to
// fit; size must be at least 1.
void CopyText(char* target, int size, const char* text) {
    std::strncpy(target, text, static_cast<std::size_t>(size) - 1);
    target[size - 1] = '\0';
}

}  // namespace

// The record is zeroed before filling, so every field not set here starts at 0. Power and cost
// come from the first instance of each effect kind.
void SetUpSkill(Skill (&skills)[kSkillCount], const EffectGroup& playerEffects, int id) {
    if (id < 0 || id >= kSkillCount) return;
    const SkillEntry& entry = kSkillEntries[id];
    Skill& skill = skills[id];
    const int icon = skill.icon;
    skill = Skill{};
    skill.id = id;
    skill.code = id + 1;
    skill.learned = entry.learned;
    skill.icon = icon;
    skill.power = playerEffects.effects[entry.powerKind][0].damage;
    skill.cost = playerEffects.effects[entry.costKind][0].cost;
    CopyText(skill.name, kSkillNameSize, entry.name);
    CopyText(skill.description, kSkillDescriptionSize, entry.description);
}

void LoadSkillIcons(Skill (&skills)[kSkillCount]) {
    for (int id = 0; id < kSkillCount; ++id) {
        skills[id].icon = LoadImage(kSkillEntries[id].iconFile);
        // Decoded ahead, so that the first menu or hot-key panel does not wait for them.
        if (skills[id].icon > 0) PrepareImage(skills[id].icon);
    }
}

void ClearHotKeys() {
    for (int& code : HotKeySkill) code = 0;
    for (int& key : SkillHotKey) key = 0;
}

// Example: A (key 1) holds code 2, then BindHotKey(2, 2): S held nothing, code 2's old key 1 is
// cleared, so the skill moves from A to S. With code 0 only the key's old skill loses its key.
bool BindHotKey(int key, int code) {
    if (key < 1 || key > kHotKeyCount || code < 0 || code > kSkillCount) return false;
    const int oldCode = HotKeySkill[key];
    if (oldCode != 0) SkillHotKey[oldCode] = 0;
    if (code != 0) {
        const int oldKey = SkillHotKey[code];
        if (oldKey != 0) HotKeySkill[oldKey] = 0;
        SkillHotKey[code] = key;
    }
    HotKeySkill[key] = code;
    return true;
}

void ReadHotKeys() {
    // Taken once per call, so every key sees the same menu, event and cast state.
    const bool free = MenuOpen != 1 && EventRunning != 1 && PlayerCasting != 1;
    for (int key = 1; key <= kHotKeyCount; ++key) {
        int code = HotKeySkill[key];
        // A table entry out of range (a damaged save) is treated as unbound.
        if (code < 0 || code > kSkillCount) code = 0;
        // Each bound key rewrites its own skill's entry every call, so a request lasts only while
        // the key reads as pressed; all unbound keys share entry 0.
        CastRequest[code] = (free && KeyPressed(kHotKeyScanCodes[key])) ? 1 : 0;
    }
}
