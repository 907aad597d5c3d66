// The save files on disk: "save/savedata1.dat" .. "save/savedata5.dat" and the
// last-slot file "save/systemdata.dat", under the user's folder.
//
// A file is written whole or not at all: the bytes go to a temporary file in
// the same folder, are flushed to disk, and the temporary file is then renamed
// over the old one, so a crash or a full disk at any moment leaves either the
// old file or the new one. Every failure is written to stderr with its reason.
#pragma once

#include "saves/save_slot.h"

// The folder that holds "save/": the user's folder (UserFilePath) unless a
// test names another; nullptr returns to the user's folder.
void SetSaveRoot(const char* folder);

// Writes slot (0..4) to its file; true once the file holds the new bytes. The
// "save" folder is made when missing.
bool WriteSlotFile(int slot, const SaveSlot& content);

// Writes the last-slot file: 4 bytes, the slot number little-endian. Call it
// only after the slot file is written.
bool WriteLastSlotFile(int slot);

// Reads slot file slot (0..4) into bytes; the number of bytes read (at most
// kSaveSlotBytes), or -1 when the file cannot be opened or read.
int ReadSlotFile(int slot, std::uint8_t (&bytes)[kSaveSlotBytes]);

// The size of slot file slot in bytes, or -1 when it does not exist.
int SlotFileSize(int slot);

// The integer at index (0..2027) of slot file slot as the file holds it, or -1
// when the file is missing or too short to hold it (for replays).
int SlotFileValue(int slot, int index);

// The value of the last-slot file, or -1 when it is missing or shorter than 4
// bytes (its range is the caller's to check).
int ReadLastSlotFile();

// For tests: the step-th file-system step of the writes from now on fails as
// the system would (1 is the next step; 0 turns failures off). Steps are, per
// file: make the folder, open the temporary file, write, flush, close, rename,
// flush the folder.
void FailSaveStep(int step);
// Whether the failure asked for has happened.
bool SaveStepFailed();
