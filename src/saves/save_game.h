// Saving and loading the game: the save page captures the game into a slot and
// writes it, the load and save pages read the five slots, and the reset frame
// applies the slot being loaded.
//
// The slot files are "save/savedata1.dat" .. "save/savedata5.dat" and the
// last-slot file "save/systemdata.dat", in the user's folder (VELMORA_USER_DIR
// in tests). A save never leaves a half-written file behind, a failed save is
// reported to its caller, and a damaged or foreign file is read as an empty
// slot; every refusal is written to stderr with its reason.
#pragma once

#include "frame/game_state.h"
#include "saves/save_slot.h"

enum class SaveResult {
    kSaved,   // the slot file holds the new content; saveSlots[slot] and LastSavedSlot say so
    kFailed,  // nothing was changed, on disk or in memory: the save page tells the player
};

// The save page's call when the player confirms slot (0..4). Captures the game
// into a slot, writes it to its file, then writes the last-slot file. Only when
// the slot file is written do game.saveSlots[slot] and LastSavedSlot take the
// new content (the page shows "NEW" on it); on kFailed both keep what they
// held, so the page must not set LastSavedSlot itself.
SaveResult CaptureSaveSlot(GameState& game, int slot);

// Refreshes the five slots and LastSavedSlot from disk and returns
// LastSavedSlot, which the opening page takes as its cursor. A missing file is
// an empty slot; a short file fills the slot's beginning (its mapId then reads
// 0: empty); a slot that fails any check of its fields is read as empty.
int ReadSaveSlots(SaveSlot (&slots)[kSaveSlotCount]);

// The reset frame's load step: copies the slot back into the game, which the
// reset has just put at its start values. A slot that fails its checks changes
// nothing.
void ApplySaveSlot(const SaveSlot& slot, GameState& game);
