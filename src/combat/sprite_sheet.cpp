/*
 * Loads a sprite sheet's cells into the shared record and asks for its picture to be decoded ahead
 * of its first draw.
 */
#include "combat/sprite_sheet.h"

#include "platform/kit.h"

#include <cstdio>

void LoadSpriteSheet(SpriteSheet& sheet, const char* path, int total, int columns, int rows, int cellWidth,
                     int cellHeight) {
    sheet.cellWidth = cellWidth;
    sheet.cellHeight = cellHeight;
    sheet.columns = columns;
    sheet.rows = rows;
    sheet.total = total;
    // The path is copied cut to the record's buffer and always terminated.
    std::snprintf(sheet.path, sizeof sheet.path, "%s", path);
    // The kit fills sheet.cells with one image handle per cell, total in all.
    LoadImageCells(path, total, columns, rows, cellWidth, cellHeight, sheet.cells);
}

void PrepareSpriteSheet(const SpriteSheet& sheet) {
    // The cells share one picture: preparing the first prepares them all.
    if (sheet.cells[0] > 0) PrepareImage(sheet.cells[0]);
}
