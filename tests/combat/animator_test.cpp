/*
 * Checks the frame arithmetic of Animator without drawing. StartAnimator returns the sequence
 * length and sets the first cell's tick, AnimatorCellNow reads the cell from the tick, and
 * AdvanceAnimator moves one frame. PlayCells drives the last two as a draw would, and EachCell,
 * Repeat and Join build the expected (cell, frames) runs. Further tests cover restarting a running
 * animator, size classes and clearing.
 */
#include "combat/animator.h"
#include "frame/mode_flags.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The fields follow the order in which StartAnimator takes its arguments, so each case lists them
// exactly as the loop passes them.
struct StartArgs {
    int loopEnd, lastCell, firstCell, loopStart, loopCount;
    float rate;
};

// Runs the owner's loop for `frames` frames: compute the cell as a draw does,
// record it, advance. Returns the shown cells as (cell, frames shown) runs.
std::vector<std::pair<int, int>> PlayCells(Animator& animator, int frames) {
    std::vector<std::pair<int, int>> runs;
    for (int f = 0; f < frames; ++f) {
        animator.cell = AnimatorCellNow(animator);
        if (!runs.empty() && runs.back().first == animator.cell) {
            runs.back().second += 1;
        } else {
            runs.push_back({animator.cell, 1});
        }
        AdvanceAnimator(animator);
    }
    return runs;
}

// Gives one run per cell from `from` to `to` inclusive, each held `frames` frames; EachCell(6, 24,
// 2) gives 19 runs.
std::vector<std::pair<int, int>> EachCell(int from, int to, int frames) {
    std::vector<std::pair<int, int>> runs;
    for (int c = from; c <= to; ++c) runs.push_back({c, frames});
    return runs;
}

// The thirty-loop case repeats its runs 31 times, because the first pass plus thirty loops back
// make 31 passes.
std::vector<std::pair<int, int>> Repeat(const std::vector<std::pair<int, int>>& runs, int times) {
    std::vector<std::pair<int, int>> all;
    for (int t = 0; t < times; ++t) all.insert(all.end(), runs.begin(), runs.end());
    return all;
}

std::vector<std::pair<int, int>> Join(std::vector<std::pair<int, int>> a,
                                      const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SequenceCase {
    const char* name;
    StartArgs args;
    int length;
    std::vector<std::pair<int, int>> cells;  // what the whole sequence shows
};

// loopCount counts extra passes: 90 loops of a single cell at 1.0 hold it for 91 frames. The
// one-loop case at 0.5 shows cells 0..9 then 6..24, two frames each, for 20 + 38 = 58 frames. At
// 0.1 and 0.2 the final cell is one frame short.
TEST(AnimatorTest, SequenceLengthsAndCellsMatchTheGame) {
    const SequenceCase cases[] = {
        {"four cells at 0.1", {5, 7, 4, 4, 0, 0.1f}, 39, {{4, 10}, {5, 10}, {6, 10}, {7, 9}}},
        {"five cells at 0.2", {0, 4, 0, 0, 0, 0.2f}, 24, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 4}}},
        {"one loop back to 6 at 0.5", {9, 24, 0, 6, 1, 0.5f}, 58,
         Join(EachCell(0, 9, 2), EachCell(6, 24, 2))},
        {"thirty loops of 26..29 at 0.5", {29, 29, 26, 26, 30, 0.5f}, 248,
         Repeat(EachCell(26, 29, 2), 31)},
        {"one cell held 91 frames", {0, 0, 0, 0, 90, 1.0f}, 91, {{0, 91}}},
        // A loop goes back to tick loopStart / rate rounded to single precision
        // (4 / 0.1 gives 40, 2 / 0.2 gives 10); a double quotient would land one
        // tick early and flash the cell before the loop.
        {"one loop back to 4 at 0.1", {5, 7, 4, 4, 1, 0.1f}, 59,
         {{4, 10}, {5, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 9}}},
        {"two loops back to 2 at 0.2", {4, 9, 0, 2, 2, 0.2f}, 79,
         Join(Join(EachCell(0, 4, 5), Repeat(EachCell(2, 4, 5), 2)),
              {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 4}})},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Animator animator;
        ClearAnimator(animator);
        const int length = StartAnimator(animator, c.args.loopEnd, c.args.lastCell, c.args.firstCell,
                                         c.args.loopStart, c.args.loopCount, c.args.rate);
        EXPECT_EQ(length, c.length);
        // The runs are played for exactly the returned length, so a length off by one frame
        // changes the last run and fails this check too.
        EXPECT_EQ(PlayCells(animator, length), c.cells);
    }
}

TEST(AnimatorTest, WholeQuotientsAtInexactRatesComeOutOneShort) {
    struct LengthCase {
        int cells;
        float rate;
        int length;
    };
    // 4 cells at 0.1 and 5 at 0.2 come out as 39 and 24, not 40 and 25. 25 cells at 0.5 give 50
    // and 7 at 1.0 give 7, because 0.5 and 1.0 are exact in binary while 0.1 and 0.2 are not.
    const LengthCase cases[] = {
        {4, 0.1f, 39}, {5, 0.2f, 24}, {10, 0.2f, 49}, {15, 0.2f, 74},
        {3, 0.1f, 29}, {6, 0.2f, 29}, {25, 0.5f, 50}, {7, 1.0f, 7},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells at " << c.rate);
        Animator animator;
        ClearAnimator(animator);
        EXPECT_EQ(StartAnimator(animator, 0, c.cells - 1, 0, 0, 0, c.rate), c.length);
    }
}

TEST(AnimatorTest, StartSetsTickAndCellFromTheFirstCell) {
    Animator animator;
    ClearAnimator(animator);
    StartAnimator(animator, 5, 7, 4, 4, 0, 0.1f);
    EXPECT_EQ(animator.tick, 40);  // 4 / 0.1 rounded to single precision, not 39
    EXPECT_EQ(animator.cell, 4);
    EXPECT_EQ(animator.remaining, 0);  // the owner stores the length itself
    EXPECT_EQ(animator.total, 0);
}

TEST(AnimatorTest, RunningFreeStandingAnimatorCannotBeRestarted) {
    Animator animator;
    ClearAnimator(animator);
    animator.total = 24;
    animator.remaining = 3;
    animator.tick = 17;
    animator.cell = 3;
    animator.rate = 0.2f;
    const Animator before = animator;
    // While remaining is above zero, the start returns the stored total: 24 here rather than the
    // 58 these arguments would give. memcmp shows that no byte changed.
    EXPECT_EQ(StartAnimator(animator, 9, 24, 0, 6, 1, 0.5f), 24);
    EXPECT_EQ(0, std::memcmp(&before, &animator, sizeof(Animator)));
}

TEST(AnimatorTest, RunningPastTheLastCellWrapsToCellZeroNotTheFirstCell) {
    Animator animator;
    ClearAnimator(animator);
    // The looped section is out of the way (loopEnd 0 is reached only after the wrap).
    StartAnimator(animator, 0, 3, 2, 0, 0, 1.0f);
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {3, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    EXPECT_EQ(PlayCells(animator, 6), expected);
}

TEST(AnimatorTest, SizeClassesGiveSquareSizes) {
    struct SizeCase {
        int size;
        std::vector<int> classes;
    };
    const SizeCase cases[] = {
        {120, {3, 14}},
        {96, {6, 10, 11, 13, 15, 19, 21, 23}},
        {240, {12, 24}},
        {144, {16}},
        {48, {17}},
        {192, {0, 1, 2, 4, 5, 7, 8, 9, 18, 20, 22}},
    };
    int classesSeen = 0;
    for (const auto& [size, sizeClasses] : cases) {
        for (int sizeClass : sizeClasses) {
            SCOPED_TRACE(sizeClass);
            Animator animator;
            ClearAnimator(animator);
            SetAnimatorSize(animator, sizeClass);
            EXPECT_EQ(animator.width, size);
            EXPECT_EQ(animator.height, size);
            ++classesSeen;
        }
    }
    // The 25 entries cover classes 0..24 once each, so this count also catches a class dropped
    // from the table or added twice.
    EXPECT_EQ(classesSeen, 25);
    // A class outside 0..24 leaves the size alone.
    Animator animator;
    ClearAnimator(animator);
    animator.width = animator.height = 7;
    // Both sides of the 0..24 range are tried: one past the end and a negative class.
    SetAnimatorSize(animator, 25);
    SetAnimatorSize(animator, -1);
    EXPECT_EQ(animator.width, 7);
    EXPECT_EQ(animator.height, 7);
}

TEST(AnimatorTest, ClearedAnimatorIsAllZeroButOpaque) {
    Animator animator;
    // Every byte is first set to a nonzero value, so any field that ClearAnimator did not write
    // would differ from the expected struct below.
    std::memset(&animator, 0x5a, sizeof animator);
    ClearAnimator(animator);
    EXPECT_EQ(animator.alpha, 255);
    Animator zero{};
    zero.alpha = 255;
    EXPECT_EQ(0, std::memcmp(&zero, &animator, sizeof(Animator)));
}

}  // namespace
