// Scenes 10 to 15: the last fight and Carabosse's defeat, the princess, the
// ending roll, the epilogue and the game over.
#include "story/scenes.h"

#include "frame/mode_flags.h"

void GameOverScene(SceneSteps& s) {
    SceneWorld& w = s.World();
    s.Wait(120);
    s.Once([&] {
        s.MusicFades(60);
        s.Mode(2);
    });
    s.Once([&] {
        for (int n = 0; n < kSoundEffectCount; ++n) {
            CancelSoundRequest(w.player.sounds[n], w.seBank.handle[n]);
            for (Enemy& enemy : SceneRoomEnemies(w)) CancelSoundRequest(enemy.sounds[n], w.seBank.handle[n]);
        }
    });
    s.Wait(60);
    s.Once([&] {
        s.Event().state = kSceneIdle;  // not finished: done stays as it was
        ResetRequest = 1;
        GameMode = kGameModeTitle;
        EventRunning = 0;
    });
}
