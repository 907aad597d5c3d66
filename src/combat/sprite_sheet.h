// One loaded sprite sheet: the images of its cells, cut row by row from the top
// left. Effect sheets and character sheets share this record.
#pragma once

constexpr int kSpriteSheetMaxCells = 60;
constexpr int kSpriteSheetPathSize = 52;
constexpr int kEffectSheetCount = 39;  // the effect sheets every animated effect draws from

struct SpriteSheet {
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    int total;                        // cells actually loaded; a cell at or beyond it shows nothing
    int cells[kSpriteSheetMaxCells];  // image handles
    char path[kSpriteSheetPathSize];
};

// The image of a cell, or 0 (no image) for a cell the sheet does not have.
inline int SpriteSheetCell(const SpriteSheet& sheet, int cell) {
    if (cell < 0 || cell >= sheet.total || cell >= kSpriteSheetMaxCells) return 0;
    return sheet.cells[cell];
}

// Fills the record and cuts the sheet's cells under the colour key in force.
void LoadSpriteSheet(SpriteSheet& sheet, const char* path, int total, int columns, int rows, int cellWidth,
                     int cellHeight);

// Asks the kit to decode the sheet's picture in the background.
void PrepareSpriteSheet(const SpriteSheet& sheet);
