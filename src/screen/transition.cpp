/*
 * Runs the black transition as a small state machine. AdvanceScreenTransition reads a fade mode,
 * starts or turns the ScreenTransition it is given, and returns what to draw. StepScreenTransition
 * passes it the global FadeMode and draws the screen image with that result. The record must live
 * across frames, because step and direction carry a ramp from one call to the next.
 */
#include "screen/transition.h"

#include "frame/mode_flags.h"
#include "platform/kit.h"

namespace {

constexpr int kFadeModeToBlack = 2;
constexpr int kFadeModeMapChange = 3;
constexpr int kFadeModeBlack = 4;
constexpr float kAlphaPerStep = 25.5f;

}  // namespace

// Alpha rises 25.5 per step toward black and falls from 255 going back: step 4 gives 102 toward
// black and 153 back; step 11 gives 280, clamped to 255, or -25, clamped to 0.
int TransitionRampAlpha(int step, int direction) {
    const float toBlack = static_cast<float>(step) * kAlphaPerStep;
    const float value = direction != kTransitionBack ? toBlack : 255.0f - toBlack;
    int alpha = static_cast<int>(value);
    if (alpha < 0) {
        alpha = 0;
    }
    if (alpha > 255) {
        alpha = 255;
    }
    return alpha;
}

TransitionFrame AdvanceScreenTransition(ScreenTransition& transition, int fadeMode) {
    TransitionFrame frame{false, false, 0};
    // A ramp toward black starts only when no transition is active; one already running, in any
    // direction, carries on unchanged.
    if (fadeMode == kFadeModeToBlack || fadeMode == kFadeModeMapChange) {
        if (transition.active != 1) {
            transition.direction = kTransitionToBlack;
            transition.ramping = 1;
            transition.active = 1;
            transition.step = 0;
        }
    } else if (fadeMode == kFadeModeBlack) {
        if (transition.active != 1) {
            transition.direction = kTransitionBlackAtOnce;
            transition.active = 1;
            transition.step = 0;
        }
    } else {
        if (transition.active == 0) {
            return frame;
        }
        // Leaving black, or a ramp toward black cut short: the ramp back starts
        // at once from full black.
        if (transition.direction != kTransitionBack) {
            transition.direction = kTransitionBack;
            transition.ramping = 1;
            transition.step = 0;
        }
    }
    if (transition.active == 0) {
        return frame;
    }

    frame.drawn = true;
    if (transition.ramping == 1) {
        frame.blended = true;
        frame.alpha = TransitionRampAlpha(transition.step, transition.direction);
    } else {
        frame.alpha = 255;
    }
    // Black at once never steps, so it stays as it is until the mode changes.
    if (transition.direction == kTransitionBlackAtOnce) {
        return frame;
    }
    // After a ramp toward black the step keeps cycling with no visible effect.
    if (transition.step <= kTransitionRampFrames - 2) {
        transition.step += 1;
    } else {
        transition.ramping = 0;
        transition.step = 0;
        if (transition.direction == kTransitionBack) {
            transition.active = 0;
        }
    }
    return frame;
}

void StepScreenTransition(ScreenTransition& transition, int screenImage) {
    const TransitionFrame frame = AdvanceScreenTransition(transition, FadeMode);
    if (!frame.drawn) {
        return;
    }
    if (frame.blended) {
        SetBlendMode(kBlendAlpha, frame.alpha);
    }
    DrawImage(0, 0, screenImage, 0);
    // Reset after every draw so later drawing is not blended.
    SetBlendMode(kBlendNone, 0);
}
