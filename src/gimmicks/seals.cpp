#include "gimmicks/seals.h"

#include "combat/effect.h"
#include "combat/player.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_examine.h"
#include "gimmicks/puzzle_steps.h"
#include "maps/camera.h"
#include "platform/key_codes.h"

namespace {

constexpr int kSealSquare = 120;
constexpr int kBurnSheet = 38;   // "data/graph/rosefire.png"
constexpr int kBurnSizeClass = 24;  // 240 x 240
constexpr int kBurnX = 288;      // the middle of the green seal's arch
constexpr int kBurnY = 288;
constexpr int kPanStep = 8;

// The break sequence's stages, as ActivateSeal sets their counts.
constexpr int kFreezeFrames = 70;
constexpr int kLetterboxFrames = 30;
constexpr int kWaitFrames = 70;
constexpr int kFadeFrames = 60;

// The green seal's burn, in its state's result: 1 the flame touched it, 2 burning.
constexpr int kBurnTouched = 1;
constexpr int kBurnRunning = 2;

int PlaySealAnimation(Animator& animator) { return StartAnimator(animator, 0, 9, 0, 0, 0, 0.2f); }

// Once an animation on the seal is half played (the break's circle flies apart,
// the green seal's fire is at its height), the seal's own picture is gone; the
// instances stay present and solid until the sequence hides them.
void ClearPicturesAtHalfway(const Animator& animator, Gimmick (&instances)[kGimmickInstances]) {
    if (animator.remaining > animator.total / 2) return;
    for (Gimmick& instance : instances) instance.images[0] = 0;
}

}  // namespace

const SealSpot kSealSpots[kGimmickLastSeal + 1] = {
    {0, 0},      // not a seal
    {288, 320},  // 1 green: the floor before the entrance hall's arch
    {0, 480},    // 2: the great hall's left door
    {512, 80},   // 3: the chess room's door to the library
    {96, 80},    // 4: the library's door to the suite
    {672, 288},  // 5: the suite's door to Gaugau's room
    {640, 256},  // 6: Gaugau's gate to the garden
    {544, 64},   // 7: the great hall's door to the princess's room
};

int SealTarget(Animator& animator, int seal, int side) {
    if (seal < kGimmickGreenSeal || seal > kGimmickLastSeal) return 0;
    const SealSpot& spot = kSealSpots[seal];
    animator.anchorX = spot.x;
    animator.anchorY = spot.y;
    animator.width = kSealSquare;
    animator.height = kSealSquare;
    animator.x = CentredOnBox(kSealSquare, spot.x);
    animator.y = CentredOnBox(kSealSquare, spot.y);
    return side == kSealSideTouch ? seal - 1 : seal + 6;
}

void TouchSeal(Animator& animator, Player& player, const Gimmick& instance) {
    if (MenuOpen == 1 || PlayerCasting == 1 || instance.present != 1) return;
    if (!KeyPressed(kKeySpace) && !KeyPressed(kKeyEnter)) return;
    if (PlayerFacesGimmick(player, instance.x, instance.y) == 0 || instance.talkState != kTalkIdle) return;
    animator.sheet = SealTarget(animator, instance.number, kSealSideTouch);
    const int length = PlaySealAnimation(animator);
    animator.total = length;
    animator.remaining = length;
    PlayPuzzleSound(player, kSoundSeal);
}

void ActivateSeal(GimmickState& state) {
    if (state.flag != 0 || state.done == 1) return;
    state.flag = 1;
    state.freezeFrames = kFreezeFrames;
    state.letterboxFrames = kLetterboxFrames;
    state.panPending = 1;
    state.breakPending = 1;
    state.waitFrames = kWaitFrames;
    state.fadeFrames = kFadeFrames;
    state.refocusPending = 1;
    state.finishPending = 1;
}

void StepSealBreak(Gimmick (&instances)[kGimmickInstances], Animator& animator, GimmickState& state,
                   Player& player) {
    if (MenuOpen == 1 || PlayerCasting == 1 || state.flag != 1) return;
    // One stage per update, each after the one before has run out.
    if (state.freezeFrames > 0) {
        EventRunning = 1;
        state.freezeFrames -= 1;
    } else if (state.letterboxFrames > 0) {
        FadeMode = 1;
        animator.sheet = SealTarget(animator, instances[0].number, kSealSideBreak);
        state.letterboxFrames -= 1;
    } else if (state.panPending > 0) {
        state.panPending -= PanFocus(GameCamera, kPanStep, animator.anchorX, animator.anchorY);
    } else if (state.breakPending > 0) {
        const int length = PlaySealAnimation(animator);
        animator.total = length;
        animator.remaining = length;
        state.waitFrames += length;
        PlayPuzzleSound(player, kSoundBreak);
        state.breakPending -= 1;
    } else if (state.waitFrames > 0) {
        ClearPicturesAtHalfway(animator, instances);
        state.waitFrames -= 1;
    } else if (state.fadeFrames > 0) {
        FadeMode = 2;
        state.fadeFrames -= 1;
    } else if (state.refocusPending > 0) {
        GameCamera.focusX = player.x;
        GameCamera.focusY = player.y;
        state.refocusPending -= 1;
    } else if (state.finishPending > 0) {
        FadeMode = 0;
        for (Gimmick& instance : instances) HideGimmick(instance);
        state.finishPending -= 1;
        state.flag = 0;
        state.done = 1;
        EventRunning = 0;
    }
}

void BurnGreenSeal(Animator& animator, const EffectGroup& effects, GimmickState& state,
                   Gimmick (&instances)[kGimmickInstances], Player& player) {
    const Effect& flame = effects.effects[kEffectFlame][0];
    if (MenuOpen != 1 && state.result == 0) {
        for (const Gimmick& instance : instances) {
            if (instance.present == 1 && HitByEffect(instance, effects, kEffectFlame)) {
                state.result = kBurnTouched;
                break;
            }
        }
    }
    if (MenuOpen == 1) return;
    if (state.result == kBurnTouched && flame.remaining < 1) {
        animator.sheet = kBurnSheet;
        SetAnimatorSize(animator, kBurnSizeClass);
        animator.x = kBurnX + (32 - animator.width) / 2;
        animator.y = kBurnY + (32 - animator.height) / 2;
        animator.anchorX = kBurnX;
        animator.anchorY = kBurnY;
        const int length = StartAnimator(animator, 0, 7, 0, 0, 0, 0.2f);
        animator.total = length;
        animator.remaining = length;
        PlayPuzzleSound(player, kSoundCandle);
        state.result = kBurnRunning;
    }
    if (state.result == kBurnRunning) {
        ClearPicturesAtHalfway(animator, instances);
        if (animator.remaining < 1) {
            state.result = 0;
            ActivateSeal(state);
        }
    }
}
