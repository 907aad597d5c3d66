// Sheets whose cells are packed (only each cell's visible part kept) draw
// every cell exactly as the whole picture does, in every way the game draws
// them: each effect sheet is loaded twice, packed and whole, and every cell
// is drawn from both onto the same ground and compared pixel for pixel.
#include "platform/kit_fixture.h"
#include "platform/kit_textures.h"

#include "combat/effect_sheets.h"

#include <functional>

namespace {

constexpr int kPixels = 640 * 480;

struct DrawWay {
    const char* name;
    // Draws the cell whose top left would be at (x, y) unscaled.
    std::function<void(int x, int y, int size, int handle)> draw;
};

// The ways effects, animations and objects draw sheet cells: plain, across the
// frame's edges, stretched, turned, faded and tinted, mirrored, and the draws
// that show the cell's clear pixels.
const DrawWay kWays[] = {
    {"plain", [](int x, int y, int, int handle) { DrawImage(x, y, handle, 1); }},
    {"stretched as an effect's drawn square",
     [](int x, int y, int size, int handle) {
         DrawImageStretched(x, y, x + size * 5 / 4, y + size * 3 / 5, handle, 1);
     }},
    {"turned about its centre",
     [](int x, int y, int size, int handle) { DrawImageRotated(x + size / 2, y + size / 2, 1.0, 0.7, handle, 1, 0); }},
    {"turned to a facing, faded",
     [](int x, int y, int size, int handle) {
         SetBlendMode(kBlendAlpha, 180);
         DrawImageRotated(x + size / 2, y + size / 2, 1.0, 1.5707964f, handle, 1, 0);
     }},
    {"faded and tinted, unturned and unscaled",
     [](int x, int y, int, int handle) {
         SetBlendMode(kBlendAlpha, 150);
         SetDrawTint(120, 255, 200);
         DrawImage(x, y, handle, 1);
     }},
    {"faded and tinted, scaled down",
     [](int x, int y, int size, int handle) {
         SetBlendMode(kBlendAlpha, 150);
         SetDrawTint(200, 90, 255);
         DrawImageRotated(x + size / 2, y + size / 2, 0.55, 0.0, handle, 1, 0);
     }},
    {"mirrored",
     [](int x, int y, int size, int handle) { DrawImageRotated(x + size / 2, y + size / 2, 1.0, 0.0, handle, 1, 1); }},
    {"turned about a pivot between pixels",
     [](int x, int y, int size, int handle) { DrawImagePivoted(x + 7, y + 9, 7, 9, 1.3, 2.0, handle, 1, 0); }},
    {"opaque, clear pixels shown", [](int x, int y, int, int handle) { DrawImage(x, y, handle, 0); }},
    {"faded with its keyed pixels shown",
     [](int x, int y, int, int handle) {
         SetBlendMode(kBlendAlpha, 140);
         DrawImage(x, y, handle, 0);
     }},
};

// A ground of colours for the cells to blend onto.
void DrawGround() {
    ClearScreen();
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
    for (int i = 0; i < 8; ++i) {
        DrawRect(i * 80, 0, i * 80 + 80, 480, MakeColor(30 * i, 255 - 25 * i, (i * 97) & 0xFF), 1);
    }
}

// Into pixels (640 x 480).
void DrawCells(const DrawWay& way, const int* handles, int first, int count, int size, std::vector<std::uint32_t>& pixels) {
    DrawGround();
    // Three quarters of a cell apart, the first row and column across the edges.
    const int step = size * 3 / 4;
    const int perRow = (640 + size / 3) / step;
    for (int i = 0; i < count; ++i) {
        const int x = -size / 3 + (i % perRow) * step;
        const int y = -size / 3 + (i / perRow) * step;
        way.draw(x, y, size, handles[first + i]);
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
    }
    EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
}

int CellsAFrame(int size) {
    const int step = size * 3 / 4;
    return ((640 + size / 3) / step) * ((480 + size / 3) / step);
}

int LoadSheet(const EffectSheetEntry& entry, bool packed, int* handles) {
    SetCellPacking(packed ? 1 : 0);
    SetColorKey(entry.keyR, entry.keyG, entry.keyB);
    const int result =
        LoadImageCells(entry.path, entry.total, entry.columns, entry.rows, entry.cellSize, entry.cellSize, handles);
    SetColorKey(255, 255, 255);
    SetCellPacking(0);
    return result;
}

class CellPackingTest : public HeadlessKitTest {
protected:
    void TearDown() override {
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
        SetCellPacking(0);
    }
};

TEST_F(CellPackingTest, EveryCellOfEveryEffectSheetDrawsAsFromTheWholePicture) {
    std::vector<std::uint32_t> before(kPixels);
    std::vector<std::uint32_t> after(kPixels);
    for (const EffectSheetEntry& entry : kEffectSheetEntrys) {
        int whole[60];
        int packed[60];
        ASSERT_EQ(LoadSheet(entry, false, whole), 0) << entry.path;
        ASSERT_EQ(LoadSheet(entry, true, packed), 0) << entry.path;
        int cells = 0;
        while (cells < entry.total && whole[cells] > 0) ++cells;
        for (const DrawWay& way : kWays) {
            for (int first = 0; first < cells; first += CellsAFrame(entry.cellSize)) {
                const int count = std::min(CellsAFrame(entry.cellSize), cells - first);
                DrawCells(way, whole, first, count, entry.cellSize, before);
                DrawCells(way, packed, first, count, entry.cellSize, after);
                int differing = 0;
                int at = 0;
                for (int i = 0; i < kPixels; ++i) {
                    if ((before[i] & 0xFFFFFFu) == (after[i] & 0xFFFFFFu)) continue;
                    if (differing++ == 0) at = i;
                }
                EXPECT_EQ(differing, 0) << entry.path << ", " << way.name << ", cells from " << first
                                        << ": first at (" << at % 640 << ", " << at / 640 << ") " << std::hex
                                        << before[at] << " became " << after[at];
            }
        }
        for (int i = 0; i < cells; ++i) {
            FreeImage(whole[i]);
            FreeImage(packed[i]);
        }
    }
}

// What packing is for: the effect sheets' textures, about 70 MiB whole, take
// less than two fifths of that packed.
TEST_F(CellPackingTest, PackedEffectSheetsTakeLessThanTwoFifthsOfTheirWholeTextures) {
    std::int64_t wholeBytes = 0;
    std::int64_t packedBytes = 0;
    int handles[kEffectSheetCount][60] = {};
    for (int sheet = 0; sheet < kEffectSheetCount; ++sheet) {
        const EffectSheetEntry& entry = kEffectSheetEntrys[sheet];
        ASSERT_EQ(LoadSheet(entry, true, handles[sheet]), 0);
        PrepareImage(handles[sheet][0]);
    }
    // Drawn once, so that every picture is decoded (at alpha 0 nothing is drawn
    // at all: a faint draw decodes it).
    SetBlendMode(kBlendAlpha, 1);
    for (auto& sheet : handles) DrawImage(0, 0, sheet[0], 1);
    SetBlendMode(kBlendNone, 0);
    for (const KitTexture& texture : KitTextures) {
        if (!texture.used || texture.grid.cells == 0) continue;
        ASSERT_NE(texture.texture, nullptr) << texture.path;
        wholeBytes += static_cast<std::int64_t>(texture.width) * texture.height * 4;
        packedBytes += static_cast<std::int64_t>(texture.textureWidth) * texture.textureHeight * 4;
        // A sheet kept whole (its cells' figures reach their edges) is no larger.
        EXPECT_LE(texture.textureWidth * texture.textureHeight, texture.width * texture.height) << texture.path;
    }
    EXPECT_GT(wholeBytes, 60 << 20);
    EXPECT_LT(packedBytes * 5, wholeBytes * 2) << packedBytes / 1024 << " KiB of " << wholeBytes / 1024;
    std::printf("effect sheets: %.1f MiB whole, %.1f MiB packed\n", wholeBytes / 1048576.0, packedBytes / 1048576.0);
    for (auto& sheet : handles) {
        for (const int handle : sheet) FreeImage(handle);
    }
}

}  // namespace
