// The record of the current room, a member of GameState.
#pragma once

constexpr int kMapCount = 11;  // MapId 0..10

struct MapState {
    int mapId;           // the current room, 0..10
    int previousMapId;   // the room the player came from
    int changePending;   // 1 between detecting a map change and carrying it out
    int arrivalOffsetX;  // the player's position relative to the arrival cell, in pixels
    int arrivalOffsetY;
    int width;           // the room's size in tiles, from its map line
    int height;
    int tileImageCount;  // tile image handles made by the last load; the next load frees them
};
