// Scenes 10 to 12: the last fight with Carabosse in the great hall, her defeat,
// and the princess in the fairy's room, which hands over to the ending roll.
#include "story/scenes.h"

#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_table.h"
#include "screen/darkness.h"
#include "story/script_callers.h"
#include "story/script_text.h"

namespace {

constexpr float kLieDown = 4.71238898f;  // 3 pi / 2: on one's side
constexpr int kSoundHappy = 3;
constexpr int kSoundJump = 16;
constexpr int kSoundDoor = 23;
constexpr int kSoundCheer = 25;
constexpr int kSoundFall = 31;
constexpr int kPrincessDamage = 30;
constexpr int kFightStartX = 544;  // four tiles below her, on the carpet
constexpr int kFightStartY = 352;

// Carabosse floats to (x, y) in her pose, the view following her.
void FloatCarabosse(SceneSteps& s, int x, int y) {
    Npc& carabosse = s.World().npcs[kNpcCarabosse];
    s.Until([&] {
        const int arrived = WalkNpcTo(carabosse, x, y, 1, FacingDown);
        s.ViewOn(carabosse);
        carabosse.fixedPose = 1;
        return arrived;
    });
}

}  // namespace

void LastFightScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& carabosse = w.npcs[kNpcCarabosse];
    s.Once([&] {
        w.messageRunner.lineCount = LoadScriptText(kEventScriptPath);
        s.Mode(2);
    });
    s.Once([&] {
        s.ViewOn(carabosse);
        s.Load(kSceneLabels[10]);
        s.PutPlayer(544, 256, FacingUp);
        carabosse.facing = FacingDown;
    });
    s.Wait(60);
    s.For(50, [&](int) { s.Mode(1); });
    s.Message(&carabosse.facing);  // her [exp] lines turn her
    s.Wait(30);
    s.Once([&] { s.Mode(2); });
    s.Once([&] {
        for (Gimmick& barrier : w.gimmicks[kGimmickBarrier]) {
            if (barrier.present == 1) barrier.solid = 1;  // the hall is closed for the fight
        }
        carabosse.present = 0;
        carabosse.placedByMap = 0;
        s.Mode(3);
        Enemy& enemy = SceneRoomEnemies(w)[0];
        ResetEnemySlot(enemy);
        InitEnemy(kKindCarabosse, enemy);
        enemy.x = carabosse.x;
        enemy.y = carabosse.y;
        enemy.active = 1;
        enemy.removed = 0;
        enemy.facingBase = FacingDown;
        enemy.previousHp = enemy.hp;
        // The fight opens with room between them: right below her the player
        // would stand under her sprite and inside her first cast circle.
        s.PutPlayer(kFightStartX, kFightStartY, FacingUp);
    });
    s.Wait(60);
    s.Once([&] {
        s.Music(3);
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}

void CarabosseDefeatedScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& carabosse = w.npcs[kNpcCarabosse];
    s.Once([&] {
        s.MusicFades(30);
        s.Mode(2);
    });
    s.Once([&] {
        s.Load(kSceneLabels[11]);
        s.PutNpc(kNpcCarabosse, 544, 288, FacingDown);
        carabosse.present = 1;
        carabosse.placedByMap = 1;
        s.PutPlayer(544, 352, FacingUp);
        s.View(544, 288);
    });
    s.Wait(60);
    s.For(90, [&](int) { s.Mode(1); });
    s.Message(nullptr);
    FloatCarabosse(s, 544, 256);
    s.For(20, [&](int) { carabosse.fixedPose = 0; });
    // Two tiles above where the player comes to her: lying or standing, she
    // leaves the player's head clear (the characters are drawn after the player).
    FloatCarabosse(s, 544, 192);
    s.For(70, [&](int) { carabosse.fixedPose = 0; });
    s.Message(nullptr);
    s.Wait(45);
    s.Once([&] {
        s.Sound(kSoundFall);
        carabosse.angle = kLieDown;
        carabosse.fixedPose = 0;
        carabosse.facing = FacingUp;
    });
    s.Wait(95);
    s.PlayerWalks(544, 256, 2, FacingUp);
    s.Wait(55);
    s.Message(nullptr);
    s.Wait(110);
    s.For(10, [&](int) {
        carabosse.angle = 0.0;
        carabosse.fixedPose = 0;
        carabosse.facing = FacingDown;
    });
    s.Message(nullptr);
    // Up the carpet into the doorway seal 7 closed, so the door's sound and her
    // going read as her leaving through it, not fading two tiles short.
    s.WalkNpc(kNpcCarabosse, 544, 64, 2, FacingUp);
    s.Once([&] {
        s.Sound(kSoundDoor);
        carabosse.present = 0;
        carabosse.room = 9;  // she waits by the princess
    });
    s.Wait(20);
    s.Once([&] { s.Mode(3); });
    s.Wait(20);
    s.Once([&] {
        s.Music(1);
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}

void PrincessScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Player& player = w.player;
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Npc& gaugau = w.npcs[kNpcGaugau];
    Npc& kanabun = w.npcs[kNpcKanabun];
    s.For(70, [&](int) { s.Mode(2); });
    s.Once([&] {
        s.Load(kSceneLabels[12]);
        player.stepX = 0;
        player.stepY = 0;
        player.moving = 0;
        s.PutPlayer(192, 192, FacingRight);
        carabosse.facing = FacingLeft;
        s.View(256, 192);
    });
    s.For(50, [&](int) { s.Mode(1); });
    s.Message(nullptr);
    s.Once([&] { carabosse.facing = FacingRight; });
    s.Wait(150);
    s.For(80, [&](int) { gaugau.facing = kPoseGaugauHappy; });
    s.Once([&] { s.Mode(2); });
    s.Once([&] {  // Gaugau jumps at the player, who falls over
        player.hp = player.hp > kPrincessDamage ? player.hp - kPrincessDamage : 1;
        player.angle = kLieDown;
        player.facing = FacingUp;
    });
    s.For(120, [&](int c) {
        if (c + 1 == 50) s.Sound(kSoundHappy);
        if (c + 1 == 65) s.Sound(kSoundJump);
    });
    s.For(60, [&](int) { s.Mode(1); });
    s.For(30, [&](int) { carabosse.facing = FacingLeft; });
    s.Message(nullptr);
    s.For(60, [&](int) {
        kanabun.present = 0;
        kanabun.placedByMap = 1;
        kanabun.room = 9;
        s.PutNpc(kNpcKanabun, 480, 192, FacingLeft);
    });
    s.Once([&] {
        s.Sound(kSoundCheer);
        carabosse.facing = FacingRight;
        gaugau.facing = FacingRight;
        gaugau.fixedPose = 0;
        player.angle = 0.0;
        player.facing = FacingRight;
        kanabun.present = 1;
        s.ShowGimmick(kGimmickPrincessWindow, 0);
        s.ShowGimmick(kGimmickPrincessWindow, 1);
    });
    s.WalkNpc(kNpcKanabun, 448, 192, 2, FacingLeft);
    s.Wait(30);
    s.Message(&carabosse.facing);
    s.Wait(60);
    s.Until([&] {
        const int arrived = WalkPlayerTo(4, player, 192, 448, FacingDown);
        if (arrived == 1) s.Sound(kSoundDoor);
        return arrived;
    });
    s.Until([&] {
        player.alive = 0;  // out of the door: the player is no longer drawn
        for (Npc& npc : w.npcs) npc.facing = FacingDown;
        return StepScript(w.messageRunner, nullptr);
    });
    s.Once([&] { RequestDarkness(255, 70); });
    s.While([&](int& c) {
        if (c >= 30) return 0;
        c += WalkNpcTo(carabosse, 320, 448, 1, FacingDown);
        c += WalkNpcTo(gaugau, 256, 448, 4, FacingDown);
        c += WalkNpcTo(kanabun, 448, 448, 2, FacingDown);
        return 1;
    });
    s.Wait(45);
    s.Once([&] {
        s.MusicFades(30);
        for (Npc& npc : w.npcs) {
            npc.present = 0;
            npc.room = 10;
        }
        s.Mode(4);
        RequestDarkness(0, 1);
        s.Finish();  // the player stays under the scenes' control until the title
    });
}
