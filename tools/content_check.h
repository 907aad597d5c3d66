// What the content checker's parts share: the rooms as read by the game's own
// reader, and the one way to report a problem (file, layer, cell, message).
#pragma once

#include "maps/map_state.h"
#include "maps/tile_layers.h"

#include <string>
#include <vector>

struct Room {
    int id = -1;  // -1: the room is not part of this check
    std::string path;
    int width = 0;
    int height = 0;
    int tileCount = 0;
    std::vector<int> layers[kLayerCount];

    int At(int layer, int col, int row) const {
        if (col < 0 || row < 0 || col >= width || row >= height) return -1;
        return layers[layer][row * width + col];
    }
};

// Prints "file: layer (col, row): message" (the layer and cell when given) and
// counts the problem.
void Report(const std::string& file, const char* layer, int col, int row, const std::string& message);

// The story's geometry: scripted walks, what each stretch of play must reach,
// crossings that cannot be walked around, objects shown on examine cells, and
// casks only where a save can be loaded. rooms holds kMapCount entries.
void CheckWalkThrough(const Room* rooms);
