// How the tools find the game's data: in the current folder (the project root,
// where they are usually run), else where the game itself looks. A tool that
// finds none says where it looked and must end with a failure: drawing or
// checking without data gives empty results that look like success.
#pragma once

#include "platform/data_path.h"
#include "platform/kit.h"

#include <cstdio>
#include <unistd.h>

inline bool FindToolData(const char* tool) {
    if (MissingDataFile(".") == nullptr) return SetDataFolder("");
    char searched[4096];
    if (FindDataFolder(searched, sizeof searched) == 0) return true;
    char here[kMaxKitPath];
    if (getcwd(here, sizeof here) == nullptr) here[0] = '\0';
    std::fprintf(stderr, "%s: cannot find the game's data folder; looked in:\n  %s/\n%s", tool, here, searched);
    return false;
}
