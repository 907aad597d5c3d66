#include "audio/room_music.h"

int RoomMusicTrack(int mapId, int previousMapId, int puzzleDone7, int puzzleDone26) {
    // The first rule applies only while gimmick 7 is done or neither is: with 26
    // done and 7 not, the rooms 5..8 keep whatever plays.
    if (puzzleDone7 == 1 || (puzzleDone7 == 0 && puzzleDone26 == 0)) {
        if (mapId == 5 && previousMapId == 6) {
            return kTrackRoomTheme;
        }
        if (mapId == 6) {
            return kTrackGaugau;
        }
        if (mapId == 7) {
            return kTrackGarden;
        }
        if (mapId == 8) {
            return kTrackCarabosse;
        }
    }
    if (mapId == 9) {
        return kTrackPrincess;
    }
    if (puzzleDone7 == 1 && mapId == 1 && (previousMapId == 8 || previousMapId == 9)) {
        return kTrackRoomTheme;
    }
    return 0;
}

void PlayRoomMusic(BgmBank& bgm, int mapId, int previousMapId, int puzzleDone7, int puzzleDone26) {
    const int track = RoomMusicTrack(mapId, previousMapId, puzzleDone7, puzzleDone26);
    if (track != 0) {
        PlayMusic(bgm, track);
    }
}
