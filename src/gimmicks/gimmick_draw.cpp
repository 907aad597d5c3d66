#include "gimmicks/gimmick_draw.h"

#include "platform/kit.h"

void DrawGimmicks(GimmickTable& gimmicks, const Camera& camera) {
    for (auto& instances : gimmicks) {
        for (Gimmick& gimmick : instances) {
            if (gimmick.present == 0) continue;
            // A picture index from outside 0..2 (a damaged save) shows nothing.
            const bool indexValid = gimmick.imageIndex >= 0 && gimmick.imageIndex < kGimmickImageCount;
            const int image = indexValid ? gimmick.images[gimmick.imageIndex] : 0;
            if (image != 0) {
                const int left = gimmick.x - camera.viewX;
                const int top = gimmick.y - camera.viewY;
                DrawImageStretched(left, top, left + kGimmickBoxSize, top + kGimmickBoxSize, image, 1);
            }
            gimmick.touchX = gimmick.x - 1;
            gimmick.touchY = gimmick.y - 1;
        }
    }
}
