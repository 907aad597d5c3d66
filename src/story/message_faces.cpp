/*
 * Fills the runner's face slots from the player's faces, then loads Carabosse's under her own
 * colour key and restores white.
 */
#include "platform/kit.h"
#include "story/story_views.h"

void LoadMessageFaces(ScriptRunner& runner, const Player& player) {
    runner.faceImages[kFaceNone] = 0;
    runner.faceImages[kFaceMale] = player.faces[1];
    runner.faceImages[kFaceFemale] = player.faces[2];
    SetColorKey(57, 165, 203);
    runner.faceImages[kFaceCarabosse] = LoadImage("data/graph/face_carabosse.bmp");
    SetColorKey(255, 255, 255);
}
