#include "combat/player.h"

#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "platform/kit.h"

namespace {

constexpr double kPlayerDrawScale = 2.0;
constexpr int kPivotY = 20;  // the cell's point that stands on the box, near its feet

}  // namespace

void DrawPlayer(Player& player) {
    if (player.alive == 0) return;
    // Hit protection shows as an orange tint, but not over a menu or an event.
    if (EventRunning != 1 && MenuOpen != 1 && player.hurtTimer >= 1) SetDrawTint(255, 128, 64);
    player.drawX = player.x - (player.drawWidth - player.boxWidth) / 2;
    player.drawY = player.y + player.boxHeight - player.drawHeight;
    player.cellX = player.x - (player.cellWidth - player.boxWidth) / 2;
    player.cellY = player.y + player.boxHeight - player.cellHeight;
    // Character 0 (none chosen yet) has only empty images: nothing shows.
    const int image = player.cellImages[player.character][player.frameTable.cells[player.frame]];
    DrawImagePivoted(player.cellX + player.cellWidth / 2 - GameCamera.viewX,
                     player.cellY + player.cellHeight / 2 - GameCamera.viewY, player.cellWidth / 2,
                     kPivotY, kPlayerDrawScale, player.angle, image, 1, 0);
    SetDrawTint(255, 255, 255);
}
