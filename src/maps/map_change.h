// Moving the player between rooms through the exits: a change is found at the
// end of a world update, hidden behind the fade to black, and carried out by the
// first world update once the screen is black.
#pragma once

#include "audio/bgm_bank.h"
#include "combat/player.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "maps/map_state.h"
#include "story/npc.h"

// Exit directions, the mapOut value under the player when the exit is taken.
constexpr int kExitUp = 0;
constexpr int kExitDown = 1;
constexpr int kExitLeft = 2;
constexpr int kExitRight = 3;

// The last step of every world update, also while a menu is open: when the
// player's box touches an exit, records the destination and the arrival offset,
// starts the fade to black (FadeMode 3), asks for the map-change sound and may
// start fading the music out. It changes no room. An exit whose mapNum names no
// room (outside 0..10) is not taken: nothing changes, no fade, no sound.
void DetectMapChange(MapState& mapState, Player& player, BgmBank& bgm);

// Asks for a change into room mapId (0..10) that lands the player at
// (landingX, landingY) instead of beyond an arrival cell. The next
// DetectMapChange takes it as if the player had stepped on an exit: the same
// fade, sound, music fade, load and spawn. For replays that set up a test in
// any room; nothing in play asks for it. False, asking nothing, for a room
// outside 0..10.
bool RequestWarp(int mapId, int landingX, int landingY);

// The room the screen shows: the room being left until the fade-out ends (from
// a change's first frame mapId already names the destination), else mapId.
int RoomOnScreen(const MapState& mapState);

// Whether taking an exit into mapId from previousMapId fades the music out.
bool MapChangeFadesMusic(int mapId, int previousMapId);

// The first step of every world update: carries out a pending change. The room
// is entered, its music chosen, and the player placed beyond the arrival cell.
// The music may depend on whether seal 7 is broken and the staff gone.
void ApplyMapChange(MapState& mapState, Player& player, BgmBank& bgm, EnemyTable& enemies, Npc (&npcs)[kNpcCount],
                    GimmickTable& gimmicks, const GimmickStateTable& gimmickStates);

// Puts the player at the arrival cell of the room just left plus the recorded
// offset, in the room now loaded; a room without such a cell leaves it in place.
void PlaceAtArrival(const MapState& mapState, Player& player);

// Finds the first mapNum cell holding value, rows top to bottom and columns left
// to right within the room's size; false when none does.
bool FindMapNumCell(const MapState& mapState, int value, int& column, int& row);

// Loads the room mapState.mapId and places what stands in it: the characters
// who live there, then its enemies, then its objects.
void EnterMap(MapState& mapState, EnemyTable& enemies, Npc (&npcs)[kNpcCount], GimmickTable& gimmicks);
