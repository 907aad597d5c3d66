/*
 * Maps each scene number 0..kSceneCount-1 to its scene function, in story order, for RunScene.
 */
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
    // A number outside the table runs nothing.
    if (number < 0 || number >= kSceneCount) return;
    kScenes[number](s);
}
