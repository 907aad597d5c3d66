#include "story/scene_steps.h"

#include <cstdlib>

#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "maps/tile_layers.h"
#include "screen/darkness.h"
#include "story/script_callers.h"
#include "story/script_start.h"

namespace {

int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Whether a tile step from (x, y) in direction (dx, dy) brings the stepping
// box over the box at (bx, by) in any of its frames.
bool StepBrushes(int x, int y, int dx, int dy, int bx, int by) {
    for (int k = 1; k <= kTileSize; ++k) {
        if (std::abs(x + k * dx - bx) < kTileSize && std::abs(y + k * dy - by) < kTileSize) return true;
    }
    return false;
}

}  // namespace

int WalkNpcClearOf(Npc& npc, int targetX, int targetY, int speed, int finalFacing, int avoidX, int avoidY) {
    if (speed > 0 && npc.walking != 1 && (npc.x != targetX || npc.y != targetY)) {
        const int dx = Sign(targetX - npc.x), dy = Sign(targetY - npc.y);
        if (StepBrushes(npc.x, npc.y, dx, dy, avoidX, avoidY)) {
            // Round: the straight step along one axis that stays clear, started
            // as WalkNpcTo starts its own; WalkNpcTo then walks it.
            const int ways[2][2] = {{dx, 0}, {0, dy}};
            for (const auto& way : ways) {
                if ((way[0] == 0 && way[1] == 0) || StepBrushes(npc.x, npc.y, way[0], way[1], avoidX, avoidY)) continue;
                npc.stepX = way[0] * speed;
                npc.stepY = way[1] * speed;
                npc.walking = 1;
                npc.stepEndX = npc.x + npc.stepX * (kTileSize / speed);
                npc.stepEndY = npc.y + npc.stepY * (kTileSize / speed);
                break;
            }
        }
    }
    return WalkNpcTo(npc, targetX, targetY, speed, finalFacing);
}

Enemy (&SceneRoomEnemies(SceneWorld& world))[kEnemySlotCount] {
    const int room = world.mapState.mapId >= 0 && world.mapState.mapId < kMapCount ? world.mapState.mapId : 0;
    return world.enemies[room];
}

void SceneSteps::Message(int* result) {
    Until([&] { return StepScript(world_.messageRunner, result); });
}

void SceneSteps::WalkNpc(int kind, int x, int y, int speed, int facing) {
    Until([&] { return WalkNpcTo(world_.npcs[kind], x, y, speed, facing); });
}

void SceneSteps::PlayerWalks(int x, int y, int speed, int facing) {
    Until([&] { return WalkPlayerTo(speed, world_.player, x, y, facing); });
}

void SceneSteps::PanTo(int x, int y, int speed) {
    Until([&] { return PanFocus(GameCamera, speed, x, y); });
}

void SceneSteps::Load(const char* label) {
    StartScriptRun(world_.messageRunner, kEventScriptPath, label);
    world_.messageRunner.resultTarget = nullptr;
}

void SceneSteps::View(int x, int y) {
    GameCamera.focusX = x;
    GameCamera.focusY = y;
}

void SceneSteps::ViewOn(const Npc& npc) { View(npc.x, npc.y); }

void SceneSteps::Sound(int n) {
    if (n >= 0 && n < kSoundEffectCount) RequestSoundOnce(world_.player.sounds, n);
}

void SceneSteps::Music(int track) { PlayMusic(world_.bgm, track); }

void SceneSteps::MusicOff() { StopAllMusic(world_.bgm); }

void SceneSteps::MusicFades(int frames) { StartMusicFadeOut(world_.bgm, frames); }

void SceneSteps::Mode(int fadeMode) { FadeMode = fadeMode; }

void SceneSteps::PutPlayer(int x, int y, int facing) {
    Player& player = world_.player;
    player.x = x;
    player.y = y;
    player.prevX = x;
    player.prevY = y;
    player.facing = facing;
    player.frame = facing;
}

void SceneSteps::PutNpc(int kind, int x, int y, int facing) {
    Npc& npc = world_.npcs[kind];
    npc.x = x;
    npc.y = y;
    npc.facing = facing;
}

void SceneSteps::EnterRoom(int mapId) {
    world_.mapState.mapId = mapId;
    EnterMap(world_.mapState, world_.enemies, world_.npcs, world_.gimmicks);
}

Animator& SceneSteps::StartAnimation(int sheet, int sizeClass, int lastCell, float rate) {
    Animator& anim = world_.eventAnims[0];
    anim.sheet = sheet;
    SetAnimatorSize(anim, sizeClass);
    anim.total = StartAnimator(anim, 0, lastCell, 0, 0, 0, rate);
    return anim;
}

Animator& SceneSteps::StartAnimationOn(int sheet, int sizeClass, int lastCell, float rate, int x, int y, int width,
                                       int height) {
    Animator& anim = StartAnimation(sheet, sizeClass, lastCell, rate);
    anim.x = x + (width - anim.width) / 2;
    anim.y = y + (height - anim.height) / 2;
    return anim;
}

void SceneSteps::ShowGimmick(int number, int instance) {
    if (number < 0 || number >= kGimmickNumbers || instance < 0 || instance >= kGimmickInstances) return;
    Gimmick& gimmick = world_.gimmicks[number][instance];
    gimmick.shown = kShown;
    gimmick.present = 1;
}

void SceneSteps::Finish() {
    event_.done = 1;
    event_.state = kSceneFinished;
}
