// Enemy slots: the start values of a new game and of each kind, and spawning
// from a room's enemy and angle layers.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/sound_effects.h"
#include "enemies/enemy.h"
#include "maps/tile_layers.h"

namespace {

// Fills both layers with -1, the value the cases treat as an empty cell. An angle of -1 faces
// down.
void ClearEnemyLayers() {
    FillTileGrid(TileLayers[kMapEnemy], -1);
    FillTileGrid(TileLayers[kMapAngle], -1);
}

// Both layers are indexed row * kGridSize + column, so a cell can be put anywhere in the grid.
// Column 2, row 1 spawns at (64, 32).
void PutEnemy(int column, int row, int kind, int angle = -1) {
    SetCell(TileLayers[kMapEnemy], row * kGridSize + column, kind);
    SetCell(TileLayers[kMapAngle], row * kGridSize + column, angle);
}

// A 6 x 5 room drawn straight into the layers, as room 3.
class EnemySpawnTest : public ::testing::Test {
protected:
    // mapId 3 makes SpawnEnemies fill row 3 of the table. Every room's slots are reset, so no case
    // sees slots left over from an earlier one.
    void SetUp() override {
        ClearEnemyLayers();
        mapState.mapId = 3;
        mapState.width = 6;
        mapState.height = 5;
        for (auto& room : *enemies) {
            for (Enemy& enemy : room) ResetEnemySlot(enemy);
        }
    }
    // The layers are global, so they are emptied again for whatever test runs next.
    void TearDown() override { ClearEnemyLayers(); }

    Enemy& Slot(int slot) { return (*enemies)[3][slot]; }

    MapState mapState{};
    EnemyTable table{};  // the fixture lives on the heap
    EnemyTable* enemies = &table;
};

}  // namespace

// Filling the record with 0xAB first means each checked field must have been set by ResetEnemySlot
// itself, not left zero by chance. Each sound slot n holds effect n at that effect's own volume.
TEST(EnemyRecordTest, AClearedSlotHasItsSoundRequestsSetUpAndAnOpaqueBurst) {
    Enemy enemy;
    std::fill_n(reinterpret_cast<unsigned char*>(&enemy), sizeof enemy, 0xAB);
    ResetEnemySlot(enemy);
    EXPECT_EQ(enemy.active, 0);
    EXPECT_EQ(enemy.removed, 0);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(enemy.deathAnim.alpha, 255);
    EXPECT_EQ(enemy.deathAnim.remaining, 0);
    for (int n = 0; n < kSoundEffectCount; ++n) {
        EXPECT_EQ(enemy.sounds[n].sound, n);
        EXPECT_EQ(enemy.sounds[n].volume, SoundEffectVolume(n));
        EXPECT_EQ(enemy.sounds[n].active, 0);
    }
}

// x, y, active and removed are set before InitEnemy and must survive it. The AI state (alert, an
// attack request, a counter) must be cleared.
TEST(EnemyRecordTest, InitEnemyGivesTheKindsValuesAndLeavesPlaceAndPresenceAlone) {
    Enemy enemy;
    ResetEnemySlot(enemy);
    enemy.x = 96;
    enemy.y = 64;
    enemy.active = 1;
    enemy.removed = 1;
    enemy.alert = 500;
    enemy.attackRequest[7] = 1;
    enemy.aiCounter[5] = 9;
    InitEnemy(kKindButterfly, enemy);
    EXPECT_EQ(enemy.x, 96);
    EXPECT_EQ(enemy.y, 64);
    EXPECT_EQ(enemy.active, 1);
    EXPECT_EQ(enemy.removed, 1);
    EXPECT_EQ(enemy.alert, 0);
    EXPECT_EQ(enemy.attackRequest[7], 0);
    EXPECT_EQ(enemy.aiCounter[5], 0);
    EXPECT_EQ(enemy.hp, 5);
    EXPECT_EQ(enemy.previousHp, 5);
    EXPECT_EQ(enemy.imageSet, kKindButterfly);
    EXPECT_EQ(enemy.drawWidth, 24);
    EXPECT_EQ(enemy.drawHeight, 40);
    EXPECT_EQ(enemy.deathAnim.sheet, 30);
    EXPECT_EQ(enemy.deathAnim.width, 144);

    // Every other kind bursts 96 x 96 on sheet 35; Carabosse and Gaugau start alerted.
    InitEnemy(kKindGaugau, enemy);
    EXPECT_EQ(enemy.deathAnim.sheet, 35);
    EXPECT_EQ(enemy.deathAnim.width, 96);
    EXPECT_EQ(enemy.deathAnim.height, 96);
    EXPECT_EQ(enemy.alert, 1);
    EXPECT_EQ(enemy.boxWidth, 32);
    // Gaugau's nine-column sheet keeps its poses from frame 32 on.
    EXPECT_NE(enemy.frameTable.cells[32], 0);

    // A kind with no sheet changes nothing.
    const int hpBefore = enemy.hp;
    // Both kEnemyKindCount and -1 lie outside the kinds. The record keeps Gaugau's kind and
    // health.
    InitEnemy(kEnemyKindCount, enemy);
    InitEnemy(-1, enemy);
    EXPECT_EQ(enemy.kind, kKindGaugau);
    EXPECT_EQ(enemy.hp, hpBefore);
}

// Cells are read row by row, so the rat in row 1 takes slot 0 before the king in row 3. Each enemy
// spawns at column * 32, row * 32, and the unused slot 2 stays inactive.
TEST_F(EnemySpawnTest, SlotsFollowRowOrderAtTheirCellsPositions) {
    PutEnemy(2, 1, kKindRat);
    PutEnemy(0, 3, kKindKing);
    EXPECT_EQ(SpawnEnemies(mapState, *enemies), 2);
    EXPECT_EQ(Slot(0).kind, kKindRat);
    EXPECT_EQ(Slot(0).x, 64);
    EXPECT_EQ(Slot(0).y, 32);
    EXPECT_EQ(Slot(0).active, 1);
    EXPECT_EQ(Slot(1).kind, kKindKing);
    EXPECT_EQ(Slot(1).x, 0);
    EXPECT_EQ(Slot(1).y, 96);
    EXPECT_EQ(Slot(1).hp, 73);
    EXPECT_EQ(Slot(2).active, 0);
}

// Twelve pawns fill rows 0 and 1. The ninth cell, index 8, is column 2 of row 1, so slot 8 is
// placed at (64, 32).
TEST_F(EnemySpawnTest, OnlyTheFirstNineCellsSpawn) {
    for (int i = 0; i < 12; ++i) PutEnemy(i % 6, i / 6, kKindPawn);
    EXPECT_EQ(SpawnEnemies(mapState, *enemies), 9);
    EXPECT_EQ(Slot(8).x, 64);
    EXPECT_EQ(Slot(8).y, 32);
}

// The first cell still claims slot 0, which stays dead with zero health, and the count of 2
// includes it. The beetle takes slot 1.
TEST_F(EnemySpawnTest, ARemovedEnemyKeepsItsSlotDeadAndTheNextCellTakesTheFollowingSlot) {
    PutEnemy(1, 0, kKindRedBeetle);
    PutEnemy(4, 2, kKindBeetle);
    Slot(0).removed = 1;
    EXPECT_EQ(SpawnEnemies(mapState, *enemies), 2);
    EXPECT_EQ(Slot(0).active, 0);
    EXPECT_EQ(Slot(0).hp, 0);
    EXPECT_EQ(Slot(0).removed, 1);
    EXPECT_EQ(Slot(1).kind, kKindBeetle);
    EXPECT_EQ(Slot(1).active, 1);
}

// Room 5's slot was made active before spawning. By the end, spawning room 3 has left it inactive,
// and the rat is back at its start health, alert and place.
TEST_F(EnemySpawnTest, EnteringAgainRestoresHealthAndClearsEveryOtherRoomsSlots) {
    PutEnemy(1, 1, kKindRat);
    (*enemies)[5][4].active = 1;
    SpawnEnemies(mapState, *enemies);
    Slot(0).hp = 3;
    Slot(0).alert = 200;
    Slot(0).x += 7;
    SpawnEnemies(mapState, *enemies);
    EXPECT_EQ(Slot(0).hp, 20);
    EXPECT_EQ(Slot(0).alert, 0);
    EXPECT_EQ(Slot(0).x, 32);
    EXPECT_EQ((*enemies)[5][4].active, 0);
}

TEST_F(EnemySpawnTest, TheAngleUnderAnEnemyChoosesItsFacing) {
    struct Case {
        int angle;
        int facingBase;
    };
    // -1 and values past the table face down; a value with no kind is no enemy.
    const Case cases[] = {{-1, FacingDown}, {0, FacingUp},        {1, FacingUpLeft},    {2, FacingLeft},
                          {3, FacingDownLeft}, {4, FacingDown},   {5, FacingDownRight}, {6, FacingRight},
                          {7, FacingUpRight},  {8, FacingDown},   {31, FacingDown}};
    for (const Case& c : cases) {
        ClearEnemyLayers();
        PutEnemy(0, 0, kEnemyKindCount);  // no such kind: skipped, takes no slot
        // 40 is also not a kind, so this cell is skipped too. That leaves the queen at (5, 4) to
        // take slot 0.
        PutEnemy(3, 0, 40);
        PutEnemy(5, 4, kKindQueen, c.angle);
        // Stops the case if the queen did not get the only slot, since the facing check below
        // reads slot 0.
        ASSERT_EQ(SpawnEnemies(mapState, *enemies), 1) << c.angle;
        EXPECT_EQ(Slot(0).kind, kKindQueen);
        EXPECT_EQ(Slot(0).facingBase, c.facingBase) << "angle " << c.angle;
    }
}
