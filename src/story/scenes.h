// The sixteen scenes, each the list of its steps.
#pragma once

#include "maps/camera.h"
#include "story/scene_steps.h"

// Where the opening leaves the player: in the entrance hall, inside the door.
constexpr int kOpeningEndX = 288;
constexpr int kOpeningEndY = 608;

void OpeningScene(SceneSteps& s);                // 0
void GreatHallScene(SceneSteps& s);              // 1
void CarabosseLeavesGaugauScene(SceneSteps& s);  // 2
void GaugauFightScene(SceneSteps& s);            // 3
void GaugauFriendlyScene(SceneSteps& s);         // 4
void KanabunArrivesScene(SceneSteps& s);         // 5
void ButterflyScene(SceneSteps& s);              // 6
void GardenRewardScene(SceneSteps& s);           // 7
void ButterflySpeaksScene(SceneSteps& s);        // 8
void GardenWarpScene(SceneSteps& s);             // 9
void LastFightScene(SceneSteps& s);              // 10
void CarabosseDefeatedScene(SceneSteps& s);      // 11
void PrincessScene(SceneSteps& s);               // 12
void EndRollScene(SceneSteps& s);                // 13
void EpilogueScene(SceneSteps& s);               // 14
void GameOverScene(SceneSteps& s);               // 15

// 1 while the ending roll's last picture ("end") is shown over the room.
extern int EndCaptionShown;