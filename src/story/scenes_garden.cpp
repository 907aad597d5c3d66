// Scenes 5 to 9, in the garden: Kanabun flies in, Carabosse becomes the
// butterfly, the garden is solved, the butterfly speaks and Kanabun carries the
// player away to the room above. The butterfly's routine hands each scene on to
// the next through their records.
#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_table.h"
#include "maps/camera.h"
#include "story/scene_machine.h"
#include "story/scenes.h"
#include "story/script_callers.h"

namespace {

constexpr int kSoundSpell = 12;
constexpr int kSoundBloom = 10;
constexpr int kSoundReward = 18;
constexpr int kSoundWindow = 25;
constexpr int kSoundLift = 26;
constexpr int kSpellSheet = 16;   // Carabosse's change into the butterfly
constexpr int kBloomSheet = 27;   // the garden blooming where the butterfly is
constexpr int kRewardSheet = 28;  // the reward appearing in the garden's middle
constexpr int kGardenRoom = 7;
constexpr int kRoomAbove = 8;
constexpr int kRewardCount = 9;   // instances of the garden's reward
constexpr int kGaugauHome = 9;
constexpr int kCarabosseHome = 1;

// The butterfly's start values again, where it is now, not yet flying.
void ResetButterfly(Enemy& butterfly) {
    // The position is kept across the reset, so the butterfly stays where it was.
    const int x = butterfly.x;
    const int y = butterfly.y;
    ResetEnemySlot(butterfly);
    InitEnemy(kKindButterfly, butterfly);
    butterfly.x = x;
    butterfly.y = y;
}

}  // namespace

void KanabunArrivesScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Npc& kanabun = w.npcs[kNpcKanabun];
    // Mode 3 is held for 70 frames before Kanabun is put 352 pixels to the player's right, off
    // toward the room's edge.
    s.For(70, [&](int) { s.Mode(3); });
    s.Once([&] {
        s.Load(kSceneLabels[5]);
        s.PutPlayer(608, 256, FacingRight);
        kanabun.placedByMap = 1;
        kanabun.present = 1;
        // PutNpc keeps whatever facing Kanabun already had.
        s.PutNpc(kNpcKanabun, 960, 288, kanabun.facing);
    });
    s.For(50, [&](int) { s.Mode(1); });
    s.Message(nullptr);
    s.Until([&] {
        // Carabosse is turned right each frame, toward Kanabun, until he arrives 64 pixels right
        // of the player.
        carabosse.facing = FacingRight;
        return WalkNpcTo(kanabun, 672, 288, 2, FacingLeft);
    });
    s.For(20, [&](int) { carabosse.facing = FacingLeft; });
    s.Message(nullptr);
    s.Once([&] {
        // The game stays held: the butterfly's routine starts the next scene.
        s.Finish();
        // result 1 is the mark the next scene's start looks for. EventRunning is left set here.
        s.Event().result = 1;
        s.Mode(3);
    });
}

void ButterflyScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Npc& kanabun = w.npcs[kNpcKanabun];
    Enemy& butterfly = w.eventEnemy;
    // spell names eventAnims[0]. The step that sets spell.remaining relies on StartAnimationOn
    // having filled that slot.
    Animator& spell = w.eventAnims[0];
    s.Once([&] { s.Mode(3); });
    s.Once([&] {
        s.PutPlayer(672, 320, FacingUp);
        carabosse.facing = FacingDown;
        kanabun.present = 0;
        kanabun.placedByMap = 0;
        PlaceNpcSprite(carabosse);
        // The spell is placed on Carabosse while the screen is still in mode 3. It is only run
        // later, after the fade-in, when remaining is set from total.
        s.StartAnimationOn(kSpellSheet, 2, 34, 1.0f, carabosse.drawX, carabosse.drawY, carabosse.cellWidth,
                           carabosse.cellHeight);
        SpawnEnemies(w.mapState, w.enemies);
        ResetButterfly(butterfly);
        // The room's enemies are spawned before the butterfly is reset, so the butterfly starts
        // from its own start values, not a spawned state.
        w.gimmickStates[kGimmickFlowers].flag = 0;  // it starts looking
    });
    s.Wait(60);
    s.For(60, [&](int) { s.Mode(1); });
    s.Once([&] {
        s.Sound(kSoundSpell);
        spell.remaining = spell.total;
        s.NextCounter() = spell.total / 2;
    });
    s.Countdown();
    s.Once([&] {
        carabosse.present = 0;
        ResetButterfly(butterfly);
        // stepY of 1 gives it its downward cells, as stepX of -1 does in the ending roll.
        butterfly.facingBase = FacingDown;
        butterfly.x = carabosse.x;
        butterfly.y = carabosse.y;
        butterfly.stepY = 1;
        AnimateEnemy(butterfly);
        butterfly.active = 1;
    });
    s.For(110, [&](int) { AnimateEnemy(butterfly); });
    // Idle, not finished: the talk with Carabosse can start it again.
    s.Rewind([&] {
        // Mode 0 and clearing EventRunning return control to the player.
        s.Mode(0);
        EventRunning = 0;
    });
}

void GardenRewardScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Enemy& butterfly = w.eventEnemy;
    s.Until([&] {
        // The camera pans at speed 4 to the butterfly. PanFocus returning 1 on arrival ends the
        // step.
        s.Mode(1);
        return PanFocus(GameCamera, 4, butterfly.x, butterfly.y);
    });
    s.Once([&] {
        s.Sound(kSoundBloom);
        Animator& bloom = s.StartAnimationOn(kBloomSheet, 13, 22, 0.2f, butterfly.x, butterfly.y, 32, 32);
        bloom.remaining = bloom.total;
        s.NextCounter() = bloom.total;
    });
    // left starts at the bloom's total and is then copied from the slot's remaining count. Because
    // it is tested before the copy, the step ends one frame after remaining reaches 0.
    s.While([&](int& left) {  // until the bloom has run out
        if (left <= 0) return 0;
        left = w.eventAnims[0].remaining;
        return 1;
    });
    // The view moves at speed 8 to the garden's middle, where the butterfly later flies to speak.
    s.PanTo(672, 256, 8);
    s.Once([&] {
        s.Sound(kSoundReward);
        Animator& reward = s.StartAnimationOn(kRewardSheet, 14, 9, 0.2f, 672, 256, 32, 32);
        reward.remaining = reward.total;
        s.NextCounter() = reward.total / 2;
    });
    s.Countdown();
    s.Once([&] {
        // Marking the reward done first, then showing all nine instances, leaves the garden
        // solved.
        w.gimmickStates[kGimmickReward].done = 1;
        for (int i = 0; i < kRewardCount; ++i) s.ShowGimmick(kGimmickReward, i);
    });
    s.Wait(90);
    s.Once([&] {
        s.Mode(3);
        // Only red beetles are taken out: active 0, removed 1 and hp 0 each. The room's other
        // enemy kinds stay.
        for (Enemy& enemy : SceneRoomEnemies(w)) {
            if (enemy.kind != kKindRedBeetle) continue;
            enemy.active = 0;
            enemy.removed = 1;
            enemy.hp = 0;
        }
    });
    s.Wait(40);
    s.Once([&] {
        s.Finish();
        s.Event().result = 1;
        s.Mode(0);
        EventRunning = 0;
    });
}

void ButterflySpeaksScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Enemy& butterfly = w.eventEnemy;
    // The butterfly flies at speed 4 to the garden's middle, where the reward appeared.
    s.Until([&] { return WalkEnemyTo(4, butterfly, 672, 256, FacingDown); });
    s.Once([&] {
        butterfly.stepY = 1;
        AnimateEnemy(butterfly);
        s.Load(kSceneLabels[8]);
    });
    s.Until([&] {
        // AnimateEnemy is called each frame, so the butterfly keeps flapping while its lines run.
        AnimateEnemy(butterfly);
        return StepScript(w.messageRunner, nullptr);
    });
    s.Once([&] {
        // stepY 0 stops its flight cells. Unlike the other garden scenes, this scene ends with no
        // Mode call.
        butterfly.stepY = 0;
        s.Event().result = 1;
        s.Finish();
        EventRunning = 0;
    });
}

void GardenWarpScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Player& player = w.player;
    Npc& carabosse = w.npcs[kNpcCarabosse];
    Npc& kanabun = w.npcs[kNpcKanabun];
    Npc& gaugau = w.npcs[kNpcGaugau];
    // The music fade is asked for on each of the 90 frames, while mode 3 holds the screen.
    s.For(90, [&](int) {
        s.MusicFades(60);
        s.Mode(3);
    });
    s.Once([&] {
        s.Load(kSceneLabels[9]);
        // Active 0 and hp 0 take the butterfly out before Carabosse comes back at its spot.
        w.eventEnemy.active = 0;
        w.eventEnemy.hp = 0;
        s.PutPlayer(672, 256, FacingDown);
        carabosse.present = 1;
        s.PutNpc(kNpcCarabosse, 672, 320, FacingUp);
        s.PutNpc(kNpcKanabun, 1056, 240, kanabun.facing);
        kanabun.present = 1;
    });
    s.For(60, [&](int) {
        s.View(player.x, player.y);
        s.Mode(1);
    });
    s.Message(nullptr);
    s.Wait(25);
    s.Until([&] {
        // Kanabun flies at speed 4 to 16 pixels above the player, where CarryPlayer needs him. The
        // lift sound plays on his arrival frame.
        const int arrived = WalkNpcTo(kanabun, player.x, player.y - 16, 4, FacingLeft);
        if (arrived == 1) s.Sound(kSoundLift);
        return arrived;
    });
    s.Until([&] {
        player.facing = FacingLeft;
        // CarryPlayer takes Kanabun, with the player hanging below him, up to y 0, the room's top
        // edge.
        return CarryPlayer(kanabun, player, 416, 0, 4);
    });
    s.Once([&] { s.Mode(2); });
    s.Once([&] {
        s.View(288, 192);
        // previousMapId is set to the garden before EnterRoom. The player is put 16 pixels below
        // Kanabun, and both stay hidden until the window breaks.
        w.mapState.previousMapId = kGardenRoom;
        s.EnterRoom(kRoomAbove);
        s.PutPlayer(416, 192, player.facing);
        player.alive = 0;
        kanabun.present = 0;
        s.PutNpc(kNpcKanabun, 416, 176, kanabun.facing);
        carabosse.present = 0;
        carabosse.room = kCarabosseHome;
    });
    s.Wait(60);
    s.Once([&] { s.Mode(1); });
    s.Wait(120);
    s.Once([&] {
        // Both window instances are shown. Kanabun and the player then reappear on the same frame.
        s.Sound(kSoundWindow);
        w.gimmickStates[kGimmickBrokenWindow].done = 1;
        s.ShowGimmick(kGimmickBrokenWindow, 0);
        s.ShowGimmick(kGimmickBrokenWindow, 1);
        kanabun.present = 1;
        kanabun.stepX = -1;  // his flying cells while he hovers
        player.alive = 1;
    });
    s.Wait(40);
    // Kanabun carries the player at speed 2 from the window to (288, 192), then flies back to
    // where he appeared.
    s.Until([&] { return CarryPlayer(kanabun, player, 288, 192, 2); });
    s.WalkNpc(kNpcKanabun, 416, 176, 2, FacingRight);
    s.Once([&] {
        // Gaugau and Kanabun both move to room 9. Only Gaugau is left for the map to place.
        s.Music(5);
        gaugau.room = kGaugauHome;
        gaugau.present = 0;
        gaugau.placedByMap = 1;
        kanabun.room = kGaugauHome;
        kanabun.present = 0;
        kanabun.placedByMap = 0;
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}
