// The player character: its record, start values and images, the per-frame
// update (walking tile by tile, the walk cycle, magic regeneration, the start of
// death), its drawing, and two services for event scenes and enemies.
#pragma once

#include "audio/sound_request.h"
#include "combat/animator.h"
#include "combat/frame_table.h"

struct RoomBlockers;

constexpr int kPlayerCharacterCount = 3;  // 0 none chosen yet, 1 male, 2 female
constexpr int kPlayerCellCount = 24;

constexpr int kPlayerDeathSound = 28;  // "data/se/bubble_player.ogg"
constexpr int kPlayerHurtSound = 15;   // "data/se/damage3.ogg", whatever hurts the player
constexpr int kPlayerHurtFrames = 40;  // protection after an enemy's body or bite
constexpr int kBubbleSheet = 35;
constexpr int kRegenInterval = 55;     // frames between magic regeneration ticks
constexpr int kRegenStanding = 3;
constexpr int kRegenWalking = 1;

struct Player {
    int drawX;       // left of the drawn body (a cell at scale 2)
    int drawY;
    int drawWidth;
    int drawHeight;
    int cellWidth;   // one sprite-sheet cell
    int cellHeight;
    int stepX;       // displacement per frame of the current step
    int stepY;
    int speed;
    int frame;       // FrameTable index shown: facing + walk step
    int animTick;
    int maxHp;
    int hp;
    int maxMp;
    int mp;
    int hurtTimer;   // frames of hit protection and orange tint left
    int prevX;       // position at the end of the last playing frame
    int prevY;
    int x;           // collision box top-left, world pixels
    int y;
    int boxWidth;
    int boxHeight;
    int moving;      // 1 while a tile step is under way
    int stepTargetX;
    int stepTargetY;
    int canMoveX;    // collision result for each axis of the current step
    int canMoveY;
    int regenTimer;
    FrameTable frameTable;
    int facing;
    int character;   // 0 none chosen yet, 1 male, 2 female
    int cellImages[kPlayerCharacterCount][kPlayerCellCount];
    int faces[kPlayerCharacterCount];
    int alive;
    double angle;    // radians; event scenes lay the player down with 3*pi/2
    int cellX;       // top-left of the sheet cell in world pixels
    int cellY;
    SoundRequest sounds[kSoundEffectCount];
    Animator deathAnim;  // the bubble burst where the player dies
};

// Every field to its start value except the images, which are loaded once.
void ResetPlayer(Player& player);

// Start-up only, right after the first ResetPlayer.
void LoadPlayerImages(Player& player);

struct Item;

// Once per world update. Reads the hot keys and the potion key.
void UpdatePlayer(Player& player, Item& potion, const RoomBlockers& blockers);

// Reads the arrows when no step is under way and carries the step on.
void MovePlayer(Player& player, const RoomBlockers& blockers);

// The walk cycle and the facing of the requested direction, blocked or not.
void AnimatePlayerWalk(Player& player);

void RegeneratePlayer(Player& player);

// Once per drawn frame, after the lower layers and the room objects.
void DrawPlayer(Player& player);

// One frame of a walk an event scene makes, straight through walls; 1 once the
// player stands on the target, turned to finalFacing.
int WalkPlayerTo(int speed, Player& player, int targetX, int targetY, int finalFacing);

// 1 when the player lives and its box overlaps the 32 x 96 box at (boxX, boxY).
int PlayerInBox(const Player& player, int boxX, int boxY);
