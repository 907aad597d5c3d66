/*
 * Draws the bar image twice, at the top and at kLetterboxBottomY, only while FadeMode is 1.
 */
#include "screen/letterbox.h"

#include "frame/mode_flags.h"
#include "platform/kit.h"

namespace {
constexpr int kFadeModeLetterbox = 1;
}

void DrawLetterbox(int letterboxImage) {
    if (FadeMode != kFadeModeLetterbox) {
        return;
    }
    DrawImage(0, 0, letterboxImage, 0);
    DrawImage(0, kLetterboxBottomY, letterboxImage, 0);
}
