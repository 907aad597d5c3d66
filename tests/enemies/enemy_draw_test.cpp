// Drawing the enemies, and that neither their update nor their drawing
// allocates in the busiest enemy room with every enemy hunting.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "allocation_count.h"
#include "enemies/enemy_fixture.h"
#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "maps/map_loader.h"
#include "combat/drawn_extent.h"
#include "platform/kit_fixture.h"

namespace {

// Fixture shared by the drawing cases. The sprite sheets live in static storage and are loaded
// once, after the kit's own set-up, then reused by every later case. That is why a draw must leave
// them unchanged, as the tint case checks.
class EnemyDrawTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        if (!sheetsLoaded) {
            LoadEnemyImages(sheets);
            sheetsLoaded = true;
        }
        // The rat case sets viewX to 32. Resetting the camera here keeps that offset from shifting
        // the pictures of whichever case runs next.
        GameCamera = Camera{};
    }
    // Reads the whole 640 x 480 screen, one word per pixel, indexed y * 640 + x. A nonzero result
    // from ReadScreenPixels is recorded as a failure, but the pixels are still returned.
    static std::vector<std::uint32_t> Screen() {
        std::vector<std::uint32_t> pixels(640 * 480);
        EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
        return pixels;
    }
    static SpriteSheet sheets[kCharacterSheetCount];
    static bool sheetsLoaded;
};
SpriteSheet EnemyDrawTest::sheets[kCharacterSheetCount];
bool EnemyDrawTest::sheetsLoaded = false;

}  // namespace

TEST_F(EnemyDrawTest, GaugauIsDrawnFlippedWhenMirroredAndWalkingClearsIt) {
    Enemy gaugau = MakeEnemy(kKindGaugau, 128, 128);
    gaugau.animMode = kAnimCycle;
    gaugau.frame = 41;  // the bite, which is not symmetric
    DrawEnemy(gaugau, sheets);
    const std::vector<std::uint32_t> plain = Screen();
    ClearScreen();
    gaugau.mirrored = 1;
    DrawEnemy(gaugau, sheets);
    const std::vector<std::uint32_t> flipped = Screen();
    // Drawn 61 x 47 standing on the box: from (128 - 14, 128 + 32 - 47).
    EXPECT_EQ(gaugau.drawX, 114);
    EXPECT_EQ(gaugau.drawY, 113);
    int differing = 0;
    for (int y = gaugau.drawY; y < gaugau.drawY + 47; ++y) {
        for (int x = gaugau.drawX; x < gaugau.drawX + 61; ++x) {
            // Reflects column x inside the 61-pixel-wide picture, so its first and last columns
            // swap. With drawX 114, x = 114 gives 2 * 114 + 60 - 114 = 174, the last column. Only
            // the low 24 bits are compared; the top byte is ignored.
            const int mirrorX = 2 * gaugau.drawX + 60 - x;
            EXPECT_EQ(flipped[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFF,
                      plain[static_cast<std::size_t>(y * 640 + mirrorX)] & 0xFFFFFF)
                << x << ", " << y;
            // Compares whole words at the same pixel. If the pose were symmetric, the mirror check
            // above would pass even without any flip.
            if (plain[static_cast<std::size_t>(y * 640 + x)] != flipped[static_cast<std::size_t>(y * 640 + x)]) {
                ++differing;
            }
        }
    }
    EXPECT_GT(differing, 0) << "the pose should not be symmetric";
    // A walk step makes AnimateEnemy clear mirrored, so a walking enemy is never drawn flipped.
    gaugau.animMode = kAnimWalk;
    gaugau.stepX = 2;
    AnimateEnemy(gaugau);
    EXPECT_EQ(gaugau.mirrored, 0);
}

TEST_F(EnemyDrawTest, OtherKindsFillTheirDrawnSizeStandingOnTheBoxAndAbsentOnesDrawNothing) {
    Enemy rat = MakeEnemy(kKindRat, 96, 96);
    GameCamera.viewX = 32;
    DrawEnemy(rat, sheets);
    // drawX stays in map coordinates. The extent checks below subtract viewX to find the picture
    // on screen, within a 39 x 55 box.
    EXPECT_EQ(rat.drawX, 92);
    EXPECT_EQ(rat.drawY, 72);
    const Extent extent = DrawnExtent();
    EXPECT_GE(extent.left, 92 - 32);
    EXPECT_LE(extent.right, 92 - 32 + 39);
    EXPECT_GE(extent.top, 72);
    EXPECT_LE(extent.bottom, 72 + 55);
    // The bounds alone would pass on an empty screen; requiring more than 100 pixels shows the rat
    // was really drawn.
    EXPECT_GT(extent.count, 100);
    ClearScreen();
    rat.active = 0;
    DrawEnemy(rat, sheets);
    EXPECT_EQ(DrawnExtent().count, 0);
}

TEST_F(EnemyDrawTest, UpdatingAndDrawingAFullRoomOfHuntersAllocatesNothing) {
    struct Rooms {
        EnemyTable table;
    };
    // The table is allocated here, before the count is read, so this allocation is not counted.
    auto rooms = std::make_unique<Rooms>();
    EnemyTable* enemies = &rooms->table;
    for (auto& room : *enemies) {
        for (Enemy& enemy : room) ResetEnemySlot(enemy);
    }
    MapState mapState{};
    mapState.mapId = 3;  // the chess room: nine pieces
    LoadMap(mapState);
    ASSERT_EQ(SpawnEnemies(mapState, *enemies), 9);
    Enemy (&slots)[kEnemySlotCount] = (*enemies)[3];
    // Every slot is alerted, so all nine pieces hunt from the first frame.
    for (Enemy& enemy : slots) enemy.alert = 1;
    Player player = MakePlayer(10 * 32, 12 * 32);
    // Keeps 600 frames of contact damage from bringing the player's health to zero.
    player.hp = 1000000;
    // Read only after loading, spawning and set-up, so only allocations inside the loop are
    // counted.
    const long before = AllocationCount();
    for (int frame = 0; frame < 600; ++frame) {
        UpdateEnemies(slots, player, StormArea{}, RoomBlockers{});
        SpreadAlert(slots);
        for (Enemy& enemy : slots) DrawEnemy(enemy, sheets);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    FreeTileImages(mapState);
}

TEST_F(EnemyDrawTest, AHurtEnemyIsTintedOrangeAndTheTintEndsWithIt) {
    Enemy rat = MakeEnemy(kKindRat, 96, 96);
    DrawEnemy(rat, sheets);
    const std::vector<std::uint32_t> plain = Screen();
    ClearScreen();
    rat.hurtTimer = 3;
    DrawEnemy(rat, sheets);
    const std::vector<std::uint32_t> hurt = Screen();
    ClearScreen();
    rat.hurtTimer = 0;
    DrawEnemy(rat, sheets);
    // The sheets are shared by every case, so a tint left in them would show in every later
    // drawing.
    EXPECT_EQ(Screen(), plain) << "the tint must not outlast the hurt enemy's draw";
    int tinted = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Pixels that are black in the plain drawing are skipped. Over the rest, the orange tint
        // may only lower the low (blue) byte, and it must do so on more than 50 pixels.
        if ((plain[i] & 0xFFFFFF) == 0) continue;
        const std::uint32_t blueBefore = plain[i] & 0xFF;
        const std::uint32_t blueAfter = hurt[i] & 0xFF;
        EXPECT_LE(blueAfter, blueBefore);
        if (blueAfter < blueBefore) ++tinted;
    }
    EXPECT_GT(tinted, 50);
}
