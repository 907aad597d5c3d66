// Scenes 0 to 4: the opening, Carabosse in the great hall, Carabosse leaving
// Gaugau's room, Gaugau's fight and Gaugau friendly again.
#include "story/scenes.h"

#include "frame/mode_flags.h"
#include "platform/kit.h"
#include "screen/interface_images.h"
#include "story/book_reader.h"
#include "story/script_callers.h"
#include "story/script_start.h"

namespace {

constexpr int kSoundOpenBook = 20;
constexpr int kSoundDoor = 23;
constexpr int kSoundPotion = 33;
constexpr int kSoundFairy = 17;
constexpr int kSoundHappy = 3;
constexpr int kGaugauTome = 24;  // the ice tome Gaugau fetches
constexpr int kBarriers = 15;    // the barriers of Gaugau's room

}  // namespace

void OpeningScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Player& player = w.player;
    // The player starts hidden, 64 pixels below the place where the opening ends, with the view on
    // the hall above.
    s.Once([&] {
        s.Mode(4);
        s.Load(kSceneLabels[0]);
        s.EnterRoom(0);
        player.alive = 0;
        s.PutPlayer(288, 672, FacingUp);
        s.View(288, 224);
    });
    s.Wait(60);
    s.Message(&player.character);  // its [click exp] chooses: 1 male, 2 female
    s.Wait(90);
    s.Once([&] {
        // The letter is opened in the book runner, which steps the letter until BookStep reports
        // its end.
        StartScriptRun(w.bookRunner, kBookScriptPath, kBookLetter);
        w.bookRunner.bookPicture = kLetterImage;
        s.Sound(kSoundOpenBook);
    });
    s.Until([&] { return BookStep(w.bookRunner, kBookLetter); });
    s.For(20, [&](int) { s.Mode(1); });
    s.Until([&] {
        // The camera pans at speed 4 to the door spot. The door sound plays on its arrival frame.
        const int arrived = PanFocus(GameCamera, 4, kOpeningEndX, kOpeningEndY);
        if (arrived == 1) s.Sound(kSoundDoor);
        return arrived;
    });
    s.Until([&] {
        // The player is shown and walks up from 672 to kOpeningEndY, so the walk reads as entering
        // through the door.
        player.alive = 1;
        return WalkPlayerTo(2, player, kOpeningEndX, kOpeningEndY, FacingUp);
    });
    s.Wait(20);
    s.Once([&] {
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}

void GreatHallScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& carabosse = w.npcs[kNpcCarabosse];
    EventScene& scene = s.Event();
    // The labels are loaded only on the first of the 40 frames, while mode 1 and the player's
    // upward facing are held on every frame.
    s.For(40, [&](int frame) {
        if (frame == 0) s.Load(kSceneLabels[1]);
        s.Mode(1);
        w.player.facing = FacingUp;
    });
    s.Message(nullptr);
    // The view pans at speed 4 to Carabosse before she walks down to (544, 448), with the view
    // following her.
    s.PanTo(carabosse.x, carabosse.y, 4);
    s.Wait(50);
    s.Once([&] { s.Music(1); });
    s.Until([&] {
        const int arrived = WalkNpcTo(carabosse, 544, 448, 2, FacingDown);
        s.ViewOn(carabosse);
        return arrived;
    });
    s.Message(&carabosse.facing);  // her [exp] lines turn her
    s.Until([&] {
        // Two tiles above the player: one tile above, her skirt would hide
        // the player's head (the characters are drawn after the player).
        const int arrived = WalkNpcTo(carabosse, w.player.x, w.player.y - 64, 2, FacingDown);
        s.ViewOn(carabosse);
        return arrived;
    });
    s.Wait(20);
    s.Until([&] {
        // StepScript writes into scene.result. Each 1 gives the potion and its sound once, and
        // clearing it to 0 keeps a later line from giving it again.
        const int ended = StepScript(w.messageRunner, &scene.result);
        if (scene.result == 1) {  // she hands the potion over
            w.items[kPotion].held = 1;
            s.Sound(kSoundPotion);
            scene.result = 0;
        }
        return ended;
    });
    // She walks off at speed 2 to the hall's upper left. The player turns to watch as the fairy
    // sound plays.
    s.WalkNpc(kNpcCarabosse, 224, 128, 2, FacingUpLeft);
    s.For(20, [&](int frame) {
        if (frame == 0) s.Sound(kSoundFairy);
        w.player.facing = FacingUpLeft;
    });
    s.Message(nullptr);
    s.Wait(20);
    s.Once([&] { s.Mode(3); });
    s.Once([&] {
        // Carabosse moves to room 2 hidden, ready for the next scene there.
        carabosse.room = 2;
        carabosse.present = 0;
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}

void CarabosseLeavesGaugauScene(SceneSteps& s) {
    Npc& carabosse = s.World().npcs[kNpcCarabosse];
    const Player& player = s.World().player;
    s.Until([&] {
        // The player may have talked to her from any side: she goes round.
        const int arrived = WalkNpcClearOf(carabosse, 608, 256, 2, FacingRight, player.x, player.y);
        if (arrived == 1) s.Sound(kSoundDoor);
        return arrived;
    });
    s.Once([&] {
        // Room 7 is the garden where the later scenes find her.
        carabosse.room = 7;
        carabosse.present = 0;
        s.Finish();
        EventRunning = 0;
    });
}

void GaugauFightScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& gaugau = w.npcs[kNpcGaugau];
    s.Once([&] { s.Mode(3); });
    s.Once([&] { s.MusicFades(30); });
    s.Once([&] {
        gaugau.present = 0;
        gaugau.placedByMap = 0;
        s.PutPlayer(288, 256, FacingRight);
        // The Gaugau NPC is hidden and replaced by the enemy in slot 0, 64 pixels right of the
        // player and facing them. previousHp starts equal to hp.
        Enemy& enemy = SceneRoomEnemies(w)[0];
        InitEnemy(kKindGaugau, enemy);
        enemy.x = 352;
        enemy.y = 256;
        enemy.active = 1;
        enemy.removed = 0;
        enemy.facingBase = FacingLeft;
        enemy.previousHp = enemy.hp;
    });
    s.For(30, [&](int) { s.Mode(1); });
    s.Once([&] {
        s.Mode(0);
        s.Music(9);
        EventRunning = 0;
        w.gimmickStates[kBarriers].result = 1;  // the barriers of the room close again
        s.Finish();
    });
}

void GaugauFriendlyScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    Npc& gaugau = w.npcs[kNpcGaugau];
    // The music stops before the 90-frame mode-3 hold, and the room is set up while it lasts.
    s.Once([&] { s.MusicOff(); });
    s.For(90, [&](int) { s.Mode(3); });
    s.Once([&] {
        gaugau.present = 1;
        gaugau.placedByMap = 1;
        gaugau.room = 6;
        s.PutNpc(kNpcGaugau, 320, 224, FacingDown);
        s.PutPlayer(320, 288, FacingUp);
    });
    s.For(40, [&](int) { s.Mode(0); });
    // Gaugau walks off to (480, 160) and back to where he started. The tome appears only after he
    // returns.
    s.WalkNpc(kNpcGaugau, 480, 160, 2, FacingUp);
    s.Wait(50);
    s.WalkNpc(kNpcGaugau, 320, 224, 2, FacingDown);
    s.Wait(30);
    s.Once([&] { s.ShowGimmick(kGaugauTome, 0); });
    s.For(50, [&](int) {
        // fixedPose holds his happy pose for 50 frames. It is cleared again before the scene's
        // end.
        gaugau.fixedPose = 1;
        gaugau.facing = kPoseGaugauHappy;
    });
    s.Once([&] { s.Sound(kSoundHappy); });
    s.Wait(40);
    s.Once([&] {
        gaugau.fixedPose = 0;
        gaugau.facing = FacingDown;
        s.Mode(3);
    });
    s.Wait(60);
    s.Once([&] {
        s.Music(7);
        s.Finish();
        s.Mode(0);
        EventRunning = 0;
    });
}
