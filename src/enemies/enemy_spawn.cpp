/*
 * Loads and prepares the enemy sprite sheets and fills the current room's enemy slots from the
 * map's enemy layer. The sheet index equals the kind, which InitEnemy also stores as imageSet.
 * SpawnEnemies first deactivates every room's enemies, then scans the enemy layer row by row. Each
 * cell holding a valid kind takes the next free slot, gets its tile position and, from the angle
 * layer, its facing.
 */
#include "enemies/enemy.h"

#include "maps/tile_layers.h"

void LoadEnemyImages(SpriteSheet (&characterSheets)[kCharacterSheetCount]) {
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        const EnemyKind& values = kEnemyKinds[kind];
        LoadSpriteSheet(characterSheets[kind], values.sheetFile, values.cellCount, values.columns, values.rows,
                        values.cellWidth, values.cellHeight);
    }
}

void PrepareEnemyImages(const SpriteSheet (&characterSheets)[kCharacterSheetCount]) {
    for (const SpriteSheet& sheet : characterSheets) PrepareSpriteSheet(sheet);
}

int SpawnEnemies(const MapState& mapState, EnemyTable& enemies) {
    // Every room is cleared, not just the one being entered, so only the current room's slots can
    // be active afterwards.
    for (auto& room : enemies) {
        for (Enemy& enemy : room) enemy.active = 0;
    }
    // An out-of-range map gets no enemies and returns 0.
    if (mapState.mapId < 0 || mapState.mapId >= kMapCount) return 0;
    Enemy (&slots)[kEnemySlotCount] = enemies[mapState.mapId];
    int used = 0;
    // Slots fill in reading order, left to right then top to bottom; once all slots are used,
    // later cells are ignored.
    for (int row = 0; row < mapState.height && used < kEnemySlotCount; ++row) {
        for (int column = 0; column < mapState.width && used < kEnemySlotCount; ++column) {
            const int kind = CellValue(TileLayers[kMapEnemy], column, row);
            // A value with no kind is not an enemy and takes no slot.
            if (kind < 0 || kind >= kEnemyKindCount) continue;
            Enemy& enemy = slots[used];
            InitEnemy(kind, enemy);
            enemy.y = row * kTileSize;
            enemy.x = column * kTileSize;
            enemy.active = 1;
            // The slot still counts toward used, so the enemies after it keep their slot numbers.
            if (enemy.removed == 1) {
                enemy.hp = 0;
                enemy.active = 0;
            }
            // An angle outside the table leaves the enemy facing down, as no angle does.
            const int angle = CellValue(TileLayers[kMapAngle], column, row);
            if (angle >= 0 && angle < 8) enemy.facingBase = kAngleFacingBase[angle];
            ++used;
        }
    }
    return used;
}
