// The music that belongs to a room, chosen when the player arrives in it.
#pragma once

#include "audio/bgm_bank.h"

// The track entering mapId from previousMapId should start, or 0 when the music
// is left as it is. puzzleDone7 and puzzleDone26 are the `done` flags of gimmick
// states 7 and 26.
int RoomMusicTrack(int mapId, int previousMapId, int puzzleDone7, int puzzleDone26);

void PlayRoomMusic(BgmBank& bgm, int mapId, int previousMapId, int puzzleDone7, int puzzleDone26);
