/*
 * Moves the game's saved progress between GameState and SaveSlot. CopyFields holds the single
 * field-to-index map, and the capture runs it one way while the load runs it the other. A capture
 * clears a slot, fills it, writes the file, and only then updates saveSlots and LastSavedSlot. A
 * read decodes each file and clears any slot that CheckSaveSlot rejects, and the load refuses
 * empty or rejected slots.
 */
#include "saves/save_game.h"

#include "audio/bgm_bank.h"
#include "combat/skills.h"
#include "saves/save_check.h"
#include "saves/save_files.h"

#include <cstdio>

namespace {

namespace layout = save_layout;

// Each field of the slot and its place in the game, walked in one direction by
// the capture and in the other by the load, so the two cannot drift apart.
template <typename Copy>
void CopyFields(GameState& game, Copy copy) {
    // Each copy receives a layout index and a reference to the game field. The load's lambda takes
    // int&, so every field walked here must be an int lvalue.
    Player& player = game.player;
    copy(layout::kHp, player.hp);
    copy(layout::kMp, player.mp);
    copy(layout::kX, player.x);
    copy(layout::kY, player.y);
    copy(layout::kFacing, player.facing);
    copy(layout::kCharacter, player.character);
    for (int map = 0; map < kMapCount; ++map) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            copy(layout::kEnemyRemoved + map * kEnemySlotCount + slot, game.enemies[map][slot].removed);
        }
    }
    for (int scene = 0; scene < kSceneCount; ++scene) {
        copy(layout::kEventState + scene, game.events[scene].state);
        copy(layout::kEventDone + scene, game.events[scene].done);
    }
    for (int number = 0; number < kGimmickNumbers; ++number) {
        copy(layout::kGimmickFlag + number, game.gimmickStates[number].flag);
        copy(layout::kGimmickDone + number, game.gimmickStates[number].done);
    }
    copy(layout::kMapId, game.mapState.mapId);
    for (int n = 0; n < kNpcCount; ++n) {
        copy(layout::kNpcPlacedByMap + n, game.npcs[n].placedByMap);
        copy(layout::kNpcRoom + n, game.npcs[n].room);
    }
    for (int number = 0; number < kGimmickNumbers; ++number) {
        for (int index = 0; index < kGimmickInstances; ++index) {
            Gimmick& gimmick = game.gimmicks[number][index];
            // Gimmick 1, instance 2 lands at 204 + 1*30 + 2 = 236 when kGimmickInstances is 30,
            // which is the layout's 30g + i.
            copy(layout::kGimmickImageIndex + number * kGimmickInstances + index, gimmick.imageIndex);
            copy(layout::kGimmickShown + number * kGimmickInstances + index, gimmick.shown);
        }
    }
    for (int id = 0; id < kSkillCount; ++id) copy(layout::kSkillLearned + id, game.skills[id].learned);
    for (int id = 0; id < kItemCount; ++id) {
        copy(layout::kItemCount + id, game.items[id].count);
        copy(layout::kItemMaxCount + id, game.items[id].maxCount);
    }
    copy(layout::kPotionHeld, game.items[kPotion].held);
    // These bounds are inclusive, so each loop copies count + 1 entries.
    for (int key = 0; key <= kHotKeyCount; ++key) copy(layout::kHotKeySkill + key, HotKeySkill[key]);
    for (int code = 0; code <= kSkillCount; ++code) copy(layout::kSkillHotKey + code, SkillHotKey[code]);
    copy(layout::kCurrentMusic, CurrentMusic);
}

}  // namespace

SaveResult CaptureSaveSlot(GameState& game, int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return SaveResult::kFailed;
    static SaveSlot captured;
    // Clearing first leaves every integer that no field maps to at 0 in the file.
    ClearSaveSlot(captured);
    CopyFields(game, [](int at, const int& value) { captured.values[at] = value; });
    if (!WriteSlotFile(slot, captured)) return SaveResult::kFailed;
    // Memory is updated only after the slot file is written, so on kFailed both saveSlots and
    // LastSavedSlot keep their old values.
    game.saveSlots[slot] = captured;
    LastSavedSlot = slot;
    // The slot is saved: a last-slot file that cannot follow only loses the
    // "NEW" mark at the next read (it keeps its old value, never a torn one).
    WriteLastSlotFile(slot);
    return SaveResult::kSaved;
}

int ReadSaveSlots(SaveSlot (&slots)[kSaveSlotCount]) {
    static std::uint8_t bytes[kSaveSlotBytes];
    for (int n = 0; n < kSaveSlotCount; ++n) {
        // A missing or unreadable file gives size -1, which DecodeSaveSlot turns into an all-zero,
        // empty slot.
        const int size = ReadSlotFile(n, bytes);
        DecodeSaveSlot(bytes, size, slots[n]);
        char reason[kSaveCheckReasonSize];
        if (!CheckSaveSlot(slots[n], reason)) {
            std::fprintf(stderr, "velmora: save slot %d is damaged and shows as empty: %s\n", n + 1, reason);
            ClearSaveSlot(slots[n]);
        }
    }
    const int last = ReadLastSlotFile();
    // A missing file or an out-of-range value such as 7 puts the cursor on slot 0.
    LastSavedSlot = last >= 0 && last < kSaveSlotCount ? last : 0;
    return LastSavedSlot;
}

void ApplySaveSlot(const SaveSlot& slot, GameState& game) {
    // An empty slot short-circuits before CheckSaveSlot runs, so reason stays blank and the
    // message says "empty".
    char reason[kSaveCheckReasonSize] = {};
    if (SaveSlotIsEmpty(slot) || !CheckSaveSlot(slot, reason)) {
        std::fprintf(stderr, "velmora: the save slot cannot be loaded: %s\n", reason[0] != '\0' ? reason : "empty");
        return;
    }
    CopyFields(game, [&slot](int at, int& value) { value = slot.values[at]; });
}
