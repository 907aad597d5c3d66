/*
 * Draws a side's effects: for each instance either its cast circle or, once the cast is over, the
 * effect itself, from the effect sheets and offset by the camera. Drawing only reads the timers
 * and sets each current cell and the effect's drawn top-left. It never advances an animator or
 * counts down remaining.
 */
#include "combat/effect_draw.h"

#include "platform/kit.h"

namespace {

int CellImage(const SpriteSheet (&effectSheets)[kEffectSheetCount], int sheet, int cell) {
    // A sheet out of range yields image 0, which is still passed to the draw.
    if (sheet < 0 || sheet >= kEffectSheetCount) return 0;
    return SpriteSheetCell(effectSheets[sheet], cell);
}

}  // namespace

void DrawEffect(const CastCircle& circle, Effect& effect, Animator& effectAnim, Animator& castAnim,
                const SpriteSheet (&effectSheets)[kEffectSheetCount], const Camera& camera) {
    // The cast circle takes priority: while it runs, the effect is not drawn even with remaining
    // above 0. The circle is drawn with the blend mode already in force.
    if (circle.remaining > 0) {
        castAnim.cell = AnimatorCellNow(castAnim);
        DrawImageStretched(circle.x - camera.viewX, circle.y - camera.viewY, circle.x + circle.width - camera.viewX,
                           circle.y + circle.height - camera.viewY,
                           CellImage(effectSheets, castAnim.sheet, castAnim.cell), 1);
        return;
    }
    if (effect.remaining <= 0) return;
    // The effect's own cell is taken at full precision, unlike the cast's.
    effectAnim.cell = static_cast<int>(static_cast<double>(effectAnim.tick) * static_cast<double>(effectAnim.rate));
    // Centres the image on the hit box, halving the size difference in integer arithmetic before
    // adding it to the double x. Example: hit 16 and draw 120 give (16 - 120) / 2 = -52, so the
    // image starts 52 pixels left of the hit box.
    effect.drawLeft = (effect.hitWidth - effect.drawWidth) / 2 + effect.x;
    effect.drawTop = (effect.hitHeight - effect.drawHeight) / 2 + effect.y;
    const int image = CellImage(effectSheets, effectAnim.sheet, effectAnim.cell);
    // Alpha blending with the animator's alpha covers only this draw and is switched off
    // afterwards.
    SetBlendMode(kBlendAlpha, effectAnim.alpha);
    if (effect.rotated == 1) {
        // Rotated images are drawn at scale 1.0 about this centre, so drawWidth and drawHeight
        // only place the centre, truncated after the view is subtracted.
        const auto centreX = static_cast<int>(effect.drawWidth / 2 + effect.drawLeft - camera.viewX);
        const auto centreY = static_cast<int>(effect.drawHeight / 2 + effect.drawTop - camera.viewY);
        DrawImageRotated(centreX, centreY, 1.0, effect.angle, image, 1, 0);
    } else {
        const auto left = static_cast<int>(effect.drawLeft - camera.viewX);
        const auto top = static_cast<int>(effect.drawTop - camera.viewY);
        DrawImageStretched(left, top, left + effect.drawWidth, top + effect.drawHeight, image, 1);
    }
    SetBlendMode(kBlendNone, 0);
}

void DrawEffectGroup(EffectGroup& group, const SpriteSheet (&effectSheets)[kEffectSheetCount],
                     const Camera& camera) {
    // Kinds and instances are drawn in index order, so later ones are drawn after earlier ones.
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        for (int i = 0; i < kEffectInstanceCount; ++i) {
            DrawEffect(group.circles[kind][i], group.effects[kind][i], group.effectAnims[kind][i],
                       group.castAnims[kind][i], effectSheets, camera);
        }
    }
}
