/*
 * Runs the single game camera. The focus either follows the player or is moved by PanFocus, and
 * SetCameraView derives the view corner and its tile from the focus.
 */
#include "maps/camera.h"

#include "frame/mode_flags.h"
#include "maps/tile_layers.h"

Camera GameCamera;

namespace {

// Moves at most step pixels and never past the target. For example, 100 toward 105 with step 8
// gives 105, and 100 toward 80 gives 92.
int StepToward(int from, int to, int step) {
    const int difference = to - from;
    if (difference < 0) return from + (difference > -step ? difference : -step);
    if (difference > 0) return from + (difference < step ? difference : step);
    return from;
}

}  // namespace

int PanFocus(Camera& camera, int step, int targetX, int targetY) {
    camera.focusX = StepToward(camera.focusX, targetX, step);
    camera.focusY = StepToward(camera.focusY, targetY, step);
    return camera.focusX == targetX && camera.focusY == targetY ? 1 : 0;
}

void SetCameraView(Camera& camera, int x, int y) {
    camera.viewX = x - kFocusScreenX;
    camera.viewY = y - kFocusScreenY;
    camera.viewTileX = camera.viewX / kTileSize;
    camera.viewTileY = camera.viewY / kTileSize;
}

void UpdateCamera(Camera& camera, int followX, int followY) {
    // In other fade modes the focus stays where a pan or event left it.
    if (FadeMode == 0 || FadeMode == 3) {
        camera.focusX = followX;
        camera.focusY = followY;
    }
    SetCameraView(camera, camera.focusX, camera.focusY);
}
