// The enemies: the record every enemy slot holds, the twelve kinds, the slots of
// each room and their spawning from the room's enemy layer.
//
// GameState holds nine slots per room (enemies[map][slot]) and one more record,
// eventEnemy, that only event scenes place and move. Only the nine slots of the
// current room are updated and drawn.
#pragma once

#include "audio/sound_request.h"
#include "combat/animator.h"
#include "combat/frame_table.h"
#include "combat/sprite_sheet.h"
#include "maps/map_state.h"

constexpr int kEnemySlotCount = 9;
constexpr int kEnemyKindCount = 12;        // kinds 0..11, one character sheet each
constexpr int kCharacterSheetCount = 12;
constexpr int kAttackRequestCount = 12;    // attacks 5..11 are asked for
constexpr int kAiCounterCount = 6;
constexpr int kMaxAlert = 1800;
constexpr int kEnemyBoxSize = 32;

// The kinds by number.
constexpr int kKindCarabosse = 0;
constexpr int kKindGaugau = 1;
constexpr int kKindRat = 2;
constexpr int kKindRedBeetle = 3;
constexpr int kKindBeetle = 4;
constexpr int kKindKing = 5;
constexpr int kKindQueen = 6;
constexpr int kKindBishop = 7;
constexpr int kKindRook = 8;
constexpr int kKindKnight = 9;
constexpr int kKindPawn = 10;
constexpr int kKindButterfly = 11;

// animMode: how AnimateEnemy chooses the frame.
constexpr int kAnimWalk = 0;   // from the step direction
constexpr int kAnimCycle = 1;  // three frames from facingBase
constexpr int kAnimHold = 2;   // the current frame stays

struct Enemy {
    int drawX;         // sprite top-left, recomputed when drawn
    int drawY;
    int drawWidth;
    int drawHeight;
    int stepX;         // per-frame displacement of the current step
    int stepY;
    int speed;         // pixels per frame of a chase step
    int frame;         // index into frameTable
    int hp;            // 0 or less while active: dies in its next update
    int sightX;        // the sight box, centred on the collision box
    int sightY;
    int sightWidth;
    int sightHeight;
    int alert;         // positive while it hunts the player; at most kMaxAlert
    int x;             // top-left of the 32 x 32 collision box
    int y;
    int boxWidth;
    int boxHeight;
    int active;        // 1 while present and alive
    int removed;       // 1 once an event scene took it out of the story; saved
    int animTick;
    int kind;
    int canMoveX;      // TryMove results of the current step
    int canMoveY;
    int stepTargetX;
    int stepTargetY;
    int moving;        // 1 while a step is under way
    int attackRequest[kAttackRequestCount];  // flag k asks for enemy attack k
    int aiPhase;
    int lastAiPhase;
    int aiCounter[kAiCounterCount];
    int hurtCount;     // Gaugau's hurt reactions
    FrameTable frameTable;  // sheet cell of each frame index
    int facingBase;    // first frame index of the current facing or pose
    int animMode;
    int mirrored;      // drawn flipped left to right (Gaugau only)
    int hurtTimer;     // frames of orange tint and protection from skills
    int previousHp;    // hp before the player's skills acted last update
    int pulled;        // 1 while the storm drags it toward the pull target
    int pullTargetX;
    int pullTargetY;
    int stepRequest;   // 1: the behaviour asks for one chase step
    int imageSet;      // which characterSheets it is drawn from
    int previousAlert; // alert at the start of the current update
    int alertGain;     // added per update the player is in sight, and per skill hit
    int contactDamage;
    Animator deathAnim;  // the burst where it dies
    SoundRequest sounds[kSoundEffectCount];
};

using EnemyTable = Enemy[kMapCount][kEnemySlotCount];

// The values a kind starts with.
struct EnemyKind {
    const char* sheetFile;
    int cellCount;
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
    int drawWidth;
    int drawHeight;
    int speed;
    int hp;
    int sightWidth;
    int sightHeight;
    int startAlert;
    int alertGain;
    int contactDamage;
    int frameTableType;
};
extern const EnemyKind kEnemyKinds[kEnemyKindCount];

// facingBase for a mapAngle value 0..7 (up, up-left, left, ... up-right).
extern const int kAngleFacingBase[8];

// Every field 0, the death burst a cleared animator and the 35 sound requests
// set up; for a new game.
void ResetEnemySlot(Enemy& enemy);

// The start values of kind k; x, y, active and removed are left alone. A kind
// outside 0..11 changes nothing.
void InitEnemy(int kind, Enemy& enemy);

// The twelve character sheets, loaded once under the colour key in force.
void LoadEnemyImages(SpriteSheet (&characterSheets)[kCharacterSheetCount]);
// Asks the kit to decode every enemy's sheet in the background, after the effect
// sheets, so that an enemy's first appearance in a room costs no decoding.
void PrepareEnemyImages(const SpriteSheet (&characterSheets)[kCharacterSheetCount]);

// Creates the current room's enemies from its mapEnemy and mapAngle layers, in
// row order, into slots 0..8 of enemies[mapState.mapId]; every other slot of
// every room becomes inactive. Returns the number of slots it filled.
int SpawnEnemies(const MapState& mapState, EnemyTable& enemies);
