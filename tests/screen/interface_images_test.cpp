#include "screen/interface_images.h"

#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/kit_fixture.h"

namespace {

using InterfaceImagesTest = HeadlessKitTest;

// The letter and the diary are cut out by colour keys of their own, and every
// load after them must see the resting white key again. Both pictures have their
// key colour in the top-left corner.
TEST_F(InterfaceImagesTest, LetterAndDiaryUseTheirOwnKeyAndLeaveTheKeyWhite) {
    struct Case {
        int image;
        const char* path;
        std::uint32_t keyColour;
    } cases[] = {
        {kLetterImage, "data/graph/letter.bmp", 0xFE00FFu},
        {kBookImage, "data/graph/book.bmp", 0x8A2344u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int handle = -1;
        LoadInterfaceImage(c.image, handle);
        ASSERT_GT(handle, 0);
        ClearScreen();
        DrawImage(0, 0, handle, 1);
        EXPECT_EQ(PixelAt(0, 0), 0u);  // the key colour stays transparent

        // The same file loaded next, under the resting key, keeps that colour.
        const int plain = LoadImage(c.path);
        ASSERT_GT(plain, 0);
        ClearScreen();
        DrawImage(0, 0, plain, 1);
        EXPECT_EQ(PixelAt(0, 0), c.keyColour);
        FreeImage(plain);
        FreeImage(handle);
    }
}

}  // namespace
