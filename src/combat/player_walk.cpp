#include "combat/player.h"

#include "frame/mode_flags.h"
#include "maps/collision.h"
#include "platform/key_codes.h"

namespace {

constexpr int kStepDistance = 32;  // one tile per step

}  // namespace

void MovePlayer(Player& player, const RoomBlockers& blockers) {
    if (player.moving != 1 && PlayerCasting != 1) {
        player.stepX = 0;
        player.stepY = 0;
        // Tested in this order, so Right wins over Left and Down over Up; holding
        // is enough, no press edge is needed.
        if (KeyState[kKeyLeft] == 1) {
            player.stepX = -player.speed;
            player.moving = 1;
        }
        if (KeyState[kKeyRight] == 1) {
            player.stepX = player.speed;
            player.moving = 1;
        }
        if (KeyState[kKeyUp] == 1) {
            player.stepY = -player.speed;
            player.moving = 1;
        }
        if (KeyState[kKeyDown] == 1) {
            player.stepY = player.speed;
            player.moving = 1;
        }
        TryMove(player.x, player.y, player.stepX, player.stepY, blockers, 0, player.canMoveX,
                player.canMoveY);
        const int stepFrames = kStepDistance / player.speed;
        player.stepTargetX = player.stepX * player.canMoveX * stepFrames + player.x;
        player.stepTargetY = player.stepY * player.canMoveY * stepFrames + player.y;
    }
    // Keys are read again only once the step has ended, so a started step always
    // finishes. A step blocked on both axes ends in the frame it starts.
    if (player.moving == 1) {
        player.x += player.canMoveX * player.stepX;
        player.y += player.canMoveY * player.stepY;
        if (player.x == player.stepTargetX && player.y == player.stepTargetY) player.moving = 0;
    }
}

void AnimatePlayerWalk(Player& player) {
    if (player.stepX == 0 && player.stepY == 0) return;
    player.animTick += 1;
    // The facing follows the requested direction even when the wall blocks it.
    player.facing = FacingOfDirection(player.stepX, player.stepY, player.facing);
    player.frame = player.facing + WalkStepOf(player.animTick);
}

int WalkPlayerTo(int speed, Player& player, int targetX, int targetY, int finalFacing) {
    AnimatePlayerWalk(player);
    if (player.moving != 1) {
        player.stepX = targetX < player.x ? -speed : (targetX > player.x ? speed : 0);
        player.stepY = targetY < player.y ? -speed : (targetY > player.y ? speed : 0);
        const int stepFrames = kStepDistance / speed;
        player.stepTargetX = player.stepX * stepFrames + player.x;
        player.stepTargetY = player.stepY * stepFrames + player.y;
        if (player.stepX != 0 || player.stepY != 0) player.moving = 1;
    }
    if (player.moving == 1) {
        player.x += player.stepX;
        player.y += player.stepY;
        if (player.x == player.stepTargetX && player.y == player.stepTargetY) player.moving = 0;
    }
    if (player.x == targetX && player.y == targetY) {
        player.stepX = 0;
        player.stepY = 0;
        player.moving = 0;
        player.facing = finalFacing;
        return 1;
    }
    return 0;
}

int PlayerInBox(const Player& player, int boxX, int boxY) {
    if (player.hp < 1) return 0;
    constexpr int kBoxWidth = 32;
    constexpr int kBoxHeight = 96;
    const bool xOverlap = boxX <= player.x + player.boxWidth - 1 && player.x <= boxX + kBoxWidth - 1;
    const bool yOverlap = boxY <= player.y + player.boxHeight - 1 && player.y <= boxY + kBoxHeight - 1;
    return xOverlap && yOverlap ? 1 : 0;
}
