// Colour keys, cell cutting, draws and failed handles, checked on the pixels drawn.
#include "platform/kit_fixture.h"

namespace {

constexpr char kKeyedBmp[] = "tests/fixtures/platform/keyed.bmp";
constexpr char kKeyedPng[] = "tests/fixtures/platform/keyed.png";
constexpr char kCells[] = "tests/fixtures/platform/cells.png";
constexpr std::uint32_t kGround = 0x336699u;

using ImageTest = HeadlessKitTest;

// Draws the 4 x 2 fixture scaled x10 at (0, 0) over the ground colour, blended
// with blendAlpha when it is 0..255.
void DrawKeyedOverGround(int handle, int transparent, int blendAlpha = -1) {
    DrawRect(0, 0, 640, 480, kGround, 1);
    if (blendAlpha >= 0) SetBlendMode(kBlendAlpha, blendAlpha);
    EXPECT_EQ(DrawImageStretched(0, 0, 40, 20, handle, transparent), 0);
    SetBlendMode(kBlendNone, 0);
}

}  // namespace

TEST_F(ImageTest, TheKeyInForceAtLoadTimeBecomesTransparent) {
    struct Case {
        const char* path;
        int keyR, keyG, keyB;
        std::uint32_t expected[8];  // the eight fixture pixels as drawn over the ground
    };
    const Case cases[] = {
        {kKeyedBmp, 254, 0, 255, {kGround, 0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00, kGround, 0x000000, 0xFFFF00}},
        {kKeyedPng, 254, 0, 255, {kGround, 0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00, kGround, 0x000000, 0xFFFF00}},
        // The resting key, white: a white pixel of a PNG is transparent too.
        {kKeyedPng, 255, 255, 255, {0xFE00FF, 0xFF0000, kGround, 0x0000FF, 0x00FF00, 0xFE00FF, 0x000000, 0xFFFF00}},
    };
    for (const Case& c : cases) {
        SetColorKey(c.keyR, c.keyG, c.keyB);
        const int handle = LoadImage(c.path);
        SetColorKey(255, 255, 255);
        ASSERT_GT(handle, 0) << c.path;
        int width = 0;
        int height = 0;
        EXPECT_EQ(GetImageSize(handle, &width, &height), 0);
        EXPECT_EQ(width, 4);
        EXPECT_EQ(height, 2);
        DrawKeyedOverGround(handle, 1);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(PixelAt((i % 4) * 10 + 5, (i / 4) * 10 + 5), c.expected[i]) << c.path << " pixel " << i;
        }
        EXPECT_EQ(FreeImage(handle), 0);
    }
}

TEST_F(ImageTest, AnOpaqueDrawShowsTheKeyedPixels) {
    SetColorKey(254, 0, 255);
    const int handle = LoadImage(kKeyedBmp);
    SetColorKey(255, 255, 255);
    DrawKeyedOverGround(handle, 0);
    EXPECT_EQ(PixelAt(5, 5), 0xFE00FFu);
}

// The key is baked into the texture at load time; a blended draw that asks for no
// transparency must still show the keyed pixels, as an unblended one does.
TEST_F(ImageTest, ABlendedOpaqueDrawShowsTheKeyedPixelsAtTheBlendAlpha) {
    struct Case {
        int transparent;
        int alpha;
        std::uint32_t keyedPixel;  // pixel 0, keyed, as drawn over the ground
        std::uint32_t redPixel;    // pixel 1, never keyed
    };
    const Case cases[] = {
        {0, 255, 0xFE00FFu, 0xFF0000u},
        {1, 255, kGround, 0xFF0000u},
        {0, 0, kGround, kGround},
        {1, 128, kGround, 0x991933u},
    };
    for (const char* path : {kKeyedBmp, kKeyedPng}) {
        SetColorKey(254, 0, 255);
        const int handle = LoadImage(path);
        SetColorKey(255, 255, 255);
        ASSERT_GT(handle, 0) << path;
        for (const Case& c : cases) {
            DrawKeyedOverGround(handle, c.transparent, c.alpha);
            EXPECT_EQ(PixelAt(5, 5), c.keyedPixel) << path << " transparent " << c.transparent << " alpha " << c.alpha;
            EXPECT_NEAR(static_cast<double>(PixelAt(15, 5) >> 16), static_cast<double>(c.redPixel >> 16), 2.0)
                << path << " transparent " << c.transparent << " alpha " << c.alpha;
        }
        // Half way between the key colour and the ground, each channel.
        DrawKeyedOverGround(handle, 0, 128);
        const std::uint32_t mixed = PixelAt(5, 5);
        EXPECT_NEAR(static_cast<double>(mixed >> 16), (0xFE + 0x33) / 2.0, 2.0) << path;
        EXPECT_NEAR(static_cast<double>((mixed >> 8) & 0xFF), 0x66 / 2.0, 2.0) << path;
        EXPECT_NEAR(static_cast<double>(mixed & 0xFF), (0xFF + 0x99) / 2.0, 2.0) << path;
        EXPECT_EQ(FreeImage(handle), 0);
    }
}

TEST_F(ImageTest, CellsAreCutRowByRowAndFreedOneByOne) {
    int handles[4] = {};
    ASSERT_EQ(LoadImageCells(kCells, 4, 2, 2, 3, 2, handles), 0);
    const std::uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    SetColorKey(255, 255, 255);
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(handles[i], 0);
        int width = 0;
        int height = 0;
        EXPECT_EQ(GetImageSize(handles[i], &width, &height), 0);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        // The white cell was loaded under the white key, so it is drawn opaque here.
        EXPECT_EQ(DrawImage(i * 10, 0, handles[i], 0), 0);
        EXPECT_EQ(PixelAt(i * 10 + 1, 1), colours[i]) << "cell " << i;
    }
    EXPECT_EQ(FreeImage(handles[0]), 0);
    EXPECT_EQ(DrawImage(0, 20, handles[0], 1), -1);
    EXPECT_EQ(DrawImage(10, 20, handles[1], 1), 0) << "the other cells outlive a freed one";
    EXPECT_EQ(PixelAt(11, 21), 0x00FF00u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(FreeImage(handles[i]), 0);
}

TEST_F(ImageTest, FailedLoadsAndBadHandlesDoNothing) {
    EXPECT_EQ(LoadImage("tests/fixtures/platform/missing.png"), -1);
    EXPECT_EQ(LoadImage("tests/fixtures/platform/README.md"), -1);
    int handles[3] = {7, 7, 7};
    EXPECT_EQ(LoadImageCells("tests/fixtures/platform/missing.png", 3, 3, 1, 8, 8, handles), -1);
    for (const int handle : handles) EXPECT_EQ(handle, -1);
    // More cells asked for than the grid holds, and a grid larger than the picture:
    // the cells that exist are cut, the others stay -1.
    int five[5] = {};
    EXPECT_EQ(LoadImageCells(kCells, 5, 2, 2, 3, 2, five), 0);
    for (int i = 0; i < 4; ++i) EXPECT_GT(five[i], 0) << "cell " << i;
    EXPECT_EQ(five[4], -1);
    int tall[6] = {};
    EXPECT_EQ(LoadImageCells(kCells, 6, 2, 3, 3, 2, tall), 0);
    for (int i = 0; i < 4; ++i) EXPECT_GT(tall[i], 0) << "cell " << i;
    EXPECT_EQ(tall[4], -1);
    EXPECT_EQ(tall[5], -1);
    for (int i = 0; i < 4; ++i) {
        FreeImage(five[i]);
        FreeImage(tall[i]);
    }

    DrawRect(0, 0, 640, 480, kGround, 1);
    for (const int bad : {-1, 0, 40000}) {
        int width = 99;
        EXPECT_EQ(DrawImage(0, 0, bad, 1), -1);
        EXPECT_EQ(DrawImageStretched(0, 0, 10, 10, bad, 1), -1);
        EXPECT_EQ(DrawImagePivoted(5, 5, 0, 0, 1.0, 0.5, bad, 1, 0), -1);
        EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.5, bad, 1, 1), -1);
        EXPECT_EQ(GetImageSize(bad, &width, nullptr), -1);
        EXPECT_EQ(width, 99);
        EXPECT_EQ(FreeImage(bad), -1);
    }
    EXPECT_EQ(PixelAt(2, 2), kGround);
}

TEST_F(ImageTest, TintAndAlphaBlendChangeLaterDraws) {
    int handles[4] = {};
    ASSERT_EQ(LoadImageCells(kCells, 4, 2, 2, 3, 2, handles), 0);
    DrawRect(0, 0, 640, 480, 0x000000, 1);
    SetDrawTint(128, 255, 255);
    DrawImageStretched(0, 0, 30, 20, handles[0], 1);  // red, tinted to half red
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendAlpha, 128);
    DrawImageStretched(40, 0, 70, 20, handles[2], 1);  // blue at half alpha over black
    DrawRect(80, 0, 100, 20, MakeColor(0, 255, 0), 1);
    SetBlendMode(kBlendNone, 255);
    EXPECT_NEAR(static_cast<int>(PixelAt(5, 5) >> 16), 128, 2);
    EXPECT_NEAR(static_cast<int>(PixelAt(45, 5) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>((PixelAt(85, 5) >> 8) & 0xFF), 128, 2);
    for (const int handle : handles) FreeImage(handle);
}

TEST_F(ImageTest, PivotedAndRotatedDrawsPlaceThePivot) {
    int handles[4] = {};
    ASSERT_EQ(LoadImageCells(kCells, 4, 2, 2, 3, 2, handles), 0);
    // The red 3 x 2 cell at scale 10 with its pivot (0, 0) at (100, 100): covers 100..129 x 100..119.
    DrawImagePivoted(100, 100, 0, 0, 10.0, 0.0, handles[0], 1, 0);
    EXPECT_EQ(PixelAt(101, 101), 0xFF0000u);
    EXPECT_EQ(PixelAt(128, 118), 0xFF0000u);
    EXPECT_EQ(PixelAt(99, 99), 0x000000u);
    // Turned a quarter clockwise about its centre: 20 wide and 30 high around (300, 300).
    DrawImageRotated(300, 300, 10.0, 3.14159265358979 / 2, handles[1], 1, 0);
    EXPECT_EQ(PixelAt(300, 286), 0x00FF00u);
    EXPECT_EQ(PixelAt(300, 314), 0x00FF00u);
    EXPECT_EQ(PixelAt(286, 300), 0x000000u);
    for (const int handle : handles) FreeImage(handle);
}
