#include "combat/effect_sheets.h"

#include "platform/kit.h"

namespace {
constexpr int kWhite = 255;
}

// Sheet 36 asks for 60 cells from its 5 x 6 grid; the kit cuts the 30 that exist
// and the freeze attack only ever shows cells 0..28.
const EffectSheetEntry kEffectSheetEntrys[kEffectSheetCount] = {
    {"data/graph/seal_green.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_orange.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_white.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_yellow.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_red.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_blue.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/seal_black.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_green.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_orange.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_white.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_yellow.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_red.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_blue.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/break_black.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/cast_fire.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/cast_wind.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/cast_ice.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {"data/graph/fire.png", 8, 8, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/flame.png", 25, 5, 5, 192, kWhite, kWhite, kWhite},
    {"data/graph/dark.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/slash.bmp", 25, 5, 5, 96, 0, 255, 0},
    {"data/graph/storm.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/iceblock.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/wrath.png", 40, 5, 8, 192, kWhite, kWhite, kWhite},
    {"data/graph/red.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/sword.bmp", 25, 5, 5, 96, 45, 139, 89},
    {"data/graph/devileye.png", 10, 10, 1, 240, kWhite, kWhite, kWhite},
    {"data/graph/kirakira.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/break_aqua.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {"data/graph/kirakira2.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/bfly_bubble.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/cast_sword.png", 15, 5, 3, 48, kWhite, kWhite, kWhite},
    {"data/graph/cast_red.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {"data/graph/green.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/cast_green.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {"data/graph/bubble.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/freeze.png", 60, 5, 6, 192, kWhite, kWhite, kWhite},
    {"data/graph/slasher1.bmp", 25, 5, 5, 96, 0, 0, 0},
    {"data/graph/rosefire.png", 8, 8, 1, 240, kWhite, kWhite, kWhite},
};

void LoadEffectSheets(SpriteSheet (&effectSheets)[kEffectSheetCount]) {
    // The cells are mostly clear around their figures: only their visible parts are kept.
    SetCellPacking(1);
    for (int index = 0; index < kEffectSheetCount; ++index) {
        const EffectSheetEntry& entry = kEffectSheetEntrys[index];
        SetColorKey(entry.keyR, entry.keyG, entry.keyB);
        LoadSpriteSheet(effectSheets[index], entry.path, entry.total, entry.columns, entry.rows, entry.cellSize,
                        entry.cellSize);
        SetColorKey(kWhite, kWhite, kWhite);
    }
    SetCellPacking(0);
}

// The player's own skills first (the fireball, the flame and the cast circles,
// the darkness mine and its blast, the storm, the ice blocks), then the burst
// of a defeated enemy, the wrath trap and the chess pieces' attacks met in the
// first rooms; then every other sheet.
const int kEffectSheetPreparingOrder[kEffectSheetCount] = {
    17, 18, 14, 15, 16, 19, 20, 21, 22, 35, 23, 24, 32, 33, 34,
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 25,
    26, 27, 28, 29, 30, 31, 36, 37, 38,
};

void PrepareEffectSheets(const SpriteSheet (&effectSheets)[kEffectSheetCount]) {
    for (const int index : kEffectSheetPreparingOrder) PrepareSpriteSheet(effectSheets[index]);
}
