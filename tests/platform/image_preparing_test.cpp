// Pictures prepared on the kit's preparing thread: they draw exactly as
// pictures decoded at their first draw, whether the thread has finished, is
// still at it or has not begun; freeing them or ending the kit meanwhile is
// safe; nothing is prepared while pixels are skipped.
#include "platform/kit_fixture.h"
#include "platform/kit_preparing.h"

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr std::uint32_t kGround = 0x336699u;

// Each picture is also loaded under a second spelling of its path, which the
// kit's store keeps apart: one copy prepared, the other decoded at its first draw.
struct Picture {
    const char* path;
    const char* samePicture;
    int keyR, keyG, keyB;
    int cellSize;  // the cells drawn are cut this size, five to a row
};

const Picture kPictures[] = {
    {"tests/fixtures/platform/keyed.bmp", "tests/fixtures/platform/../platform/keyed.bmp", 254, 0, 255, 2},
    {"tests/fixtures/platform/keyed.png", "tests/fixtures/platform/../platform/keyed.png", 255, 255, 255, 2},
    // Effect sheets: palette PNGs with partial alpha under the white key, and a
    // BMP under a green key.
    {"data/graph/fire.png", "data/graph/../graph/fire.png", 255, 255, 255, 120},
    {"data/graph/wrath.png", "data/graph/../graph/wrath.png", 255, 255, 255, 192},
    {"data/graph/slash.bmp", "data/graph/../graph/slash.bmp", 0, 255, 0, 96},
};

int LoadUnderKey(const char* path, const Picture& picture, int* cells, int count) {
    SetColorKey(picture.keyR, picture.keyG, picture.keyB);
    const int result = LoadImageCells(path, count, 5, count / 5 + 1, picture.cellSize, picture.cellSize, cells);
    SetColorKey(255, 255, 255);
    return result;
}

void WaitForPreparedImages() {
    while (ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::uint32_t> Screen() {
    std::vector<std::uint32_t> pixels(640 * 480);
    EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
    return pixels;
}

// The first cell over the ground in the ways the game draws: with and without
// transparency, blended, stretched; the screen afterwards.
std::vector<std::uint32_t> DrawCell(int handle) {
    ClearScreen();
    DrawRect(0, 0, 640, 480, kGround, 1);
    EXPECT_EQ(DrawImage(0, 0, handle, 1), 0);
    EXPECT_EQ(DrawImage(200, 0, handle, 0), 0);
    SetBlendMode(kBlendAlpha, 128);
    EXPECT_EQ(DrawImage(0, 200, handle, 1), 0);
    EXPECT_EQ(DrawImage(200, 200, handle, 0), 0);
    SetBlendMode(kBlendNone, 255);
    EXPECT_EQ(DrawImageStretched(400, 200, 640, 480, handle, 1), 0);
    return Screen();
}

// Where two screens differ first, for the failure message.
std::string FirstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return "(" + std::to_string(i % 640) + ", " + std::to_string(i / 640) + "): " + std::to_string(a[i]) +
                   " against " + std::to_string(b[i]);
        }
    }
    return "";
}

using ImagePreparingTest = HeadlessKitTest;

}  // namespace

TEST_F(ImagePreparingTest, APreparedPictureDrawsAsOneDecodedAtItsFirstDraw) {
    for (const Picture& picture : kPictures) {
        int prepared[2] = {};
        int lazy[2] = {};
        ASSERT_EQ(LoadUnderKey(picture.path, picture, prepared, 2), 0) << picture.path;
        ASSERT_EQ(LoadUnderKey(picture.samePicture, picture, lazy, 2), 0) << picture.path;
        EXPECT_EQ(PrepareImage(prepared[0]), 0);
        WaitForPreparedImages();
        const std::vector<std::uint32_t> expected = DrawCell(lazy[0]);
        EXPECT_EQ(FirstDifference(DrawCell(prepared[0]), expected), "") << picture.path;
        // Every cell of the picture is ready, not only the one asked for.
        EXPECT_EQ(FirstDifference(DrawCell(prepared[1]), DrawCell(lazy[1])), "") << picture.path;
        for (int i = 0; i < 2; ++i) {
            FreeImage(prepared[i]);
            FreeImage(lazy[i]);
        }
    }
}

// Drawn at once, each picture is either still queued (decoded by the draw
// itself) or under way on the thread (the draw waits for it): both draw right.
TEST_F(ImagePreparingTest, APictureDrawnBeforeItsPreparationEndsDrawsRight) {
    constexpr int kCount = sizeof kPictures / sizeof kPictures[0];
    int prepared[kCount] = {};
    int lazy[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(LoadUnderKey(kPictures[i].path, kPictures[i], &prepared[i], 1), 0);
        ASSERT_EQ(LoadUnderKey(kPictures[i].samePicture, kPictures[i], &lazy[i], 1), 0);
    }
    // The large sheet first, so that the thread is busy with it. The thread
    // begins once a frame has been presented.
    EXPECT_EQ(PrepareImage(prepared[3]), 0);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(PrepareImage(prepared[i]), 0);
    PresentFrame();
    for (const int i : {3, 0, 1, 2, 4}) {
        const std::vector<std::uint32_t> drawn = DrawCell(prepared[i]);
        EXPECT_EQ(FirstDifference(drawn, DrawCell(lazy[i])), "") << kPictures[i].path;
    }
    EXPECT_EQ(ImagesBeingPrepared(), 0);
    for (int i = 0; i < kCount; ++i) {
        FreeImage(prepared[i]);
        FreeImage(lazy[i]);
    }
}

TEST_F(ImagePreparingTest, NothingIsPreparedWhilePixelsAreSkipped) {
    const Picture& sheet = kPictures[3];
    int prepared = 0;
    int lazy = 0;
    ASSERT_EQ(LoadUnderKey(sheet.path, sheet, &prepared, 1), 0);
    ASSERT_EQ(LoadUnderKey(sheet.samePicture, sheet, &lazy, 1), 0);
    SetPixelsSkipped(1);
    EXPECT_EQ(PrepareImage(prepared), 0);
    EXPECT_EQ(ImagesBeingPrepared(), 0);
    SetPixelsSkipped(0);
    // A frame that is read later still decodes at its first draw.
    EXPECT_EQ(FirstDifference(DrawCell(prepared), DrawCell(lazy)), "");
    FreeImage(prepared);
    FreeImage(lazy);
}

TEST_F(ImagePreparingTest, BadHandlesAndAFullQueueAreRefused) {
    EXPECT_EQ(PrepareImage(0), -1);
    EXPECT_EQ(PrepareImage(-1), -1);
    EXPECT_EQ(PrepareImage(32769), -1);
    // The same sheet under a key each is as many pictures. Finished ones stay
    // counted until a frame is presented or they are drawn, so the queue fills up.
    const Picture& sheet = kPictures[2];
    constexpr int kAsked = kMaxPreparedPictures + 6;
    int cells[kAsked] = {};
    int refused = 0;
    for (int i = 0; i < kAsked; ++i) {
        SetColorKey(i, 0, 0);
        cells[i] = LoadImage(sheet.path);
        ASSERT_GT(cells[i], 0);
        refused += PrepareImage(cells[i]) == -1 ? 1 : 0;
    }
    SetColorKey(255, 255, 255);
    EXPECT_EQ(refused, kAsked - kMaxPreparedPictures);
    EXPECT_EQ(ImagesBeingPrepared(), kMaxPreparedPictures);
    // A refused picture draws all the same, decoded at its first draw.
    EXPECT_EQ(DrawImage(0, 0, cells[kAsked - 1], 1), 0);
    for (const int cell : cells) FreeImage(cell);
    EXPECT_EQ(ImagesBeingPrepared(), 0);
}

// Freeing pictures queued, under way or finished, and ending the kit with the
// queue full, leave nothing behind (the sanitizer build checks for leaks) and
// the kit starts again as new.
TEST(ImagePreparingEndTest, FreeingAndEndingWhilePicturesArePreparedIsSafe) {
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    // The queue full; half of them freed at once, while most
    // are queued, or later, when some are under way or finished; or none, and
    // the kit ended with the queue still full.
    constexpr int kFull = kMaxPreparedPictures;
    struct Case {
        int freeAfterMs;
        int freeEvery;  // 0: none
    };
    for (const Case c : {Case{0, 2}, Case{2, 2}, Case{30, 2}, Case{300, 2}, Case{0, 0}}) {
        ASSERT_EQ(InitKit(), 0);
        const Picture& sheet = kPictures[3];
        int cells[kFull] = {};
        for (int i = 0; i < kFull; ++i) {
            SetColorKey(i, 0, 0);
            cells[i] = LoadImage(sheet.path);
            ASSERT_GT(cells[i], 0);
            ASSERT_EQ(PrepareImage(cells[i]), 0);
        }
        PresentFrame();  // the thread begins
        std::this_thread::sleep_for(std::chrono::milliseconds(c.freeAfterMs));
        if (c.freeEvery > 0) {
            for (int i = 0; i < kFull; i += c.freeEvery) EXPECT_EQ(FreeImage(cells[i]), 0);
            EXPECT_LE(ImagesBeingPrepared(), kFull / 2);
            // A freed picture loaded again decodes at its first draw.
            SetColorKey(0, 0, 0);
            const int again = LoadImage(sheet.path);
            EXPECT_EQ(DrawImage(0, 0, again, 1), 0);
        }
        EXPECT_EQ(EndKit(), 0);
        EXPECT_EQ(ImagesBeingPrepared(), 0);
    }
    ASSERT_EQ(InitKit(), 0);
    int cell = 0;
    ASSERT_EQ(LoadUnderKey(kPictures[0].path, kPictures[0], &cell, 1), 0);
    EXPECT_EQ(PrepareImage(cell), 0);
    WaitForPreparedImages();
    EXPECT_EQ(DrawImage(0, 0, cell, 1), 0);
    EXPECT_EQ(EndKit(), 0);
}
