// The drawing shortcuts leave the picture exactly as the renderer's general path
// draws it: each scene is drawn with the shortcuts off and on, pixel for pixel.
// Skipped pixels: the calls answer as usual and the frame read afterwards is whole.
#include "platform/kit_fixture.h"

#include <functional>
#include <string>

namespace {

// One uint32 per pixel of the 640 x 480 frame, as ReadScreenPixels fills it.
constexpr int kPixels = 640 * 480;

// Handles loaded once for the whole suite and shared by every test in it. The arrays start at 0
// and veil starts at -1 until SetUpTestSuite fills them.
struct GameImages {
    int tiles[80] = {};   // the castle tile sheet, 8 x 10 cells of 32 x 32: floors, walls, keyed props
    int walker[12] = {};  // the player's walk cells, 3 x 4 of 40 x 28
    int veil = -1;        // the full-screen darkness picture
    int seal[10] = {};    // an effect sheet, 5 x 2 of 120 x 120, mostly transparent
};

class FastDrawingTest : public HeadlessKitTest {
protected:
    // Calls the base first so the kit is running before anything loads. A failing ASSERT returns
    // from here early and leaves the later handles at 0 or -1.
    static void SetUpTestSuite() {
        HeadlessKitTest::SetUpTestSuite();
        // The arguments are the cell count, columns, rows, cell width and cell height, then the
        // array that receives one handle per cell; 8 × 10 = 80.
        ASSERT_EQ(LoadImageCells("data/graph/tiles/castle.png", 80, 8, 10, 32, 32, images.tiles), 0);
        ASSERT_EQ(LoadImageCells("data/graph/chip_player_m.png", 12, 3, 4, 40, 28, images.walker), 0);
        images.veil = LoadImage("data/graph/screen.png");
        ASSERT_GT(images.veil, 0);
        ASSERT_EQ(LoadImageCells("data/graph/seal_green.png", 10, 5, 2, 120, 120, images.seal), 0);
    }
    // Puts fast drawing back on, skipping off, and blend and tint back to their defaults. The
    // scenes set these and leave them, so the next test would otherwise start from them.
    void TearDown() override {
        SetFastDrawing(1);
        SetPixelsSkipped(0);
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
    }

    // A room of tiles, opaque and keyed, under the drawing asked for.
    static std::vector<std::uint32_t> Draw(const std::function<void()>& scene) {
        ClearScreen();
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
        for (int row = 0; row < 15; ++row) {
            for (int column = 0; column < 20; ++column) {
                // The -13 and -7 offsets push the grid across the left and top edges. The last
                // column ends at 627 and the last row at 473, so a cleared strip is left on the
                // right and at the bottom.
                const int x = column * 32 - 13;
                const int y = row * 32 - 7;
                // (row × 20 + column) % 80 cycles through all 80 cells, so opaque and keyed tiles
                // both lie under every scene.
                DrawImageStretched(x, y, x + 32, y + 32, images.tiles[(row * 20 + column) % 80], 1);
            }
        }
        scene();
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
        std::vector<std::uint32_t> pixels(kPixels);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
        return pixels;
    }

    // Draws the scene with the shortcuts off, then on. Only the low 24 bits of each pixel are
    // compared, so the top byte is ignored. The first differing index is turned into (x, y) by %
    // 640 and / 640; for example, 1300 becomes (20, 2).
    static void ExpectSamePicture(const char* name, const std::function<void()>& scene) {
        SetFastDrawing(0);
        const std::vector<std::uint32_t> general = Draw(scene);
        SetFastDrawing(1);
        const std::vector<std::uint32_t> fast = Draw(scene);
        int differing = 0;
        int first = -1;
        for (int i = 0; i < kPixels; ++i) {
            if ((general[i] & 0xFFFFFFu) != (fast[i] & 0xFFFFFFu)) {
                if (first < 0) first = i;
                ++differing;
            }
        }
        // When nothing differs, first stays -1; the guard keeps the index used in the message at 0
        // or above.
        EXPECT_EQ(differing, 0) << name << ": first at (" << first % 640 << ", " << first / 640 << ") "
                                << std::hex << general[first > 0 ? first : 0] << " became "
                                << fast[first > 0 ? first : 0];
    }

    static GameImages images;
};

// The out-of-class definition of the static that the suite setup fills.
GameImages FastDrawingTest::images;

TEST_F(FastDrawingTest, ScenesAreDrawnPixelForPixelAsByTheGeneralPath) {
    struct Scene {
        const char* name;
        std::function<void()> draw;
    };
    // Draws the twelve walk cells 45 pixels apart, with y stepping 0, 7 and 14 by i % 3. The pivot
    // (0, 0) puts each cell's top left at the given point. The flags are passed on as given.
    const auto walkers = [](int transparent, int mirror) {
        for (int i = 0; i < 12; ++i) {
            DrawImagePivoted(40 + i * 45, 200 + (i % 3) * 7, 0, 0, 1.0, 0.0, images.walker[i], transparent, mirror);
        }
    };
    // The veil is drawn at the alpha ends and just inside them (0, 1, 254 and 255), and also with
    // no blend at all.
    const Scene scenes[] = {
        {"the room alone", [] {}},
        {"the veil at alpha 0", [] { SetBlendMode(kBlendAlpha, 0); DrawImage(0, 0, images.veil, 0); }},
        {"the veil at alpha 1", [] { SetBlendMode(kBlendAlpha, 1); DrawImage(0, 0, images.veil, 0); }},
        {"the veil at alpha 100", [] { SetBlendMode(kBlendAlpha, 100); DrawImage(0, 0, images.veil, 0); }},
        {"the veil at alpha 254", [] { SetBlendMode(kBlendAlpha, 254); DrawImage(0, 0, images.veil, 0); }},
        {"the veil at alpha 255", [] { SetBlendMode(kBlendAlpha, 255); DrawImage(0, 0, images.veil, 0); }},
        {"the veil opaque", [] { DrawImage(0, 0, images.veil, 0); }},
        // Unturned and unscaled, blended from the picture's own pixels in place,
        // across the frame's edges too.
        {"the veil tinted and faded, half off the screen", [] {
             SetBlendMode(kBlendAlpha, 170);
             SetDrawTint(90, 200, 255);
             // Placed 250 pixels left of the frame and 130 down, the full-screen veil crosses both
             // the left and the bottom edge.
             DrawImage(-250, 130, images.veil, 0);
         }},
        {"walkers faded and tinted, across the edges", [&] {
             SetBlendMode(kBlendAlpha, 99);
             walkers(1, 0);
             SetDrawTint(255, 80, 80);
             // Four walkers at x −20, 190, 400 and 610 and y 465, 310, 155 and 0. The first
             // crosses the left and bottom edges, and the last reaches x 650, past the right edge.
             for (int i = 0; i < 4; ++i) DrawImage(-20 + i * 210, 465 - i * 155, images.walker[i], 1);
         }},
        {"tiles faded and tinted, across the edges", [] {
             SetBlendMode(kBlendAlpha, 230);
             SetDrawTint(120, 200, 255);
             // i % 3 passes 0, 1 and 2 in turn as the transparency argument. y alternates between
             // −9, across the top, and 460, where 32-pixel tiles reach 492, across the bottom.
             for (int i = 0; i < 16; ++i) DrawImage(-16 + i * 41, i % 2 == 0 ? -9 : 460, images.tiles[i * 5], i % 3);
         }},
        {"a fade rectangle at alpha 0 and 77", [] {
             // A whole-frame rectangle at alpha 0 must leave the room exactly as it was in both
             // passes.
             SetBlendMode(kBlendAlpha, 0);
             DrawRect(0, 0, 640, 480, MakeColor(0, 0, 0), 1);
             SetBlendMode(kBlendAlpha, 77);
             DrawRect(100, 100, 540, 380, MakeColor(0, 0, 40), 1);
         }},
        {"walkers", [&] { walkers(1, 0); }},
        {"walkers mirrored", [&] { walkers(1, 1); }},
        {"walkers mirrored opaque", [&] { walkers(0, 1); }},
        {"walkers tinted and mirrored", [&] { SetDrawTint(255, 80, 80); walkers(1, 1); }},
        {"walkers faded and mirrored", [&] { SetBlendMode(kBlendAlpha, 140); walkers(1, 1); }},
        {"walkers faded, keyed pixels shown", [&] { SetBlendMode(kBlendAlpha, 140); walkers(0, 1); }},
        {"walkers faded to nothing", [&] { SetBlendMode(kBlendAlpha, 0); walkers(1, 1); }},
        {"tiles tinted", [] {
             SetDrawTint(120, 200, 255);
             for (int i = 0; i < 16; ++i) DrawImage(i * 36, 300, images.tiles[i * 5], 1);
         }},
        {"tiles faded", [] {
             SetBlendMode(kBlendAlpha, 200);
             for (int i = 0; i < 16; ++i) DrawImage(i * 36, 340, images.tiles[i * 5], 1);
         }},
        {"tiles mirrored, half off the screen", [] {
             // As in the other rotated draws, x and y are the centre here, so at y 470 each tile
             // hangs half below the frame.
             for (int i = 0; i < 16; ++i) DrawImageRotated(-10 + i * 40, 470, 1.0, 0.0, images.tiles[i * 5], 1, 1);
         }},
        {"effects scaled across the edges", [] {
             // A 120-pixel cell at 1.5 spans 180 pixels, so centred at x 10 it crosses the left
             // edge. At 2.0 it spans 240, so centred at (630, 470) it crosses the right and bottom
             // edges. The pivot (60, 60) is the cell's middle.
             DrawImageRotated(10, 240, 1.5, 0.0, images.seal[3], 1, 0);
             SetBlendMode(kBlendAlpha, 180);
             DrawImageRotated(630, 470, 2.0, 0.0, images.seal[4], 1, 0);
             SetDrawTint(255, 120, 60);
             DrawImagePivoted(300, -20, 60, 60, 0.75, 0.0, images.seal[5], 1, 0);
         }},
        {"an effect mirrored and scaled", [] { DrawImageRotated(320, 240, 1.5, 0.0, images.seal[3], 1, 1); }},
        {"an effect mirrored at half size", [] { DrawImageRotated(160, 240, 0.5, 0.0, images.seal[4], 1, 1); }},
        {"an effect turned a quarter and a half", [] {
             // Exact double quarter and half turns, set against the single-precision facings
             // below.
             DrawImageRotated(200, 240, 1.0, 3.14159265358979323846 / 2, images.seal[3], 1, 0);
             SetBlendMode(kBlendAlpha, 90);
             DrawImageRotated(420, 240, 1.0, 3.14159265358979323846, images.seal[3], 1, 0);
         }},
        {"a walker upside down, stretched", [] { DrawImageStretched(100, 100, 140, 72, images.walker[1], 1); }},
        {"an effect scaled, turned and mirrored", [] { DrawImageRotated(320, 240, 1.5, 0.7, images.seal[3], 1, 1); }},
        {"an effect faded and tinted, turned", [] {
             SetBlendMode(kBlendAlpha, 150);
             SetDrawTint(200, 90, 255);
             DrawImageRotated(300, 200, 2.0, 0.3, images.seal[1], 1, 0);
         }},
        {"an effect turned backwards", [] { DrawImageRotated(320, 240, 0.8, -2.4, images.seal[6], 1, 0); }},
        // The effects' facings are single-precision angles, a hair off the
        // quarter and eighth turns: SDL turns them through its general path.
        {"effects turned to each facing", [] {
             // Seal cells 0 to 7 are drawn 75 pixels apart across the middle row, all at alpha
             // 200.
             const float facings[] = {1.5707964f, 4.712389f, 3.1415927f, 0.7853982f,
                                      5.4977875f, 2.3561945f, 3.926991f, 6.2831855f};
             SetBlendMode(kBlendAlpha, 200);
             for (int i = 0; i < 8; ++i) DrawImageRotated(60 + i * 75, 240, 1.0, facings[i], images.seal[i % 10], 1, 0);
         }},
        {"a walker turned about its corner", [] { DrawImagePivoted(100, 100, 4, 4, 1.0, 0.3, images.walker[1], 1, 1); }},
        {"a walker turned about a pivot between pixels", [] {
             // A pivot of (7, 9) with a 1.3 scale and a 2.0-radian turn, so source and screen
             // pixels do not line up.
             DrawImagePivoted(200, 150, 7, 9, 1.3, 2.0, images.walker[5], 1, 0);
         }},
        {"an effect turned across the corner", [] { DrawImageRotated(5, 470, 1.25, 1.1, images.seal[3], 1, 0); }},
        {"an opaque tile turned", [] { DrawImageRotated(320, 240, 1.0, 0.5, images.tiles[0], 0, 0); }},
        {"walkers scaled across the edges, faded to nothing", [] {
             SetBlendMode(kBlendAlpha, 0);
             // Faded to alpha 0, the scaled corner draw must leave the room untouched on both
             // paths.
             DrawImageRotated(3, 3, 2.0, 0.0, images.walker[2], 1, 0);
         }},
    };
    for (const Scene& scene : scenes) ExpectSamePicture(scene.name, scene.draw);
}

TEST_F(FastDrawingTest, SkippedPixelsLeaveTheAnswersAndTheNextFrameAlone) {
    // Two good draws must answer 0, and handles 0 and 40000 must answer -1. The same calls are
    // repeated with skipping on and off.
    const auto frame = [] {
        ClearScreen();
        DrawRect(0, 0, 640, 480, MakeColor(20, 40, 60), 1);
        EXPECT_EQ(DrawImage(10, 10, images.tiles[3], 1), 0);
        EXPECT_EQ(DrawImagePivoted(100, 100, 4, 4, 1.0, 0.3, images.walker[1], 1, 1), 0);
        EXPECT_EQ(DrawImage(10, 10, 0, 1), -1);
        EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.0, 40000, 1, 0), -1);
    };
    frame();
    std::vector<std::uint32_t> drawn(kPixels);
    ASSERT_EQ(ReadScreenPixels(drawn.data()), 0);

    // With skipping on, the frame's calls must still give the same answers.
    SetPixelsSkipped(1);
    frame();  // the same answers, and nothing drawn over the last frame
    // A white rectangle over the whole frame: if skipping let anything through, the read below
    // would differ from drawn.
    DrawRect(0, 0, 640, 480, MakeColor(255, 255, 255), 1);
    SetPixelsSkipped(0);
    std::vector<std::uint32_t> after(kPixels);
    ASSERT_EQ(ReadScreenPixels(after.data()), 0);
    // The frame read back is the one drawn before skipping began.
    EXPECT_EQ(after, drawn);

    // With skipping off again, the frame draws as normal and matches the first one.
    frame();
    ASSERT_EQ(ReadScreenPixels(after.data()), 0);
    EXPECT_EQ(after, drawn);
}

}  // namespace
