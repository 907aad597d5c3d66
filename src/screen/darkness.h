// The darkness veil: a translucent layer over the world whose opacity moves to
// a requested value over a requested number of frames.
#pragma once

struct DarknessOverlay {
    int framesLeft;  // frames of the current change still to run
    int alpha;       // opacity 0..255, 0 invisible
    int step;        // alpha added per frame during the current change
};

// The change asked for last; they outlive a reset, so a change in progress goes on.
extern int DarknessTarget;
extern int DarknessFrames;    // at least 1
extern int DarknessChanging;  // 1 while a change runs

// Ignored while a change runs or when the target is the current one.
void RequestDarkness(int target, int frames);

// Moves the veil one frame toward the target.
void AdvanceDarkness(DarknessOverlay& darkness);

// The drawing step: advances the veil and draws it, also at alpha 0.
void StepDarknessVeil(DarknessOverlay& darkness, int screenImage);
