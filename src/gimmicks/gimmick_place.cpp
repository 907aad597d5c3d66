/*
 * Places one gimmick number's instances from the room's gimmick layer when a room is entered. The
 * instances shown in the last room are taken away first. Then each matching cell, read row by row,
 * fills the next instance slot.
 */
#include "gimmicks/gimmick_place.h"

#include "maps/tile_layers.h"

#include <algorithm>

void PlaceGimmicks(const MapState& mapState, Gimmick (&instances)[kGimmickInstances], int number) {
    for (Gimmick& gimmick : instances) {
        // Hidden-for-good instances are left untouched here, so they stay hidden in the new room.
        if (gimmick.shown == kShown) {
            gimmick.present = 0;
            gimmick.shown = kNotPlaced;
        }
    }
    const TileGrid& layer = TileLayers[kMapGimmick];
    const TileGrid& drawn = TileLayers[kMapGimmickDraw];
    // Rows the room's file never wrote hold no object, so the scan stops there.
    const int firstRow = std::max(0, layer.writtenBegin);
    const int endRow = std::min({mapState.height, layer.writtenEnd, kGridSize});
    const int width = std::min(mapState.width, kGridSize);
    int placed = 0;
    for (int row = firstRow; row < endRow && placed < kGimmickInstances; ++row) {
        for (int column = 0; column < width && placed < kGimmickInstances; ++column) {
            // Example: number 8 in cells (3, 2) then (5, 2) gives instance 0 x = 3 * kTileSize and
            // instance 1 x = 5 * kTileSize, both with y = 2 * kTileSize.
            if (CellValue(layer, column, row) != number) continue;
            Gimmick& gimmick = instances[placed];
            gimmick.x = column * kTileSize;
            gimmick.y = row * kTileSize;
            gimmick.placedMap = mapState.mapId;
            const int tile = CellValue(drawn, column, row);
            if (tile != -1) gimmick.images[0] = TileImages[tile];
            // Only an unplaced instance is shown; a hidden-for-good one gets its position and
            // picture but stays absent.
            if (gimmick.shown == kNotPlaced) {
                gimmick.present = 1;
                gimmick.shown = kShown;
            }
            ++placed;
        }
    }
}

void PlaceAllGimmicks(const MapState& mapState, GimmickTable& gimmicks) {
    for (int number = 0; number < kGimmickNumbers; ++number) PlaceGimmicks(mapState, gimmicks[number], number);
}
