// The characters' part of every world update: talks begin and run, the
// characters animate, and Carabosse moves on as the rooms' puzzles are solved.
#pragma once

#include "gimmicks/gimmick.h"
#include "story/event_scene.h"
#include "story/npc.h"
#include "story/script_runner.h"

struct MapState;
struct Player;

// Once per world update, after the player's update: for Carabosse, Gaugau and
// Kanabun in turn, a talk may start (Space or Enter in contact, facing the
// character, with nothing else running) or step; then the character animates.
// With a menu open or a cast pose held they only animate.
void UpdateNpcs(ScriptRunner& messageRunner, GimmickStateTable& gimmickStates, Npc (&npcs)[kNpcCount],
                const Player& player, EventScene (&events)[kSceneCount], const MapState& mapState);

// A press of Space or Enter in contact with the character starts its talk, or
// in the great hall and the princess's room Carabosse's scene. 1 when a talk or
// a scene started.
int StartNpcTalk(Npc& npc, ScriptRunner& messageRunner, GimmickStateTable& gimmickStates, const Player& player,
                 EventScene (&events)[kSceneCount], const MapState& mapState);

// Carabosse goes on to the next room once the seal of hers breaks: at most one
// room per update. She is placed there when that room is next entered.
void MoveCarabosseOn(Npc& carabosse, const GimmickStateTable& gimmickStates);
