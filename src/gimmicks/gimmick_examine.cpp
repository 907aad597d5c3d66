#include "gimmicks/gimmick_examine.h"

#include "combat/player.h"

namespace {

constexpr int kFacingDown = 0;
constexpr int kFacingLeft = 4;
constexpr int kFacingRight = 8;
constexpr int kFacingUp = 12;
constexpr int kGimmickSize = 32;

}  // namespace

int PlayerFacesGimmick(const Player& player, int gimmickX, int gimmickY) {
    const int centreX = player.x + player.boxWidth / 2 - 1;
    const int centreY = player.y + player.boxHeight / 2 - 1;
    if (gimmickX - 1 <= centreX && centreX <= gimmickX + kGimmickSize) {
        if (player.y == gimmickY + kGimmickSize && player.facing == kFacingUp) return 1;
        if (player.y + player.boxHeight == gimmickY && player.facing == kFacingDown) return 2;
    }
    const bool alongY = gimmickY - 1 <= centreY && centreY <= gimmickY + kGimmickSize;
    if (player.x == gimmickX + kGimmickSize && alongY && player.facing == kFacingLeft) return 3;
    if (player.x + player.boxWidth == gimmickX && alongY && player.facing == kFacingRight) return 4;
    return 0;
}
