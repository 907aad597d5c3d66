// The per-character lookup from a facing code plus a walk step (or a pose code
// plus a pose step) to a cell of that character's sprite sheet.
#pragma once

constexpr int kFrameTableSize = 53;

// Facing codes: each starts a group of four walk-step entries in a FrameTable.
constexpr int FacingDown = 0;
constexpr int FacingLeft = 4;
constexpr int FacingRight = 8;
constexpr int FacingUp = 12;
constexpr int FacingDownLeft = 16;
constexpr int FacingDownRight = 20;
constexpr int FacingUpLeft = 24;
constexpr int FacingUpRight = 28;

// Walkers show each of their four walk steps for this many frames.
constexpr int kWalkStepFrames = 10;
constexpr int kWalkCycleFrames = 4 * kWalkStepFrames;

struct FrameTable {
    int cells[kFrameTableSize];  // 0..31 facing + walk step, 32..52 pose code + pose step
};

// Layout type 0: six-column sheets, type 1: three-column sheets, type 2:
// nine-column sheets with poses. Any other type leaves the table all zero.
void BuildFrameTable(int layoutType, FrameTable& table);

// The facing code of a movement direction (screen y grows downward); (0, 0)
// keeps the current code.
int FacingOfDirection(int dx, int dy, int currentFacing);

// The walk step 0..3 shown at a walk counter.
inline int WalkStepOf(int walkCounter) {
    return (walkCounter % kWalkCycleFrames) / kWalkStepFrames;
}
