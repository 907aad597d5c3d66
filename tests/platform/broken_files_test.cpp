// Broken and missing files: the game goes on without them, and each is named
// once in the log with what is wrong with it. Pictures larger than the game
// allows are refused from their header, before any decoding.
#include <gtest/gtest.h>

#include "maps/map_loader.h"
#include "platform/kit_fixture.h"

#include <functional>
#include <string>

namespace {

using BrokenFilesTest = HeadlessKitTest;

// How often text appears in log.
int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

}  // namespace

TEST_F(BrokenFilesTest, EachBrokenFileIsLoggedOnceWithItsReason) {
    const std::string kFolder = "tests/fixtures/platform/";
    struct Case {
        std::string path;
        // Loads the file as the game would; true when the load failed as it should.
        std::function<bool(const char*)> load;
        const char* reason;  // nullptr: a good file, nothing logged
    };
    auto imageRefused = [](const char* path) { return LoadImage(path) == -1; };
    auto cellsRefused = [](const char* path) {
        int cells[4];
        return LoadImageCells(path, 4, 2, 2, 2, 1, cells) == -1 && cells[0] == -1;
    };
    auto drawFails = [](const char* path) {
        const int handle = LoadImage(path);
        return handle > 0 && DrawImage(0, 0, handle, 0) == -1 && FreeImage(handle) == 0;
    };
    auto imageLoads = [](const char* path) {
        const int handle = LoadImage(path);
        return handle > 0 && DrawImage(0, 0, handle, 0) == 0 && FreeImage(handle) == 0;
    };
    auto soundRefused = [](const char* path) { return LoadSound(path) == -1; };
    auto midiRefused = [](const char* path) { return LoadMidi(path) == -1; };
    auto mapEmpty = [](const char* path) {
        MapState state{};
        LoadMapFile(path, state);
        return state.width == 0 && state.tileImageCount == 0;
    };
    const Case cases[] = {
        {kFolder + "huge_header.png", imageRefused,
         "the picture claims 30000 x 30000 pixels, more than the 4096 a side the game allows: not loaded"},
        {kFolder + "huge_header.bmp", cellsRefused,
         "the picture claims 30000 x 30000 pixels, more than the 4096 a side the game allows: not loaded"},
        {kFolder + "too_wide.png", imageRefused, "the picture claims 4097 x 1 pixels"},
        {kFolder + "widest.png", imageLoads, nullptr},
        {kFolder + "not_a_picture.png", imageRefused, "not a PNG or BMP picture: not loaded"},
        {kFolder + "no_such_picture.png", imageRefused, "the picture cannot be found: not loaded"},
        {kFolder + "truncated.png", drawFails, "the picture cannot be decoded: drawn as nothing"},
        {kFolder + "not_a_sound.ogg", soundRefused, "not an Ogg Vorbis sound: not loaded"},
        {kFolder + "no_such_sound.ogg", soundRefused, "the sound cannot be found: not loaded"},
        {kFolder + "keyed.png", midiRefused, "not a MIDI file: not loaded"},
        {"tests/fixtures/maps/no_size.txt", mapEmpty, "not a map: no map line with its width and height"},
        {"tests/fixtures/maps/no_such_room.txt", mapEmpty, "the map cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ::testing::internal::CaptureStderr();
        // Twice: the second load fails the same way and says nothing more.
        EXPECT_TRUE(c.load(c.path.c_str()));
        EXPECT_TRUE(c.load(c.path.c_str()));
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (c.reason == nullptr) {
            EXPECT_EQ(log, "");
            continue;
        }
        // The decoders may add their own words (libpng does); ours is one line.
        EXPECT_EQ(Count(log, "velmora: "), 1) << log;
        EXPECT_EQ(Count(log, "velmora: " + c.path + ": " + c.reason), 1) << log;
    }
}
