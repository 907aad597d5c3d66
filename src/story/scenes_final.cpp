// Scenes 10 to 15: the last fight and Carabosse's defeat, the princess, the
// ending roll, the epilogue and the game over.
#include "story/scenes.h"

#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "platform/kit.h"
#include "screen/darkness.h"
#include "story/script_callers.h"
#include "story/script_text.h"

// Waits 120 frames, fades the music and dims, then cancels every queued sound. After 60 more
// frames it hands the game back to the title.
void GameOverScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    s.Wait(120);
    s.Once([&] {
        s.MusicFades(60);
        s.Mode(2);
    });
    s.Once([&] {
        // Each sound-effect index is cancelled on the player and on all nine enemy slots of the
        // room, so no request queued during play is still waiting when the title takes over.
        for (int n = 0; n < kSoundEffectCount; ++n) {
            CancelSoundRequest(w.player.sounds[n], w.seBank.handle[n]);
            for (Enemy& enemy : SceneRoomEnemies(w)) CancelSoundRequest(enemy.sounds[n], w.seBank.handle[n]);
        }
    });
    s.Wait(60);
    s.Once([&] {
        s.Event().state = kSceneIdle;  // not finished: done stays as it was
        // ResetRequest, the title mode and clearing EventRunning are set together in one step, so
        // the reset and the end of the scene's hold come on the same frame.
        ResetRequest = 1;
        GameMode = kGameModeTitle;
        EventRunning = 0;
    });
}

namespace {

constexpr float kLieDown = 4.71238898f;  // 3 pi / 2: on one's side
constexpr int kSoundBird = 32;
constexpr int kSoundSpell = 12;
constexpr int kButterflySheet = 16;  // the spell that turns Carabosse into the butterfly
constexpr int kEndRollWait = 240;

// The characters stand still, live in room 10 and are placed by its map.
void GatherInRoom(Npc (&npcs)[kNpcCount], int room) {
    // Clearing stepX, stepY and walking stops any walk left over from the last scene. In
    // EndRollScene, placedByMap lets PlaceNpcs put all three from room 10's map.
    for (Npc& npc : npcs) {
        npc.stepX = 0;
        npc.stepY = 0;
        npc.walking = 0;
        npc.room = room;
        npc.placedByMap = 1;
        npc.present = 1;
    }
}

}  // namespace

// Set to 1 on each frame of the 180-frame hold in EndRollScene and back to 0 in the step after it.
int EndCaptionShown = 0;

void EndRollScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Player& player = w.player;
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Enemy& butterfly = SceneRoomEnemies(w)[0];
    s.Once([&] {
        // GatherInRoom runs before EnterRoom, and PlaceNpcs runs after PutPlayer, so the map
        // places characters that already belong to room 10.
        GatherInRoom(w.npcs, 10);
        s.Mode(4);
        s.EnterRoom(10);
        player.alive = 1;
        s.PutPlayer(736, 288, FacingLeft);
        PlaceNpcs(w.mapState, w.npcs);
        w.endRollRunner.lineCount = LoadScriptText(kEndRollScriptPath);
        w.endRollRunner.autoWait = kEndRollWait;
        s.View(368, 224);
    });
    // The counter is raised before the test. On the call where it reaches 120, music 10 and mode 5
    // start, and the next call ends the step.
    s.While([&](int& c) {
        if (c >= 120) return 0;
        if (++c == 120) {
            s.Music(10);
            s.Mode(5);
        }
        return 1;
    });
    s.Wait(100);
    // The ending roll's lines play on the runner's own autoWait; the step ends when StepScript
    // reports the script's end.
    s.Until([&] { return StepScript(w.endRollRunner, nullptr); });
    s.Wait(90);
    // The actions are staggered over 320 frames: Kanabun starts at frame 70, Gaugau at 128, and
    // the bird sounds at 255. Once WalkPlayerTo reports arrival, the player is laid down again on
    // every later frame.
    s.For(320, [&](int c) {
        if (c == 255) s.Sound(kSoundBird);
        if (WalkPlayerTo(2, player, 224, 288, FacingUp) == 1) player.angle = kLieDown;
        if (c >= 70) WalkNpcTo(w.npcs[kNpcKanabun], 0, 128, 4, FacingLeft);
        // Gaugau races off along his own row, past the player rather than
        // through him on the path.
        if (c >= 128) WalkNpcTo(w.npcs[kNpcGaugau], 0, 320, 4, kPoseGaugauHappy);
    });
    s.WalkNpc(kNpcCarabosse, 384, 224, 2, FacingLeft);
    s.Wait(40);
    s.Once([&] {
        s.Sound(kSoundSpell);
        // The sprite is placed first so that drawX and drawY are current when the spell is laid
        // over Carabosse. The countdown seeded with half the spell's total swaps her for the
        // butterfly mid-spell.
        PlaceNpcSprite(carabosse);
        Animator& spell = s.StartAnimationOn(kButterflySheet, 2, 34, 1.0f, carabosse.drawX, carabosse.drawY,
                                             carabosse.cellWidth, carabosse.cellHeight);
        spell.remaining = spell.total;
        s.NextCounter() = spell.total / 2;
    });
    s.Countdown();
    // The butterfly takes enemy slot 0 of room 10 at her exact position. stepX of -1 gives it its
    // leftward cells before the first AnimateEnemy.
    s.Once([&] {
        carabosse.present = 0;
        ResetEnemySlot(butterfly);
        InitEnemy(kKindButterfly, butterfly);
        butterfly.facingBase = FacingLeft;
        butterfly.x = carabosse.x;
        butterfly.y = carabosse.y;
        butterfly.stepX = -1;
        AnimateEnemy(butterfly);
        butterfly.active = 1;
    });
    s.For(90, [&](int) { AnimateEnemy(butterfly); });
    s.Until([&] { return WalkEnemyTo(2, butterfly, 256, 288, FacingLeft); });
    // stepX is set again each frame, so AnimateEnemy keeps showing the leftward flight while the
    // butterfly hovers.
    s.For(60, [&](int) {
        butterfly.stepX = -1;
        AnimateEnemy(butterfly);
    });
    s.For(50, [&](int) {
        butterfly.stepX = -1;
        AnimateEnemy(butterfly);
        player.angle = 0.0;
        player.facing = FacingLeft;
    });
    // The step ends only on a frame when both the player's walk and the butterfly's flight to the
    // room's left edge report arrival.
    s.Until([&] {
        const int walked = WalkPlayerTo(2, player, 0, 288, FacingLeft);
        const int flown = WalkEnemyTo(2, butterfly, 0, 288, FacingLeft);
        return walked == 1 && flown == 1 ? 1 : 0;
    });
    s.For(180, [&](int c) {
        EndCaptionShown = 1;  // drawn over the room, in the world drawing
        // On the hold's last frame, darkness and the music fade both start over 40 frames. The
        // 49-frame wait after the caption lets them finish.
        if (c == 179) {
            RequestDarkness(255, 40);
            s.MusicFades(40);
        }
    });
    s.Once([&] { EndCaptionShown = 0; });
    s.Wait(49);
    s.Once([&] {
        // The darkness is lifted in a single frame once the scene is finished, so the next scene
        // starts undimmed.
        RequestDarkness(0, 1);
        s.Mode(4);
        s.Finish();
    });
}

void EpilogueScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Player& player = w.player;
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Npc& gaugau = w.npcs[kNpcGaugau];
    Npc& kanabun = w.npcs[kNpcKanabun];
    int turn = 0;
    s.Once([&] {
        player.alive = 1;
        s.PutPlayer(288, 480, FacingUp);
        s.View(288, 480);
        GatherInRoom(w.npcs, 0);
        s.Mode(4);
        s.EnterRoom(0);
        s.Load(kSceneLabels[14]);
    });
    s.While([&](int& c) {
        if (c >= 120) return 0;
        if (++c == 120) s.Music(6);
        return 1;
    });
    s.Once([&] { s.Mode(1); });
    s.Wait(120);
    s.Until([&] {
        turn = 0;
        const int ended = StepScript(w.messageRunner, &turn);
        if (turn == 1) kanabun.facing = FacingLeft;
        if (turn == 2) carabosse.facing = FacingRight;
        return ended;
    });
    s.For(40, [&](int) {
        kanabun.facing = FacingDown;
        carabosse.facing = FacingDown;
    });
    s.Message(nullptr);
    s.Wait(50);
    s.Until([&] {
        gaugau.facing = FacingDown;
        return WalkPlayerTo(2, player, 288, 672, FacingDown);
    });
    s.Wait(60);
    s.WalkNpc(kNpcGaugau, 224, 480, 2, FacingDown);
    s.Wait(60);
    s.For(60, [&](int) { carabosse.facing = FacingUp; });
    s.For(60, [&](int) { kanabun.facing = FacingLeft; });
    s.Wait(280);
    // Two tiles below where Carabosse comes to meet the player: one tile
    // nearer, her skirt would hide the player's head.
    s.PlayerWalks(288, 544, 2, FacingUp);
    s.Wait(10);
    s.For(60, [&](int) {
        gaugau.facing = FacingRight;
        kanabun.facing = FacingDown;
    });
    s.For(70, [&](int) { carabosse.facing = FacingDown; });
    s.WalkNpc(kNpcCarabosse, 288, 480, 1, FacingDown);
    s.Wait(40);
    s.Once([&] {
        s.MusicFades(60);
        RequestDarkness(255, 90);
    });
    s.Wait(240);
    s.Once([&] {
        s.Mode(4);
        RequestDarkness(0, 1);
        s.Finish();
        ResetRequest = 1;
        GameMode = kGameModeTitle;
        EventRunning = 0;
    });
}
