/*
 * Maps a saved room id to the Shift-JIS name shown on the save pages; only ids 2, 5 and 8 have
 * names.
 */
#include "menus/save_room_names.h"

const char* SaveRoomName(int mapId) {
    switch (mapId) {
        case 2: return "\x83\x5F\x83\x43\x83\x6A\x83\x93\x83\x4F";                  // the dining room
        case 5: return "\x83\x58\x83\x43\x81\x5B\x83\x67\x83\x8B\x81\x5B\x83\x80";  // the suite
        case 8: return "\x83\x4A\x83\x89\x83\x7B\x83\x58\x82\xCC\x95\x94\x89\xAE";  // Carabosse's room
        default: return "";
    }
}

// Room 0 is rejected first, and any other room must have a non-empty name.
int SaveRoomLoadable(int mapId) { return mapId != 0 && SaveRoomName(mapId)[0] != '\0' ? 1 : 0; }
