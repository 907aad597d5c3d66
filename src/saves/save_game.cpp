#include "saves/save_game.h"

SaveResult CaptureSaveSlot(GameState& game, int slot) {
    (void)game;
    (void)slot;
    return SaveResult::kFailed;
}

int ReadSaveSlots(SaveSlot (&slots)[kSaveSlotCount]) {
    for (SaveSlot& slot : slots) ClearSaveSlot(slot);
    LastSavedSlot = 0;
    return LastSavedSlot;
}

void ApplySaveSlot(const SaveSlot& slot, GameState& game) {
    (void)slot;
    (void)game;
}
