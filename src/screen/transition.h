// The black screen transition driven by FadeMode: a 12-frame ramp toward black,
// black held while the mode asks for it, and a 12-frame ramp back. While a ramp
// runs the world update of the frame is suspended.
#pragma once

constexpr int kTransitionRampFrames = 12;
constexpr int kTransitionBack = 0;        // back from black
constexpr int kTransitionToBlack = 1;     // toward black, or holding black
constexpr int kTransitionBlackAtOnce = 2; // black without a ramp

struct ScreenTransition {
    int ramping;    // 1 while an alpha ramp runs
    int step;       // ramp step counter, 0..11
    int active;     // 1 while the transition draws anything
    int direction;
};

// What one frame of the transition draws.
struct TransitionFrame {
    bool drawn;
    bool blended;  // drawn with alpha; otherwise opaque
    int alpha;
};

// Sets up and steps the transition for one frame under the given fade mode and
// says what to draw; draws nothing itself.
TransitionFrame AdvanceScreenTransition(ScreenTransition& transition, int fadeMode);

// The alpha of a ramp frame, 0..255.
int TransitionRampAlpha(int step, int direction);

// The frame step: advances under the global FadeMode and draws the screen image.
void StepScreenTransition(ScreenTransition& transition, int screenImage);
