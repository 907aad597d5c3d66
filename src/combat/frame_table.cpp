#include "combat/frame_table.h"

namespace {

// Each direction walks middle, left, middle, right over three cells of its row.
void FillWalk(FrameTable& table, int facing, int leftCell) {
    table.cells[facing + 0] = leftCell + 1;
    table.cells[facing + 1] = leftCell;
    table.cells[facing + 2] = leftCell + 1;
    table.cells[facing + 3] = leftCell + 2;
}

}  // namespace

void BuildFrameTable(int layoutType, FrameTable& table) {
    table = FrameTable{};
    if (layoutType == 0) {
        FillWalk(table, FacingDown, 0);
        FillWalk(table, FacingLeft, 6);
        FillWalk(table, FacingRight, 12);
        FillWalk(table, FacingUp, 18);
        FillWalk(table, FacingDownLeft, 3);
        FillWalk(table, FacingDownRight, 9);
        FillWalk(table, FacingUpLeft, 15);
        FillWalk(table, FacingUpRight, 21);
    } else if (layoutType == 1) {
        // Rows down, left, right, up; the diagonals borrow the left and right rows.
        FillWalk(table, FacingDown, 0);
        FillWalk(table, FacingLeft, 3);
        FillWalk(table, FacingRight, 6);
        FillWalk(table, FacingUp, 9);
        FillWalk(table, FacingDownLeft, 3);
        FillWalk(table, FacingDownRight, 6);
        FillWalk(table, FacingUpLeft, 3);
        FillWalk(table, FacingUpRight, 6);
    } else if (layoutType == 2) {
        // Walk cycles in the first three columns of nine; poses fill the rest.
        FillWalk(table, FacingDown, 0);
        FillWalk(table, FacingLeft, 9);
        FillWalk(table, FacingRight, 18);
        FillWalk(table, FacingUp, 27);
        FillWalk(table, FacingDownLeft, 9);
        FillWalk(table, FacingDownRight, 18);
        FillWalk(table, FacingUpLeft, 9);
        FillWalk(table, FacingUpRight, 18);
        static constexpr int kPoseCells[21] = {3,  4,  5,  6,  7,  8,  12, 13, 14, 17, 16,
                                               15, 21, 22, 23, 30, 31, 32, 33, 34, 35};
        for (int i = 0; i < 21; ++i) table.cells[32 + i] = kPoseCells[i];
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
