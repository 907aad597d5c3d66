#include "combat/frame_table.h"

namespace {

constexpr int kFacingCount = 8;
constexpr int kPoseEntries = kFrameTableSize - kFacingCount * 4;

// For each layout, the left cell of the three a facing walks over, in facing
// order down, left, right, up, down-left, down-right, up-left, up-right.
constexpr int kWalkLeftCells[3][kFacingCount] = {
    {0, 6, 12, 18, 3, 9, 15, 21},  // six columns, a row per facing pair
    {0, 3, 6, 9, 3, 6, 3, 6},      // three columns; the diagonals borrow left and right
    {0, 9, 18, 27, 9, 18, 9, 18},  // nine columns; walks in the first three
};

// Layout 2 keeps its poses in the other six columns.
constexpr int kPoseCells[kPoseEntries] = {3,  4,  5,  6,  7,  8,  12, 13, 14, 17, 16,
                                          15, 21, 22, 23, 30, 31, 32, 33, 34, 35};

}  // namespace

void BuildFrameTable(int layoutType, FrameTable& table) {
    table = FrameTable{};
    if (layoutType < 0 || layoutType > 2) return;
    for (int direction = 0; direction < kFacingCount; ++direction) {
        // Each facing walks middle, left, middle, right.
        const int facing = direction * 4;
        const int leftCell = kWalkLeftCells[layoutType][direction];
        table.cells[facing + 0] = leftCell + 1;
        table.cells[facing + 1] = leftCell;
        table.cells[facing + 2] = leftCell + 1;
        table.cells[facing + 3] = leftCell + 2;
    }
    if (layoutType == 2) {
        for (int i = 0; i < kPoseEntries; ++i) table.cells[kFacingCount * 4 + i] = kPoseCells[i];
    }
}

int FacingOfDirection(int dx, int dy, int currentFacing) {
    if (dx < 0 && dy < 0) return FacingUpLeft;
    if (dx < 0 && dy > 0) return FacingDownLeft;
    if (dx > 0 && dy < 0) return FacingUpRight;
    if (dx > 0 && dy > 0) return FacingDownRight;
    if (dx < 0) return FacingLeft;
    if (dx > 0) return FacingRight;
    if (dy < 0) return FacingUp;
    if (dy > 0) return FacingDown;
    return currentFacing;
}
