/*
 * Checks the tile-collision probes and the camera helpers against a few hand-placed cells. Each
 * case rewrites the global obstacle, exit and event layers through Place, then calls
 * BoxTouchesLayer, BoxCornerValue, TryMove, PanFocus or UpdateCamera and compares the result.
 * Positions are in pixels, with 32-pixel cells, so (32, 32) is the top-left of cell (1, 1). The
 * layers and FadeMode are shared globals: every case must call Place before probing, and the
 * camera test restores FadeMode afterwards.
 */
#include "maps/camera.h"
#include "maps/collision.h"
#include "maps/tile_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "frame/mode_flags.h"

namespace {

// One cell to write before a probe: which layer, the cell's column and row, and the value to
// store.
struct Mark {
    int layer;
    int column;
    int row;
    int value;
};

// Resets only the three layers that these probes read to -1 (empty); the other layers are left as
// they are.
void ClearLayers() {
    for (int layer : {kMapObs, kMapOut, kMapEvent}) {
        FillTileGrid(TileLayers[layer], -1);
    }
}

// Clears first, so no cell from an earlier case can leak into this one; an empty list leaves all
// three layers empty.
void Place(std::initializer_list<Mark> marks) {
    ClearLayers();
    for (const Mark& mark : marks) {
        // The grid is flat and row-major: column 2 of row 1 lands at index kGridSize + 2.
        SetCell(TileLayers[mark.layer], mark.row * kGridSize + mark.column, mark.value);
    }
}

struct TouchCase {
    const char* name;
    std::initializer_list<Mark> marks;
    int x;
    int y;
    // In the cases below, an exit cell counts only once its value reaches the threshold: value 0
    // is ignored at threshold 1, value 3 is seen, and value 0 is seen at threshold 0.
    int threshold;
    int layer;
    int touches;
};

// A 32-pixel box at (36, 32) has its right edge at 67, which falls in column 2. At 32767 the
// top-left corner sits in cell 1023 while the right and bottom edges fall past the grid.
TEST(BoxTouchesLayerTest, ProbesCornersAndEdgeMiddlesOnly) {
    const TouchCase cases[] = {
        // A tile-aligned box probes its own cell only.
        {"aligned, own cell", {{kMapObs, 1, 1, 0}}, 32, 32, 0, kMapObs, 1},
        {"aligned, neighbours", {{kMapObs, 0, 0, 0}, {kMapObs, 2, 1, 0}, {kMapObs, 1, 2, 0},
                                 {kMapObs, 0, 1, 0}, {kMapObs, 1, 0, 0}, {kMapObs, 2, 2, 0}},
         32, 32, 0, kMapObs, 0},
        {"4 pixels right reaches column 2", {{kMapObs, 2, 1, 0}}, 36, 32, 0, kMapObs, 1},
        // Half a tile off on both axes: the centre is not probed, but the four
        // cells under the corners are.
        {"corner probe", {{kMapObs, 2, 2, 0}}, 48, 48, 0, kMapObs, 1},
        {"threshold 1 ignores exit 0", {{kMapOut, 1, 1, 0}}, 32, 32, 1, kMapOut, 0},
        {"threshold 1 sees exit 3", {{kMapOut, 1, 1, 3}}, 32, 32, 1, kMapOut, 1},
        {"threshold 0 sees exit 0", {{kMapOut, 1, 1, 0}}, 32, 32, 0, kMapOut, 1},
        // -31..-1 truncate toward zero onto column 0.
        {"just left of the map", {{kMapObs, 0, 0, 0}}, -20, 0, 0, kMapObs, 1},
        {"outside the grid reads empty", {{kMapObs, 0, 0, 0}}, -100, -100, 0, kMapObs, 0},
        {"beyond the last row", {{kMapObs, 1023, 1023, 0}}, 32767, 32767, 0, kMapObs, 1},
    };
    for (const TouchCase& c : cases) {
        Place(c.marks);
        EXPECT_EQ(BoxTouchesLayer(c.x, c.y, c.threshold, TileLayers[c.layer]), c.touches) << c.name;
    }
}

struct CornerCase {
    const char* name;
    std::initializer_list<Mark> marks;
    int width;
    int height;
    int x;
    int y;
    int value;
};

// Corners are tried in the order top-left, top-right, bottom-left, bottom-right, and the first
// non-empty cell wins. A 32 x 32 box at (48, 32) spans x 48..79 and y 32..63, so its corners lie
// in cells (1, 1) and (2, 1).
TEST(BoxCornerValueTest, FirstCornerHoldingAValueWins) {
    const CornerCase cases[] = {
        {"top-left before top-right", {{kMapEvent, 1, 1, 7}, {kMapEvent, 2, 1, 9}}, 32, 32, 48, 32, 7},
        {"top-right before bottom-left", {{kMapEvent, 2, 1, 9}, {kMapEvent, 1, 2, 5}}, 32, 32, 48, 48, 9},
        {"bottom-left before bottom-right", {{kMapEvent, 1, 2, 5}, {kMapEvent, 2, 2, 4}}, 32, 32, 48, 48, 5},
        {"value 0 counts", {{kMapEvent, 2, 1, 0}, {kMapEvent, 2, 2, 3}}, 32, 32, 48, 48, 0},
        {"no corner set reads 0", {{kMapEvent, 5, 5, 3}}, 32, 32, 48, 48, 0},
        // The actor's own box size chooses the corners: a 24 x 40 box at (40, 0)
        // reaches row 1 at its bottom but stays in column 1.
        {"actor box size", {{kMapEvent, 1, 1, 6}, {kMapEvent, 2, 0, 2}}, 24, 40, 40, 0, 6},
    };
    for (const CornerCase& c : cases) {
        Place(c.marks);
        EXPECT_EQ(BoxCornerValue(TileLayers[kMapEvent], c.width, c.height, c.x, c.y), c.value)
            << c.name;
    }
}

struct MoveCase {
    const char* name;
    std::initializer_list<Mark> marks;
    int dx;
    int dy;
    int avoidExits;
    int canMoveX;
    int canMoveY;
};

// The mover stands at (32, 32), on cell (1, 1).
TEST(TryMoveTest, AxisDiagonalAndExitRules) {
    // In "outer corner turns vertical", the step to (36, 36) touches cell (2, 2) only when both
    // axes move at once. The expected result drops the x move and keeps the y move.
    const MoveCase cases[] = {
        {"open floor", {}, 4, 4, 0, 1, 1},
        {"wall ahead on x", {{kMapObs, 2, 1, 0}}, 4, 0, 0, 0, 1},
        {"wall ahead on y", {{kMapObs, 1, 2, 0}}, 0, 4, 0, 1, 0},
        {"wall on x while going diagonally", {{kMapObs, 2, 1, 0}}, 4, 4, 0, 0, 1},
        {"outer corner turns vertical", {{kMapObs, 2, 2, 0}}, 4, 4, 0, 0, 1},
        {"outer corner up-left", {{kMapObs, 0, 0, 0}}, -4, -4, 0, 0, 1},
        {"walls on both axes", {{kMapObs, 2, 1, 0}, {kMapObs, 1, 2, 0}}, 4, 4, 0, 0, 0},
        {"enemy walks over exit 0", {{kMapOut, 2, 1, 0}}, 4, 0, 1, 1, 1},
        {"enemy stopped by exit 1", {{kMapOut, 2, 1, 1}}, 4, 0, 1, 0, 1},
        {"enemy stopped by exit 2", {{kMapOut, 1, 2, 2}}, 0, 4, 1, 1, 0},
        {"enemy stopped by exit 3", {{kMapOut, 2, 1, 3}}, 4, 0, 1, 0, 1},
        {"player walks over exit 3", {{kMapOut, 2, 1, 3}}, 4, 0, 0, 1, 1},
        {"enemy diagonal corner exit", {{kMapOut, 2, 2, 1}}, 4, 4, 1, 0, 1},
        {"player diagonal corner exit", {{kMapOut, 2, 2, 1}}, 4, 4, 0, 1, 1},
        {"event cells never block", {{kMapEvent, 2, 1, 0}}, 4, 0, 1, 1, 1},
    };
    for (const MoveCase& c : cases) {
        Place(c.marks);
        // The -1 starting values show whether TryMove left an output unwritten, since it should
        // set each one to 0 or 1.
        int canMoveX = -1;
        int canMoveY = -1;
        // An empty RoomBlockers holds no object table, so only the tile layers can block.
        TryMove(32, 32, c.dx, c.dy, RoomBlockers{}, c.avoidExits, canMoveX, canMoveY);
        EXPECT_EQ(canMoveX, c.canMoveX) << c.name;
        EXPECT_EQ(canMoveY, c.canMoveY) << c.name;
    }
}

TEST(TryMoveTest, StepsOffTheGridAreFree) {
    Place({});
    int canMoveX = -1;
    int canMoveY = -1;
    // The step lands at (-64, -64), outside the grid, where every cell reads empty. Both axes stay
    // free, even with exits avoided.
    TryMove(0, 0, -64, -64, RoomBlockers{}, 1, canMoveX, canMoveY);
    EXPECT_EQ(canMoveX, 1);
    EXPECT_EQ(canMoveY, 1);
}

struct ObjectCase {
    const char* name;
    int objectX, objectY;
    int present, solid;
    int dx, dy;
    int canMoveX, canMoveY;
};

// The mover at (32, 32) on open floor; one room object somewhere near.
TEST(TryMoveTest, PresentSolidObjectsBlockLikeWalls) {
    const ObjectCase cases[] = {
        {"solid object ahead on x", 64, 32, 1, 1, 4, 0, 0, 1},
        {"solid object ahead on y", 32, 64, 1, 1, 0, 4, 1, 0},
        {"overlap by one pixel on x", 67, 32, 1, 1, 4, 0, 0, 1},
        {"a pixel out of reach on x", 68, 32, 1, 1, 4, 0, 1, 1},
        {"half a tile off still overlaps", 64, 60, 1, 1, 4, 0, 0, 1},
        {"outer corner turns vertical", 64, 64, 1, 1, 4, 4, 0, 1},
        {"not solid (a floor button)", 64, 32, 1, 0, 4, 0, 1, 1},
        {"not present (hidden)", 64, 32, 0, 1, 4, 0, 1, 1},
    };
    // With static storage the table starts zeroed; only the one entry below is rewritten, and it
    // is reset with Gimmick{} each case so no field from the previous case carries over.
    static GimmickTable gimmicks;
    for (const ObjectCase& c : cases) {
        Place({});
        gimmicks[13][29] = Gimmick{};
        gimmicks[13][29].x = c.objectX;
        gimmicks[13][29].y = c.objectY;
        gimmicks[13][29].present = c.present;
        gimmicks[13][29].solid = c.solid;
        int canMoveX = -1;
        int canMoveY = -1;
        TryMove(32, 32, c.dx, c.dy, RoomBlockers{&gimmicks}, 0, canMoveX, canMoveY);
        EXPECT_EQ(canMoveX, c.canMoveX) << c.name;
        EXPECT_EQ(canMoveY, c.canMoveY) << c.name;
        // Enemies are blocked the same way.
        TryMove(32, 32, c.dx, c.dy, RoomBlockers{&gimmicks}, 1, canMoveX, canMoveY);
        // Only the x result is compared for the enemy pass.
        EXPECT_EQ(canMoveX, c.canMoveX) << c.name << ", enemy";
    }
}

struct PanCase {
    int step;
    int targetX;
    int targetY;
    int focusX;
    int focusY;
    int reached;
};

// The rows are consecutive calls on one camera, so each row starts from the focus the row before
// left. With step 4 toward (10, -3), x moves 0 to 4, 8, then 10, and reached becomes 1 only then;
// y covers its distance of 3 in the first call. Retargeting with step 6 to (-5, 20) moves x 10 to
// 4, -2, -5 and y -3 to 3, 9, 15, 20.
TEST(CameraTest, PanFocusMovesAtMostAStepPerAxis) {
    Camera camera{};
    const PanCase steps[] = {
        {4, 10, -3, 4, -3, 0},
        {4, 10, -3, 8, -3, 0},
        {4, 10, -3, 10, -3, 1},
        {4, 10, -3, 10, -3, 1},
        {6, -5, 20, 4, 3, 0},
        {6, -5, 20, -2, 9, 0},
        {6, -5, 20, -5, 15, 0},
        {6, -5, 20, -5, 20, 1},
    };
    for (const PanCase& s : steps) {
        EXPECT_EQ(PanFocus(camera, s.step, s.targetX, s.targetY), s.reached);
        EXPECT_EQ(camera.focusX, s.focusX);
        EXPECT_EQ(camera.focusY, s.focusY);
    }
}

struct ViewCase {
    int fadeMode;
    int playerX;
    int playerY;
    int viewX;
    int viewY;
    int viewTileX;
    int viewTileY;
};

// With fade modes 0 and 3 the focus follows the player, and the view moves with it one for one:
// (0, 0) gives (-304, -224), (100, 50) gives (-204, -174). Tile coordinates divide by 32 and
// truncate toward zero, so -304 gives -9 and 696 gives 21.
TEST(CameraTest, ViewCentresOnTheFocusAndTruncatesTowardZero) {
    const ViewCase cases[] = {
        {0, 0, 0, -304, -224, -9, -7},
        {3, 100, 50, -204, -174, -6, -5},
        {0, 320, 256, 16, 32, 0, 1},
        {0, 1000, 900, 696, 676, 21, 21},
        // Other fade modes keep the focus where a scene put it: (40, 40).
        {1, 500, 500, -264, -184, -8, -5},
        {2, 500, 500, -264, -184, -8, -5},
        {4, 500, 500, -264, -184, -8, -5},
        {5, 500, 500, -264, -184, -8, -5},
    };
    // FadeMode is global, so it is saved here and restored after the loop to keep the other tests
    // unaffected.
    const int savedFadeMode = FadeMode;
    for (const ViewCase& c : cases) {
        // A fresh camera each case, with its focus set to (40, 40), lets the fade modes that keep
        // the focus in place show that value.
        Camera camera{};
        camera.focusX = 40;
        camera.focusY = 40;
        FadeMode = c.fadeMode;
        UpdateCamera(camera, c.playerX, c.playerY);
        SCOPED_TRACE(testing::Message() << "fade " << c.fadeMode << " player " << c.playerX);
        EXPECT_EQ(camera.viewX, c.viewX);
        EXPECT_EQ(camera.viewY, c.viewY);
        EXPECT_EQ(camera.viewTileX, c.viewTileX);
        EXPECT_EQ(camera.viewTileY, c.viewTileY);
    }
    FadeMode = savedFadeMode;
}

}  // namespace
