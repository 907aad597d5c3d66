// The camera: the world position of the screen's top-left pixel, which every
// drawing routine subtracts from world positions, and the point it centres on.
#pragma once

struct Camera {
    int viewX;      // world position of the screen's top-left pixel
    int viewY;
    int viewTileX;  // viewX / 32, truncated toward zero
    int viewTileY;
    int focusX;     // top-left corner of the 32 x 32 box shown at the screen centre
    int focusY;
};

// The one camera of the game.
extern Camera GameCamera;

// The focused box sits in the middle of the 640 x 480 screen: 320 - 16, 240 - 16.
constexpr int kFocusScreenX = 304;
constexpr int kFocusScreenY = 224;

// Moves the focus toward the target by at most step pixels on each axis; 1 once
// the focus is on the target.
int PanFocus(Camera& camera, int step, int targetX, int targetY);

// Once per world update: the focus follows (followX, followY), the player's
// position, while FadeMode is 0 or 3 (otherwise an event scene or gimmick holds
// it), and the view is centred on the focus. The view is not clamped to the map.
void UpdateCamera(Camera& camera, int followX, int followY);

// Centres the view on (x, y) at once and leaves the focus alone, as when a saved
// game is loaded.
void SetCameraView(Camera& camera, int x, int y);
