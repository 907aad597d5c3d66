// Where the game's content is. The game names every content file by a path
// under "data/" (relative, as it always did); the kit opens such a path inside
// the folder that the start-up found to hold data/ (see FindDataFolder in
// kit.h). No SDL here: the text-file reader and its fuzzer use this too.
#pragma once

constexpr int kMaxKitPath = 1024;

// The folder that holds data/, with or without a trailing "/"; "" (the start
// value) means the current directory. A folder too long to hold is refused.
bool SetDataFolder(const char* folder);
const char* DataFolder();

// path itself, or the data folder joined to it when path starts with "data/"
// and a data folder is set. buffer holds kMaxKitPath bytes; a joined path that
// does not fit gives nullptr, which every loader treats as a missing file.
const char* ResolveDataPath(const char* path, char* buffer);

// The files the game cannot start without: the first room's map and its main
// tile sheet, the script of the opening scene, the player's sprite sheet. A
// folder whose data/ lacks one of them is not taken for the game's.
constexpr int kRequiredDataFileCount = 4;
extern const char* const kRequiredDataFiles[kRequiredDataFileCount];

// The first of kRequiredDataFiles that is not a non-empty file inside folder
// (the folder that holds data/, with or without a trailing "/"), or nullptr
// when it has them all.
const char* MissingDataFile(const char* folder);
