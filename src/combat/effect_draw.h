// The drawing of one effect instance: its cast circle while a cast is shown,
// otherwise the effect itself, centred on its hit box.
#pragma once

#include "combat/effect.h"
#include "combat/sprite_sheet.h"
#include "maps/camera.h"

// Draws at most one image; an idle instance costs two integer tests. Stores the
// cell drawn in the animator, which the next update reads.
void DrawEffect(const CastCircle& circle, Effect& effect, Animator& effectAnim, Animator& castAnim,
                const SpriteSheet (&effectSheets)[kEffectSheetCount], const Camera& camera);

// Every instance of a side's effects, kind-major.
void DrawEffectGroup(EffectGroup& group, const SpriteSheet (&effectSheets)[kEffectSheetCount],
                     const Camera& camera);
