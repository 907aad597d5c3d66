#include "screen/darkness.h"

#include "platform/kit.h"

int DarknessTarget = 0;
int DarknessFrames = 0;
int DarknessChanging = 0;

void RequestDarkness(int target, int frames) {
    if (DarknessChanging == 1 || target == DarknessTarget) {
        return;
    }
    DarknessTarget = target;
    // The per-frame step divides by the frame count: a change asked for over no
    // frames happens in one.
    DarknessFrames = frames < 1 ? 1 : frames;
    DarknessChanging = 1;
}

void AdvanceDarkness(DarknessOverlay& darkness) {
    if (DarknessChanging != 1) {
        return;
    }
    if (darkness.framesLeft < 1) {
        const int frames = DarknessFrames < 1 ? 1 : DarknessFrames;
        darkness.framesLeft = frames;
        darkness.step = (DarknessTarget - darkness.alpha) / frames;
    }
    if (darkness.framesLeft > 0) {
        darkness.alpha += darkness.step;
        darkness.framesLeft -= 1;
    }
    // The last frame snaps to the target, whatever the division left over.
    if (darkness.framesLeft == 0) {
        darkness.alpha = DarknessTarget;
        DarknessChanging = 0;
    }
}

void StepDarknessVeil(DarknessOverlay& darkness, int screenImage) {
    AdvanceDarkness(darkness);
    SetBlendMode(kBlendAlpha, darkness.alpha);
    DrawImage(0, 0, screenImage, 0);
    SetBlendMode(kBlendNone, 0);
}
