/*
 * Draws the player through the headless kit and measures what reached the screen: where the cell
 * lands against the camera, its doubled size, its colour, and the draw and cell coordinates
 * DrawPlayer stores back on the player. The fixture loads a sheet of grey cells as image set 1 for
 * character 1, zeroes set 0, and offsets the camera by (100, 50). TearDown frees the loaded images
 * and restores the shared flags and camera.
 */
#include "combat/player.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "combat/drawn_extent.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "platform/kit.h"
#include "platform/kit_fixture.h"

namespace {

constexpr std::uint32_t kGrey = 0xC8C8C8;  // every pixel of the fixture sheet

class PlayerDrawTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        MenuOpen = 0;
        EventRunning = 0;
        ResetPlayer(player);
        for (int& image : player.cellImages[0]) image = 0;
        ASSERT_EQ(LoadImageCells("tests/fixtures/combat/player_cells.png", kPlayerCellCount, 6, 4, 20,
                                 28, player.cellImages[1]),
                  0);
        player.character = 1;
        player.x = 300;
        player.y = 200;
        GameCamera = Camera{};
        GameCamera.viewX = 100;
        GameCamera.viewY = 50;
    }
    void TearDown() override {
        for (int image : player.cellImages[1]) FreeImage(image);
        MenuOpen = 0;
        EventRunning = 0;
        GameCamera = Camera{};
    }
    Player player;
};

TEST_F(PlayerDrawTest, TheCellIsDrawnTwiceItsSizeStandingOnTheBox) {
    DrawPlayer(player);
    const Extent extent = DrawnExtent();
    // The cell's point (10, 20) lies on the world point (x + 16, y + 18) and the
    // 20 x 28 cell covers 40 x 56 screen pixels around it.
    const int screenX = player.x - GameCamera.viewX;
    // With x = 300, y = 200 and the view at (100, 50), the screen point is (200, 150). The extent
    // therefore runs from 196 to 235 across and from 128 to 183 down, which is 40 by 56.
    const int screenY = player.y - GameCamera.viewY;
    EXPECT_EQ(extent.left, screenX + 16 - 20);
    EXPECT_EQ(extent.right, screenX + 16 + 20 - 1);
    EXPECT_EQ(extent.top, screenY + 18 - 40);
    EXPECT_EQ(extent.bottom, screenY + 18 + 16 - 1);
    EXPECT_EQ(extent.count, 40 * 56);
    EXPECT_EQ(extent.colour, kGrey);
    EXPECT_EQ(player.drawX, player.x - 4);
    EXPECT_EQ(player.drawY, player.y - 24);
    EXPECT_EQ(player.cellX, player.x + 6);
    EXPECT_EQ(player.cellY, player.y + 4);
}

TEST_F(PlayerDrawTest, HitProtectionTintsOrangeExceptOverMenusAndEvents) {
    struct Case {
        const char* name;
        int hurtTimer, menu, event;
        bool orange;
    };
    const Case cases[] = {
        {"hurt", 5, 0, 0, true},
        {"not hurt", 0, 0, 0, false},
        {"hurt under a menu", 5, 1, 0, false},
        {"hurt during an event", 5, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first means each case's extent measures only its own draw.
        ClearScreen();
        player.hurtTimer = c.hurtTimer;
        MenuOpen = c.menu;
        EventRunning = c.event;
        DrawPlayer(player);
        const Extent extent = DrawnExtent();
        // The colour is packed as 0xRRGGBB, and the hurt tint must land within 2 of 200, 100 and
        // 50 in each channel.
        const std::uint32_t red = extent.colour >> 16, green = (extent.colour >> 8) & 0xFF,
                            blue = extent.colour & 0xFF;
        if (c.orange) {
            EXPECT_NEAR(red, 200, 2);
            EXPECT_NEAR(green, 100, 2);
            EXPECT_NEAR(blue, 50, 2);
        } else {
            EXPECT_EQ(extent.colour, kGrey);
        }
    }
    // The tint never outlives the player's draw.
    ClearScreen();
    player.hurtTimer = 0;
    DrawImage(0, 0, player.cellImages[1][0], 0);
    EXPECT_EQ(PixelAt(5, 5), kGrey);
}

TEST_F(PlayerDrawTest, NothingShowsBeforeTheCharacterIsChosenOrAfterDeath) {
    // Character 0 puts no pixel on screen, and neither does a dead player, even with image set 1
    // loaded.
    player.character = 0;
    DrawPlayer(player);
    EXPECT_EQ(DrawnExtent().count, 0);
    player.character = 1;
    player.alive = 0;
    DrawPlayer(player);
    EXPECT_EQ(DrawnExtent().count, 0);
}

}  // namespace
