#include "frame/mode_flags.h"
#include "story/scenes.h"

namespace {

using SceneSteps_ = void (*)(SceneSteps&);

constexpr SceneSteps_ kScenes[kSceneCount] = {
    OpeningScene,   GreatHallScene,         CarabosseLeavesGaugauScene, GaugauFightScene,
    GaugauFriendlyScene, KanabunArrivesScene, ButterflyScene,          GardenRewardScene,
    ButterflySpeaksScene, GardenWarpScene,  LastFightScene,             CarabosseDefeatedScene,
    PrincessScene,  EndRollScene,           EpilogueScene,              GameOverScene,
};

}  // namespace

void RunScene(int number, SceneSteps& s) {
    if (number < 0 || number >= kSceneCount) return;
    kScenes[number](s);
}

// Scenes still to be written end at once and hand the game back.
namespace {
void NotYetWritten(SceneSteps& s) {
    s.Once([&] {
        s.Finish();
        EventRunning = 0;
    });
}
}  // namespace

void KanabunArrivesScene(SceneSteps& s) { NotYetWritten(s); }
void ButterflyScene(SceneSteps& s) { NotYetWritten(s); }
void GardenRewardScene(SceneSteps& s) { NotYetWritten(s); }
void ButterflySpeaksScene(SceneSteps& s) { NotYetWritten(s); }
void GardenWarpScene(SceneSteps& s) { NotYetWritten(s); }
