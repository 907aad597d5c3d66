#include "audio/room_music.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomMusicTest, RoomTable) {
    struct Case {
        int mapId;
        int previousMapId;
        int done7;
        int done26;
        int track;
    };
    const Case cases[] = {
        // Neither puzzle done, or gimmick 7 done: the western rooms have their music.
        {5, 6, 0, 0, kTrackRoomTheme},
        {5, 6, 1, 1, kTrackRoomTheme},
        {5, 4, 0, 0, 0},
        {6, 5, 0, 0, kTrackGaugau},
        {7, 6, 1, 0, kTrackGarden},
        {8, 7, 0, 0, kTrackCarabosse},
        // Gimmick 26 done and 7 not: those rooms keep what plays.
        {5, 6, 0, 1, 0},
        {6, 5, 0, 1, 0},
        {7, 6, 0, 1, 0},
        {8, 7, 0, 1, 0},
        // Map 9 always has its own.
        {9, 8, 0, 0, kTrackPrincess},
        {9, 8, 0, 1, kTrackPrincess},
        // Back in map 1 from the far rooms once gimmick 7 is done.
        {1, 8, 1, 0, kTrackRoomTheme},
        {1, 9, 1, 1, kTrackRoomTheme},
        {1, 8, 0, 0, 0},
        {1, 2, 1, 0, 0},
        // Rooms without music of their own.
        {0, 1, 1, 1, 0},
        {2, 0, 0, 0, 0},
        {3, 2, 1, 0, 0},
        {4, 3, 0, 0, 0},
        {10, 9, 1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomMusicTrack(c.mapId, c.previousMapId, c.done7, c.done26), c.track)
            << "map " << c.mapId << " from " << c.previousMapId << " done7 " << c.done7
            << " done26 " << c.done26;
    }
}

}  // namespace
