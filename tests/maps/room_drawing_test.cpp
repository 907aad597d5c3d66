/*
 * Checks that drawing a loaded room puts each tile's pixels where the camera's view offset says.
 * Each test loads draw_room.txt into the shared TileLayers and draws the floor, obstacle, under
 * and top layers in that order over a cleared screen. It then reads the 640 x 480 screen back and
 * compares every pixel with the colour of the tile expected at that pixel's world position. The
 * expected tile comes from a function of grid column and row, where each cell covers 32 x 32 world
 * pixels. Nothing (pixel value 0) is expected at negative world coordinates or outside the filled
 * cells.
 */
#include "maps/room_drawing.h"

#include "maps/map_loader.h"
#include "maps/tile_layers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "maps/room_files_fixture.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// What draw_room.txt shows in each of its 4 x 3 cells once all four drawn layers
// are down: the editor number of the visible tile, 0 for nothing. The top
// layer's tile 68 is all colour key, so the floor shows through it; the mapOut
// value is never drawn.
constexpr int kShownTile[3][4] = {{1, 2, 3, 4}, {5, 0, 30, 12}, {65, 66, 67, 20}};

// Packs a colour as 0xRRGGBB to match the screen words once their top byte is masked off; {250,
// 10, 10} gives 0xFA0A0A.
std::uint32_t Pixel(Rgb colour) {
    return (static_cast<std::uint32_t>(colour.r) << 16) |
           (static_cast<std::uint32_t>(colour.g) << 8) | static_cast<std::uint32_t>(colour.b);
}

// The screen is cleared first so that uncovered pixels read 0. Each later layer paints over the
// earlier ones, which is why the top layer goes last and its colour-key tile leaves the floor
// visible.
void DrawRoom(const Camera& camera) {
    ClearScreen();
    DrawLayer(TileLayers[kMapFloor], camera);
    DrawLayer(TileLayers[kMapObs], camera);
    DrawLayer(TileLayers[kMapUnder], camera);
    DrawLayer(TileLayers[kMapTop], camera);
}

// Counts the screen pixels whose colour differs from what the tile grid puts there.
int WrongPixels(const Camera& camera, int (*shownAt)(int column, int row)) {
    // One 32-bit word per pixel, row after row, matching the index y * width + x used below.
    std::vector<std::uint32_t> screen(kScreenWidth * kScreenHeight);
    // A failed read returns -1, which fails every caller's expectation of 0.
    if (ReadScreenPixels(screen.data()) != 0) return -1;
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // Screen to world is screen plus view. With camera (16, 16), screen (0, 0) is world
            // (16, 16), so tile (0, 0) starts at screen (-16, -16).
            const int worldX = x + camera.viewX;
            const int worldY = y + camera.viewY;
            // The sign test must come before the division, because integer division truncates
            // toward zero. With camera (-45, -70), screen x 44 is world -1, and -1 / 32 would give
            // column 0 and wrongly expect tile 1.
            const int tile = (worldX < 0 || worldY < 0) ? 0 : shownAt(worldX / 32, worldY / 32);
            const std::uint32_t expected = tile == 0 ? 0 : Pixel(TileColour(tile));
            if ((screen[y * kScreenWidth + x] & 0x00FFFFFFu) != expected) ++wrong;
        }
    }
    return wrong;
}

// Only the negative side is unchecked, because WrongPixels never passes a negative column or row.
int ShownInDrawRoom(int column, int row) {
    if (column >= 4 || row >= 3) return 0;
    return kShownTile[row][column];
}

// The floor test stores 1 in these cells yet expects tile 2, and the edge test stores 4 and
// expects tile 5, so a cell holds the tile's editor number less one.
int ShownInFloorOfTwos(int column, int row) { return column < 100 && row < 100 ? 2 : 0; }

using RoomDrawingTest = RoomFilesTest;

// The tile fields are the pixel view divided by 32 with truncation, so -304 gives -9, not -10.
Camera CameraAt(int viewX, int viewY) {
    Camera camera{};
    camera.viewX = viewX;
    camera.viewY = viewY;
    camera.viewTileX = viewX / 32;
    camera.viewTileY = viewY / 32;
    return camera;
}

TEST_F(RoomDrawingTest, TilesLandWhereTheCameraPutsThem) {
    MapState state{};
    LoadMapFile(Fixture("draw_room.txt").c_str(), state);
    // 68 is sheet A's 64 tiles plus sheet B's 4, so this shows both sheets were loaded.
    ASSERT_EQ(state.tileImageCount, 68);
    const Camera views[] = {
        CameraAt(0, 0),
        CameraAt(16, 16),       // the first tile starts at (-16, -16)
        CameraAt(-304, -224),   // the player at the top-left corner: map from (304, 224)
        CameraAt(-45, -70),
        CameraAt(70, 33),
    };
    for (const Camera& camera : views) {
        DrawRoom(camera);
        EXPECT_EQ(WrongPixels(camera, ShownInDrawRoom), 0)
            << "view " << camera.viewX << ", " << camera.viewY;
    }
}

// Every layer is emptied (-1) and a 100 x 100 floor is laid. A camera at 320 + offset stays well
// inside it, so any black pixel means a row or column of cells was left undrawn at a screen edge.
// At offset 31 the screen spans world x 351 to 990, partly covering columns 10 and 30.
TEST_F(RoomDrawingTest, TheWindowCoversTheScreenAtEverySubTileOffset) {
    MapState state{};
    LoadMapFile(Fixture("draw_room.txt").c_str(), state);
    FillTileGrid(TileLayers[kMapFloor], -1);
    for (int layer : {kMapObs, kMapUnder, kMapTop}) {
        FillTileGrid(TileLayers[layer], -1);
    }
    for (int row = 0; row < 100; ++row) {
        // The grid is row-major with kGridSize cells per row.
        for (int column = 0; column < 100; ++column) SetCell(TileLayers[kMapFloor], row * kGridSize + column, 1);
    }
    for (int offset : {0, 1, 17, 31}) {
        const Camera camera = CameraAt(320 + offset, 320 + offset);
        DrawRoom(camera);
        EXPECT_EQ(WrongPixels(camera, ShownInFloorOfTwos), 0) << "offset " << offset;
    }
}

// The camera is at world (32436, 32536). Screen (310, 210) is world (32746, 32746), which is cell
// (1023, 1023) and is set to 4, so tile 5 is expected. Screen (350, 250) is world (32786, 32786),
// column and row 1024, where nothing is expected.
TEST_F(RoomDrawingTest, ViewsNearTheGridEdgeDrawOnlyCellsInsideIt) {
    MapState state{};
    LoadMapFile(Fixture("draw_room.txt").c_str(), state);
    SetCell(TileLayers[kMapFloor], 1023 * kGridSize + 1023, 4);
    const Camera camera = CameraAt(1023 * 32 - 300, 1023 * 32 - 200);
    DrawRoom(camera);
    std::vector<std::uint32_t> screen(kScreenWidth * kScreenHeight);
    ASSERT_EQ(ReadScreenPixels(screen.data()), 0);
    EXPECT_EQ(screen[210 * kScreenWidth + 310] & 0x00FFFFFFu, Pixel(TileColour(5)));
    EXPECT_EQ(screen[250 * kScreenWidth + 350] & 0x00FFFFFFu, 0u);
}

}  // namespace
