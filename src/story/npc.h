// The three characters besides the player: the fairy Carabosse, the dog Gaugau
// and the beetle Kanabun. Each is one record in GameState (npcs[kind]); rooms
// place them from their mapNpc layer, scenes walk and turn them, and the player
// talks to them with Space or Enter.
#pragma once

#include "combat/frame_table.h"
#include "story/character_places.h"

enum NpcKind : int {
    kNpcCarabosse = 0,
    kNpcGaugau = 1,
    kNpcKanabun = 2,
};

// Pose codes of the frame table a character's facing may hold besides the
// eight facings.
constexpr int kPoseGaugauHappy = 32;
constexpr int kPoseFloating = 47;
constexpr int kPoseSpecial = 50;

struct Npc {
    int drawX;        // top-left of the sprite cell, recomputed when drawn
    int drawY;
    int cellWidth;    // sprite cell size in pixels
    int cellHeight;
    int x;            // top-left of the 32 x 32 body
    int y;
    int bodyWidth;
    int bodyHeight;
    int kind;         // NpcKind, equal to the record's index
    int talking;      // 1 while this character's dialogue runs
    int stepX;        // pixels per frame of a scripted walk, 0 standing
    int stepY;
    int walking;      // 1 while one tile of a scripted walk is under way
    int animFrame;    // index into frameTable of the cell shown
    int animCounter;  // walk or pose cycle, 0..299
    int stepEndX;     // where the current one-tile step ends
    int stepEndY;
    int spriteSet;    // the characterSheets entry holding its cells
    int present;      // 1 while it stands in the current room: drawn, solid, can talk
    int placedByMap;  // 1 if the room's mapNpc layer places it
    int room;         // the room where it lives
    FrameTable frameTable;
    int facing;       // a facing code or a pose code
    int fixedPose;    // 1 when facing is a pose that cycles by itself
    int mirror;
    float scale;
    double angle;     // radians
};

// The start values of character kind (0..2); other kinds change nothing.
void InitNpc(Npc& npc, int kind);
