/*
 * Implements the whole steps and actions of SceneSteps on the SceneWorld a scene runs in. Each
 * whole step wraps a per-frame call (a message run, a walk, a camera pan) in Until, so the step
 * completes in the frame that call returns 1. The actions change the player, the characters, the
 * camera, the music, the animations and the objects directly, and are used inside Once or For.
 */
#include "story/scene_steps.h"

#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "screen/darkness.h"
#include "story/script_callers.h"
#include "story/script_start.h"

Enemy (&SceneRoomEnemies(SceneWorld& world))[kEnemySlotCount] {
    // If mapId is outside 0..kMapCount-1, room 0's slots are used instead, so the index stays in
    // range.
    const int room = world.mapState.mapId >= 0 && world.mapState.mapId < kMapCount ? world.mapState.mapId : 0;
    return world.enemies[room];
}

void SceneSteps::Message(int* result) {
    // Any return from StepScript other than 1 leaves the counter at 0, so the message is stepped
    // again in the next update.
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
    // Clearing resultTarget keeps a target set by an earlier character talk from carrying over
    // into the event run.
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
    // The previous position is set to the new one as well. The frame takes the facing code itself.
    player.prevX = x;
    player.prevY = y;
    player.facing = facing;
    player.frame = facing;
}

void SceneSteps::PutNpc(int kind, int x, int y, int facing) {
    Npc& npc = world_.npcs[kind];
    npc.x = x;
    npc.y = y;
    // Only the position and the facing change. A walk under way keeps its stepX, stepY and step
    // end.
    npc.facing = facing;
}

void SceneSteps::EnterRoom(int mapId) {
    world_.mapState.mapId = mapId;
    // EnterMap receives the mapState with the new mapId already in it.
    EnterMap(world_.mapState, world_.enemies, world_.npcs, world_.gimmicks);
}

Animator& SceneSteps::StartAnimation(int sheet, int sizeClass, int lastCell, float rate) {
    // This always uses eventAnims[0], so starting an animation replaces whatever was in that slot.
    Animator& anim = world_.eventAnims[0];
    anim.sheet = sheet;
    SetAnimatorSize(anim, sizeClass);
    anim.total = StartAnimator(anim, 0, lastCell, 0, 0, 0, rate);
    return anim;
}

Animator& SceneSteps::StartAnimationOn(int sheet, int sizeClass, int lastCell, float rate, int x, int y, int width,
                                       int height) {
    Animator& anim = StartAnimation(sheet, sizeClass, lastCell, rate);
    // This centres the cell on the box. For example, a 64-wide cell on a 32-wide box at x 100
    // starts at 100 + (32 - 64) / 2 = 84.
    anim.x = x + (width - anim.width) / 2;
    anim.y = y + (height - anim.height) / 2;
    return anim;
}

void SceneSteps::ShowGimmick(int number, int instance) {
    // A number or instance out of range does nothing.
    if (number < 0 || number >= kGimmickNumbers || instance < 0 || instance >= kGimmickInstances) return;
    Gimmick& gimmick = world_.gimmicks[number][instance];
    gimmick.shown = kShown;
    gimmick.present = 1;
}

void SceneSteps::Finish() {
    // A finished scene is no longer running, so StepEventScene stops stepping it.
    event_.done = 1;
    event_.state = kSceneFinished;
}
