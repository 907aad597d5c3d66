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
