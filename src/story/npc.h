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

struct MapState;
struct Player;
struct SpriteSheet;

// On every room entry, after the map is loaded, and when a scene rebuilds a
// room: nobody is present, then each character that the room's mapNpc layer
// places and that lives in this room stands on its cell (a later cell wins),
// turned by the mapAngle layer. A mapNpc value above 2 places nobody.
void PlaceNpcs(const MapState& mapState, Npc (&npcs)[kNpcCount]);

// Every frame: the cell shown, from the pose, the standing facing or the walk.
void AnimateNpc(Npc& npc);

// Whether the player touches one side of the character's body and faces it
// (contact is exact: the player's edge on the pixel next to the body). Turns the
// character toward the player. 1 player below, 2 above, 3 right, 4 left; 0 none.
int FacePlayer(const Player& player, Npc& npc);

// One frame of a scripted walk, one tile at a time with both axes together and
// no collision; 1 in the frame the character stands on the target, turned to
// finalFacing. speed divides 32.
int WalkNpcTo(Npc& npc, int targetX, int targetY, int speed, int finalFacing);

// WalkNpcTo, except that a character who stands still never starts a tile step
// that would brush the 32 x 32 box at (avoidX, avoidY) (the player, say) when
// a straight step toward the target along one axis is clear: she goes round
// instead. Where the walk's own steps are clear it is WalkNpcTo frame for frame.
int WalkNpcClearOf(Npc& npc, int targetX, int targetY, int speed, int finalFacing, int avoidX, int avoidY);

// Once per drawn frame, after the player; nothing unless present.
// Where the sprite cell stands for the body: centred across it, feet on its
// bottom edge. The drawing sets it each frame; a scene that starts an effect on
// the character sets it first, so the effect lines up even before a draw.
void PlaceNpcSprite(Npc& npc);
void DrawNpc(Npc& npc, const SpriteSheet* characterSheets, int sheetCount);
