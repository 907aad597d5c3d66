// The save slot: the progress that a reset cannot rebuild, as 2028 signed
// 32-bit integers. On disk a slot is exactly these 8112 bytes, little-endian,
// with no header; the layout below is the file format, so it never changes.
#pragma once

#include <cstdint>

constexpr int kSaveSlotCount = 5;
constexpr int kSaveSlotInts = 2028;
constexpr int kSaveSlotBytes = kSaveSlotInts * 4;

struct SaveSlot {
    std::int32_t values[kSaveSlotInts];
};

// Where each field lies, counted in integers (byte offset / 4).
namespace save_layout {
constexpr int kHp = 0;
constexpr int kMp = 1;
constexpr int kX = 2;
constexpr int kY = 3;
constexpr int kFacing = 4;
constexpr int kCharacter = 5;
constexpr int kEnemyRemoved = 6;         // 99: map-major, entry 9m + s
constexpr int kEventState = 105;         // 16
constexpr int kEventDone = 121;          // 16
constexpr int kGimmickFlag = 137;        // 30
constexpr int kGimmickDone = 167;        // 30
constexpr int kMapId = 197;              // 0 marks an empty slot
constexpr int kNpcPlacedByMap = 198;     // 3
constexpr int kNpcRoom = 201;            // 3
constexpr int kGimmickImageIndex = 204;  // 900: entry 30g + i
constexpr int kGimmickShown = 1104;      // 900, same order
constexpr int kSkillLearned = 2004;      // 5
constexpr int kItemCount = 2009;         // 3
constexpr int kItemMaxCount = 2012;      // 3
constexpr int kPotionHeld = 2015;
constexpr int kHotKeySkill = 2016;       // 5
constexpr int kSkillHotKey = 2021;       // 6
constexpr int kCurrentMusic = 2027;
}  // namespace save_layout

// The slot written last (0..4): the save and load pages mark it "NEW" and put
// their cursor on it. 0 until a save or a read.
extern int LastSavedSlot;

// All 2028 integers to 0.
void ClearSaveSlot(SaveSlot& slot);

// A slot whose mapId is 0 holds no game: the pages show "NO DATA" and refuse
// to load it. Slots that fail their checks are read as empty (ReadSaveSlots).
bool SaveSlotIsEmpty(const SaveSlot& slot);

// The slot as the file's bytes, and back; little-endian whatever the host.
// Decoding fills the slot's beginning from size bytes (at most 8112) and leaves
// the rest 0.
void EncodeSaveSlot(const SaveSlot& slot, std::uint8_t (&bytes)[kSaveSlotBytes]);
void DecodeSaveSlot(const std::uint8_t* bytes, int size, SaveSlot& slot);
