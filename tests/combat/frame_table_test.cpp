/*
 * Checks the frame table that maps each facing's four walk entries, followed by the pose entries,
 * onto cells of a character sheet. It covers the three layout types and unknown ones, plus the
 * helpers that turn a movement direction into a facing code and a walk counter into a step. Built
 * is the shared path: it seeds a stale cell, builds the table, then copies the cells into a
 * std::array so a whole layout compares in one EXPECT_EQ.
 */
#include "combat/frame_table.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Types 3 and -1 must come back all zero, so the 99 placed in cell 0 only disappears if the build
// writes every cell, not just the ones a layout uses.
std::array<int, kFrameTableSize> Built(int layoutType) {
    FrameTable table;
    table.cells[0] = 99;  // a stale value must not survive the build
    BuildFrameTable(layoutType, table);
    std::array<int, kFrameTableSize> cells;
    for (int i = 0; i < kFrameTableSize; ++i) cells[i] = table.cells[i];
    return cells;
}

TEST(FrameTableTest, LayoutsMapFacingsAndPosesToSheetCells) {
    // Walk entries in facing order down, left, right, up, down-left, down-right,
    // up-left, up-right; then the 21 pose entries.
    const std::array<int, kFrameTableSize> type0 = {
        1, 0, 1, 2,   7, 6, 7, 8,   13, 12, 13, 14, 19, 18, 19, 20,
        4, 3, 4, 5,   10, 9, 10, 11, 16, 15, 16, 17, 22, 21, 22, 23,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // In each group of four the first and third entries match, for example down is 1, 0, 1, 2 in
    // every layout. Type 1 reuses the left and right groups for the four diagonals, and so does
    // type 2. Only type 2 fills the pose entries; types 0 and 1 leave them at 0.
    const std::array<int, kFrameTableSize> type1 = {
        1, 0, 1, 2,   4, 3, 4, 5,   7, 6, 7, 8,   10, 9, 10, 11,
        4, 3, 4, 5,   7, 6, 7, 8,   4, 3, 4, 5,   7, 6, 7, 8,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::array<int, kFrameTableSize> type2 = {
        1, 0, 1, 2,   10, 9, 10, 11, 19, 18, 19, 20, 28, 27, 28, 29,
        10, 9, 10, 11, 19, 18, 19, 20, 10, 9, 10, 11, 19, 18, 19, 20,
        3, 4, 5, 6, 7, 8, 12, 13, 14, 17, 16, 15, 21, 22, 23, 30, 31, 32, 33, 34, 35};
    EXPECT_EQ(Built(0), type0);
    EXPECT_EQ(Built(1), type1);
    EXPECT_EQ(Built(2), type2);
    EXPECT_EQ(Built(3), (std::array<int, kFrameTableSize>{}));
    EXPECT_EQ(Built(-1), (std::array<int, kFrameTableSize>{}));
}

TEST(FrameTableTest, LookupsTheGameRelyOn) {
    // A facing code is the index of its group's first entry, so adding the step 0..3 picks a walk
    // cell. In type 1, down-right starts at the right-walking cell 7.
    EXPECT_EQ(Built(1)[FacingDownRight + 0], 7);
    const std::array<int, kFrameTableSize> type2 = Built(2);
    // Pose entries 9 to 11 (indices 41 to 43) run backwards through cells 17, 16, 15, unlike their
    // neighbours.
    EXPECT_EQ(type2[41], 17);
    EXPECT_EQ(type2[42], 16);
    EXPECT_EQ(type2[43], 15);
}

TEST(FrameTableTest, DirectionsMapToFacingCodes) {
    struct Case {
        int dx, dy, current, facing;
    };
    // Diagonals win over straight lines and any nonzero direction replaces the current facing,
    // while (0, 0) keeps it.
    const Case cases[] = {
        {-4, -4, 0, FacingUpLeft},    {-4, 4, 0, FacingDownLeft}, {4, -4, 0, FacingUpRight},
        {4, 4, 0, FacingDownRight},   {-4, 0, 0, FacingLeft},     {4, 0, 0, FacingRight},
        {0, -4, 0, FacingUp},         {0, 4, 8, FacingDown},      {0, 0, FacingUpRight, FacingUpRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(FacingOfDirection(c.dx, c.dy, c.current), c.facing);
    }
}

TEST(FrameTableTest, WalkStepsLastTenFramesEach) {
    // The step is the counter in tens, wrapped at four: 85 gives 8 tens, and 8 mod 4 = 0.
    const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 2}, {39, 3}, {40, 0}, {85, 0}};
    for (const auto& [counter, step] : cases) EXPECT_EQ(WalkStepOf(counter), step) << counter;
}

}  // namespace
