/*
 * Draws every present room object, offset by the camera, and moves each present instance's touch
 * box to one pixel before its 32 x 32 box as it goes. GimmickPicture picks which of the instance's
 * three picture handles is shown.
 */
#include "gimmicks/gimmick_draw.h"

#include "platform/kit.h"

int GimmickPicture(const Gimmick& gimmick) {
    if (gimmick.present == 0) return 0;
    // A picture index from outside 0..2 (a damaged save) shows nothing.
    const bool indexValid = gimmick.imageIndex >= 0 && gimmick.imageIndex < kGimmickImageCount;
    return indexValid ? gimmick.images[gimmick.imageIndex] : 0;
}

void DrawGimmicks(GimmickTable& gimmicks, const Camera& camera) {
    for (auto& instances : gimmicks) {
        for (Gimmick& gimmick : instances) {
            if (gimmick.present == 0) continue;
            const int image = GimmickPicture(gimmick);
            if (image != 0) {
                const int left = gimmick.x - camera.viewX;
                const int top = gimmick.y - camera.viewY;
                DrawImageStretched(left, top, left + kGimmickBoxSize, top + kGimmickBoxSize, image, 1);
            }
            // The touch box is refreshed only here, so an absent instance keeps its last touch
            // box.
            gimmick.touchX = gimmick.x - 1;
            gimmick.touchY = gimmick.y - 1;
        }
    }
}
