/*
 * Clears, tests and converts slots between their integers and the file's little-endian bytes.
 */
#include "saves/save_slot.h"

int LastSavedSlot = 0;

void ClearSaveSlot(SaveSlot& slot) {
    for (std::int32_t& value : slot.values) value = 0;
}

bool SaveSlotIsEmpty(const SaveSlot& slot) { return slot.values[save_layout::kMapId] == 0; }

void EncodeSaveSlot(const SaveSlot& slot, std::uint8_t (&bytes)[kSaveSlotBytes]) {
    for (int i = 0; i < kSaveSlotInts; ++i) {
        const auto value = static_cast<std::uint32_t>(slot.values[i]);
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
}

void DecodeSaveSlot(const std::uint8_t* bytes, int size, SaveSlot& slot) {
    ClearSaveSlot(slot);
    // A failed read's size of -1 leaves the slot all zeros, which makes it empty.
    if (bytes == nullptr || size <= 0) return;
    if (size > kSaveSlotBytes) size = kSaveSlotBytes;
    for (int at = 0; at < size; ++at) {
        // The byte at offset 4i+b is shifted by 8b into values[i]: the bytes 01 02 00 00 give 513.
        const auto byte = static_cast<std::uint32_t>(bytes[at]) << (8 * (at % 4));
        slot.values[at / 4] = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.values[at / 4]) | byte);
    }
}
