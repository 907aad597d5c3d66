// The whole on-screen life of a free-standing animator (death bubbles, gimmick
// and event effects), one call per drawn frame.
#pragma once

#include "combat/animator.h"
#include "combat/sprite_sheet.h"
#include "maps/camera.h"

// While remaining > 0: draws the current cell of effectSheets[sheet] stretched
// over x, y, width, height (minus the view origin) with the blend mode in force,
// then, unless a menu is open, advances one frame. With a menu open the animator
// stays frozen on its cell.
void DrawAnimatorOnce(Animator& animator, const SpriteSheet (&effectSheets)[kEffectSheetCount],
                      const Camera& camera);
