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

// The order in which PrepareEffectSheets hands the sheets to the kit: the order
// a player meets them.
extern const int kEffectSheetPreparingOrder[kEffectSheetCount];

// Has the kit decode every sheet's picture in the background, so that an
// effect's first appearance does not stall its frame.
void PrepareEffectSheets(const SpriteSheet (&effectSheets)[kEffectSheetCount]);
