/*
 * Draws one frame of a free-standing animator from the effect sheets, offset by the camera, and
 * then, unless a menu is open, advances the animator and counts it down.
 */
#include "combat/animator_draw.h"

#include "frame/mode_flags.h"
#include "platform/kit.h"

void DrawAnimatorOnce(Animator& animator, const SpriteSheet (&effectSheets)[kEffectSheetCount],
                      const Camera& camera) {
    if (animator.remaining <= 0) return;
    animator.cell = AnimatorCellNow(animator);
    if (animator.sheet >= 0 && animator.sheet < kEffectSheetCount) {
        const int image = SpriteSheetCell(effectSheets[animator.sheet], animator.cell);
        DrawImageStretched(animator.x - camera.viewX, animator.y - camera.viewY,
                           animator.x + animator.width - camera.viewX,
                           animator.y + animator.height - camera.viewY, image, 1);
    }
    if (MenuOpen != 1) {
        AdvanceAnimator(animator);
        // With remaining 1 the animator is drawn once more before reaching 0. An out-of-range
        // sheet skips the draw but still advances.
        animator.remaining -= 1;
    }
}
