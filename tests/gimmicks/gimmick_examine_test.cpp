/*
 * Checks three small lookups. PlayerFacesGimmick gives a side code for a player box beside an
 * object. GimmickStartsHidden says which instances begin hidden. The save-room tables say which
 * rooms have a name and may be loaded.
 */
#include "gimmicks/gimmick_examine.h"

#include "combat/player.h"
#include "gimmicks/gimmick_table.h"
#include "menus/save_room_names.h"

#include <gtest/gtest.h>

namespace {

// The expected side code is 1 below facing up, 2 above facing down, 3 right facing left, 4 left
// facing right, and 0 for no match.
struct FacingCase {
    const char* what;
    int x, y, facing;
    int expected;
};

// An object at (320, 320); the player's box is 32 x 32.
TEST(PlayerFacesGimmick, SidesFacingsAndTheOnePixelMargin) {
    // The margin cases use a player centre at x 337 (320 + 32 - 15), which still counts, and x
    // 338, which does not. A player one pixel lower, at y 353, is out of reach.
    const FacingCase cases[] = {
        {"below, facing up", 320, 352, 12, 1},
        {"above, facing down", 320, 288, 0, 2},
        {"right, facing left", 352, 320, 4, 3},
        {"left, facing right", 288, 320, 8, 4},
        {"below, facing down (away)", 320, 352, 0, 0},
        {"below, facing up-left (diagonal)", 320, 352, 24, 0},
        {"diagonally below-right, facing up", 352, 352, 12, 0},
        {"below, centre at the right edge plus one pixel", 320 + 32 - 15, 352, 12, 1},
        {"below, centre two pixels past the right edge", 320 + 32 - 14, 352, 12, 0},
        {"one pixel away below, facing up", 320, 353, 12, 0},
    };
    for (const FacingCase& c : cases) {
        Player player{};
        player.boxWidth = player.boxHeight = 32;
        player.x = c.x;
        player.y = c.y;
        player.facing = c.facing;
        EXPECT_EQ(PlayerFacesGimmick(player, 320, 320), c.expected) << c.what;
    }
}

// Number 30 lies beyond the listed objects and reads as not hidden.
TEST(GimmickTable, OnlyTheStoryShowsTheHiddenInstances) {
    EXPECT_EQ(GimmickStartsHidden(kGimmickCandles, 2), 1);
    EXPECT_EQ(GimmickStartsHidden(kGimmickCandles, 1), 0);
    EXPECT_EQ(GimmickStartsHidden(kGimmickIceTome, 0), 1);
    EXPECT_EQ(GimmickStartsHidden(kGimmickReward, 8), 1);
    EXPECT_EQ(GimmickStartsHidden(kGimmickCask, 0), 0);
    EXPECT_EQ(GimmickStartsHidden(30, 0), 0);
}

// From -1 to 11, only rooms 2, 5 and 8 return a non-empty name. Those same rooms, and no others,
// are loadable; room 0 is neither.
TEST(SaveRoomNames, OnlyNamedRoomsOtherThanZeroCanBeLoaded) {
    for (int room = -1; room <= 11; ++room) {
        const bool named = room == 2 || room == 5 || room == 8;
        EXPECT_EQ(SaveRoomName(room)[0] != '\0', named) << room;
        EXPECT_EQ(SaveRoomLoadable(room), named ? 1 : 0) << room;
    }
}

}  // namespace
