#include "combat/player.h"

#include "audio/sound_effects.h"
#include "combat/items.h"
#include "combat/skills.h"
#include "frame/mode_flags.h"
#include "platform/kit.h"

namespace {

constexpr int kDeathBubbleSizeClass = 21;  // 96 x 96

// A request starts only when the same sound is not already requested.
void RequestSound(Player& player, int sound, int mode, int length) {
    SoundRequest& request = player.sounds[sound];
    if (request.active == 1) return;
    request.mode = mode;
    request.length = length;
    request.countdown = length;
    request.active = 1;
}

void StartPlayerDeath(Player& player) {
    player.alive = 0;
    Animator& bubble = player.deathAnim;
    bubble.sheet = kBubbleSheet;
    SetAnimatorSize(bubble, kDeathBubbleSizeClass);
    bubble.x = (player.boxWidth - bubble.width) / 2 + player.x;
    bubble.y = (player.boxHeight - bubble.height) / 2 + player.y;
    const int length = StartAnimator(bubble, 0, 4, 0, 0, 0, 0.2f);
    bubble.total = length;
    bubble.remaining = length;
    RequestSound(player, kPlayerDeathSound, kSoundModeOnce, 0);
}

}  // namespace

void ResetPlayer(Player& player) {
    player.drawX = -4;
    player.drawY = -24;
    player.drawWidth = 40;
    player.drawHeight = 56;
    player.cellWidth = 20;
    player.cellHeight = 28;
    player.stepX = 0;
    player.stepY = 0;
    player.speed = 4;
    player.frame = 0;
    player.animTick = 0;
    player.maxHp = 100;
    player.hp = 100;
    player.maxMp = 100;
    player.mp = 100;
    player.hurtTimer = 0;
    player.prevX = 0;
    player.prevY = 0;
    player.x = 0;
    player.y = 0;
    player.boxWidth = 32;
    player.boxHeight = 32;
    player.moving = 0;
    player.stepTargetX = 0;
    player.stepTargetY = 0;
    player.canMoveX = 1;
    player.canMoveY = 1;
    player.regenTimer = 0;
    BuildFrameTable(0, player.frameTable);
    player.facing = FacingDown;
    player.character = 0;
    player.alive = 1;
    player.angle = 0.0;
    player.cellX = 0;
    player.cellY = 0;
    SetUpSoundRequests(player.sounds);
    ClearAnimator(player.deathAnim);
}

void LoadPlayerImages(Player& player) {
    for (int& image : player.cellImages[0]) image = 0;
    player.faces[0] = 0;
    LoadImageCells("data/graph/chip_player_m.png", kPlayerCellCount, 6, 4, 20, 28,
                   player.cellImages[1]);
    LoadImageCells("data/graph/chip_player_f.png", kPlayerCellCount, 6, 4, 20, 28,
                   player.cellImages[2]);
    // The key is for the face bitmaps only; the sheets were loaded under white.
    SetColorKey(235, 20, 234);
    player.faces[1] = LoadImage("data/graph/face_player_m.bmp");
    player.faces[2] = LoadImage("data/graph/face_player_f.bmp");
    SetColorKey(255, 255, 255);
}

void UpdatePlayer(Player& player, Item& potion, const RoomBlockers& blockers) {
    if (player.alive == 0) return;
    if (player.hp > 0) {
        if (MenuOpen != 1 && EventRunning != 1) {
            MovePlayer(player, blockers);
            if (PlayerCasting != 1) AnimatePlayerWalk(player);
            if (player.hurtTimer >= 1) player.hurtTimer -= 1;
        }
        ReadHotKeys();
        UsePotionKey(player, potion);
        const bool eventJustBegan = EventRunning == 1 && EventRunningPrev == 0;
        if ((player.stepX == 0 && player.stepY == 0) || eventJustBegan) {
            player.animTick = 0;
            player.frame = player.facing;
        }
        RegeneratePlayer(player);
        return;
    }
    // The hot keys are no longer read: a request left from the frame the player
    // died in would cast again and again.
    for (int& request : CastRequest) request = 0;
    // Death waits until no menu or event holds the screen.
    if (MenuOpen != 1 && EventRunning != 1) StartPlayerDeath(player);
}

void RegeneratePlayer(Player& player) {
    player.regenTimer -= 1;
    // The timer keeps running while a menu, event or cast holds the player, so the
    // tick that falls in that time is lost.
    if (MenuOpen != 1 && EventRunning != 1 && PlayerCasting != 1 && player.regenTimer <= 0) {
        player.mp += player.moving == 1 ? kRegenWalking : kRegenStanding;
    }
    if (player.regenTimer <= 0) player.regenTimer = kRegenInterval;
    if (player.hp > player.maxHp) player.hp = player.maxHp;
    if (player.hp < 0) player.hp = 0;
    if (player.mp > player.maxMp) player.mp = player.maxMp;
    if (player.mp < 0) player.mp = 0;
    if (player.hurtTimer < 0) player.hurtTimer = 0;
}
