/*
 * Carries out room changes in two phases. DetectMapChange, at the end of a world update, records
 * the destination and arrival offset and starts the fade. ApplyMapChange, at the start of a later
 * update, loads the room and places the player. A pending warp takes the same path, but it lands
 * at a fixed point instead of beyond the arrival cell. changePending links the two phases, and
 * while it is 1 no new change is detected.
 */
#include "maps/map_change.h"

#include "audio/room_music.h"
#include "audio/sound_effects.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_place.h"
#include "maps/collision.h"
#include "maps/map_loader.h"
#include "maps/tile_layers.h"

namespace {

constexpr int kFadeModeNone = 0;
constexpr int kFadeModeMapChange = 3;
constexpr int kMapChangeMusicFadeFrames = 10;

bool ValidMapId(int mapId) { return mapId >= 0 && mapId < kMapCount; }

// An active request is left alone, so a change is not asked to restart a sound that is still
// running.
void RequestMapChangeSound(Player& player) {
    SoundRequest& request = player.sounds[kSoundMapChange];
    if (request.active == 1) {
        return;
    }
    request.mode = kSoundModeOnce;
    request.length = 0;
    request.countdown = 0;
    request.active = 1;
}

// A warp: asked for between frames, found like an exit at the end of a world
// update, and landed by the change that carries it out.
constexpr int kWarpNone = 0;
constexpr int kWarpAsked = 1;
constexpr int kWarpLanding = 2;
struct WarpLanding {
    int state;
    int mapId;
    int x;
    int y;
};
// Only one warp is held. A second RequestWarp before detection overwrites the first.
WarpLanding PendingWarp = {kWarpNone, 0, 0, 0};

// Starts the change into destination, for an exit or a warp.
void StartMapChange(MapState& mapState, Player& player, BgmBank& bgm, int destination) {
    // previousMapId must be saved before mapId is overwritten, because PlaceAtArrival later
    // searches the new room for this value.
    mapState.previousMapId = mapState.mapId;
    mapState.changePending = 1;
    FadeMode = kFadeModeMapChange;
    mapState.mapId = destination;
    mapState.arrivalOffsetX = 0;
    mapState.arrivalOffsetY = 0;
    RequestMapChangeSound(player);
    if (MapChangeFadesMusic(mapState.mapId, mapState.previousMapId)) {
        StartMusicFadeOut(bgm, kMapChangeMusicFadeFrames);
    }
}

}  // namespace

bool RequestWarp(int mapId, int landingX, int landingY) {
    if (!ValidMapId(mapId)) return false;
    PendingWarp = WarpLanding{kWarpAsked, mapId, landingX, landingY};
    return true;
}

// Searches whichever room is loaded in TileLayers: the room being left when called from
// DetectMapChange, and the new room when called from PlaceAtArrival.
bool FindMapNumCell(const MapState& mapState, int value, int& column, int& row) {
    for (int r = 0; r < mapState.height; ++r) {
        for (int c = 0; c < mapState.width; ++c) {
            if (CellValue(TileLayers[kMapNum], c, r) == value) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool MapChangeFadesMusic(int mapId, int previousMapId) {
    // For example, entering room 7 always fades the music, room 5 fades it only when coming from
    // 6, and room 1 only when coming from 8 or 9.
    if (mapId >= 6 && mapId <= 9) {
        return true;
    }
    return (mapId == 5 && previousMapId == 6) ||
           (mapId == 1 && (previousMapId == 8 || previousMapId == 9));
}

int RoomOnScreen(const MapState& mapState) {
    return mapState.changePending == 1 ? mapState.previousMapId : mapState.mapId;
}

void DetectMapChange(MapState& mapState, Player& player, BgmBank& bgm) {
    if (mapState.changePending == 1) {
        return;
    }
    // A pending warp takes precedence over an exit under the player in the same update.
    if (PendingWarp.state == kWarpAsked) {
        PendingWarp.state = kWarpLanding;
        StartMapChange(mapState, player, bgm, PendingWarp.mapId);
        return;
    }
    if (BoxTouchesLayer(player.x, player.y, 0, TileLayers[kMapOut]) == 0) {
        return;
    }
    const int destination =
        BoxCornerValue(TileLayers[kMapNum], player.boxWidth, player.boxHeight, player.x, player.y);
    if (!ValidMapId(destination)) {
        return;
    }
    const int direction =
        BoxCornerValue(TileLayers[kMapOut], player.boxWidth, player.boxHeight, player.x, player.y);

    // The state here is none or landing, since an asked warp has already returned. Clearing it
    // stops a leftover landing from moving the player after this exit's change.
    PendingWarp.state = kWarpNone;
    StartMapChange(mapState, player, bgm, destination);

    // The offset carries the player's place along a multi-cell exit over to the
    // arrival run; it is measured from the old room's first exit cell.
    int column = 0;
    int row = 0;
    // If no cell names the destination, the offsets stay 0 while the change still goes ahead.
    if (!FindMapNumCell(mapState, destination, column, row)) {
        return;
    }
    switch (direction) {
        case kExitUp:
            mapState.arrivalOffsetX = player.prevX - kTileSize * column;
            mapState.arrivalOffsetY = -kTileSize;
            break;
        case kExitDown:
            mapState.arrivalOffsetX = player.prevX - kTileSize * column;
            mapState.arrivalOffsetY = kTileSize;
            break;
        case kExitLeft:
            mapState.arrivalOffsetX = -kTileSize;
            mapState.arrivalOffsetY = player.prevY - kTileSize * row;
            break;
        case kExitRight:
            mapState.arrivalOffsetX = kTileSize;
            mapState.arrivalOffsetY = player.prevY - kTileSize * row;
            break;
        default:
            break;
    }
}

void PlaceAtArrival(const MapState& mapState, Player& player) {
    int column = 0;
    int row = 0;
    if (!FindMapNumCell(mapState, mapState.previousMapId, column, row)) {
        return;
    }
    player.x = kTileSize * column + mapState.arrivalOffsetX;
    player.y = kTileSize * row + mapState.arrivalOffsetY;
    // Setting prev equal to the new position drops any position carried over from the old room.
    player.prevX = player.x;
    player.prevY = player.y;
}

void EnterMap(MapState& mapState, EnemyTable& enemies, Npc (&npcs)[kNpcCount], GimmickTable& gimmicks) {
    // The map is loaded first, so that characters, enemies and objects are placed on the new
    // room's layers.
    LoadMap(mapState);
    PlaceNpcs(mapState, npcs);
    SpawnEnemies(mapState, enemies);
    PlaceAllGimmicks(mapState, gimmicks);
}

void ApplyMapChange(MapState& mapState, Player& player, BgmBank& bgm, EnemyTable& enemies, Npc (&npcs)[kNpcCount],
                    GimmickTable& gimmicks, const GimmickStateTable& gimmickStates) {
    if (mapState.changePending == 0) {
        return;
    }
    // The flag is cleared before anything else, so DetectMapChange can see new exits from the next
    // update on.
    mapState.changePending = 0;
    // Fade mode 0 lets UpdateCamera follow the player again.
    FadeMode = kFadeModeNone;
    // A step in progress is abandoned.
    player.stepX = 0;
    player.stepY = 0;
    player.moving = 0;
    EnterMap(mapState, enemies, npcs, gimmicks);
    PlayRoomMusic(bgm, mapState.mapId, mapState.previousMapId, gimmickStates[kGimmickLastSeal].done,
                  gimmickStates[kGimmickStaff].done);
    // A landing warp replaces arrival-cell placement entirely.
    if (PendingWarp.state == kWarpLanding) {
        PendingWarp.state = kWarpNone;
        player.x = PendingWarp.x;
        player.y = PendingWarp.y;
        player.prevX = player.x;
        player.prevY = player.y;
        return;
    }
    PlaceAtArrival(mapState, player);
}
