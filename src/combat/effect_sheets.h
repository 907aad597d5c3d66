// The 39 effect sheets every animated effect draws from, loaded once at start-up.
#pragma once

#include "combat/sprite_sheet.h"

struct EffectSheetEntry {
    const char* path;
    int total;     // cells asked of the kit
    int columns;
    int rows;
    int cellSize;  // square cells
    int keyR, keyG, keyB;  // the colour key set just before loading
};

extern const EffectSheetEntry kEffectSheetEntrys[kEffectSheetCount];

void LoadEffectSheets(SpriteSheet (&effectSheets)[kEffectSheetCount]);
