/*
 * Draws one active enemy at its sprite position relative to the camera, tinted orange while
 * hurtTimer runs.
 */
#include "enemies/enemy_update.h"

#include "maps/camera.h"
#include "platform/kit.h"

void DrawEnemy(Enemy& enemy, const SpriteSheet (&characterSheets)[kCharacterSheetCount]) {
    if (enemy.active != 1) return;
    // The sprite is centred on the box and shares its bottom edge. Example: box 32 x 32 at (100,
    // 200), sprite 64 x 48 gives drawX 84 and drawY 184.
    enemy.drawX = enemy.x - (enemy.drawWidth - enemy.boxWidth) / 2;
    enemy.drawY = enemy.y + enemy.boxHeight - enemy.drawHeight;
    // drawX and drawY are stored before these checks, so they are updated even when nothing is
    // drawn.
    if (enemy.imageSet < 0 || enemy.imageSet >= kCharacterSheetCount) return;
    if (enemy.frame < 0 || enemy.frame >= kFrameTableSize) return;
    if (enemy.hurtTimer >= 1) SetDrawTint(255, 128, 64);
    const int image = SpriteSheetCell(characterSheets[enemy.imageSet], enemy.frameTable.cells[enemy.frame]);
    const int left = enemy.drawX - GameCamera.viewX;
    const int top = enemy.drawY - GameCamera.viewY;
    // Gaugau is the only kind drawn around his centre with the mirrored flag, so he can face
    // either way.
    if (enemy.kind == kKindGaugau) {
        DrawImagePivoted(left + enemy.drawWidth / 2, top + enemy.drawHeight / 2, enemy.drawWidth / 2,
                         enemy.drawHeight / 2, 1.0, 0.0, image, 1, enemy.mirrored);
    } else {
        DrawImageStretched(left, top, left + enemy.drawWidth, top + enemy.drawHeight, image, 1);
    }
    // The tint is put back so later draws are not orange.
    SetDrawTint(255, 255, 255);
}
