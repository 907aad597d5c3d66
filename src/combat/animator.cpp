#include "combat/animator.h"

// The rates in use (0.1, 0.2) are not exact in single precision; the game's frame
// counts depend on which quotients and products are rounded to single precision
// before truncation, so each step below keeps that rounding explicit.

void ClearAnimator(Animator& animator) {
    animator = Animator{};
    animator.alpha = 255;
}

int StartAnimator(Animator& animator, int loopEnd, int lastCell, int firstCell, int loopStart,
                  int loopCount, float rate) {
    if (animator.remaining >= 1) return animator.total;
    animator.rate = rate;
    animator.loopsDone = 0;
    animator.firstCell = firstCell;
    animator.lastCell = lastCell;
    animator.tick = static_cast<int>(static_cast<float>(firstCell) / rate);
    animator.cell = AnimatorCellNow(animator);
    animator.loopEnd = loopEnd;
    animator.loopStart = loopStart;
    animator.loopCount = loopCount;
    // The first pass is divided without rounding the quotient, so at 0.1 and 0.2
    // (held slightly above their decimal values) a whole quotient comes out one short.
    const int firstPass = static_cast<int>(static_cast<double>(lastCell - firstCell + 1) /
                                           static_cast<double>(rate));
    const float loopFrames = static_cast<float>((loopEnd - loopStart + 1) * loopCount) / rate;
    return static_cast<int>(static_cast<float>(firstPass) + loopFrames);
}

void AdvanceAnimator(Animator& animator) {
    const int nextCell =
        static_cast<int>(static_cast<double>(animator.tick + 1) * static_cast<double>(animator.rate));
    if (animator.cell == animator.loopEnd && nextCell != animator.loopEnd) {
        if (animator.loopsDone < animator.loopCount) {
            animator.loopsDone += 1;
            animator.tick = static_cast<int>(static_cast<float>(animator.loopStart) / animator.rate);
        } else {
            animator.tick += 1;
        }
    } else if (animator.cell == animator.lastCell && nextCell != animator.lastCell) {
        animator.tick = 0;  // wraps to cell 0, not to firstCell
    } else {
        animator.tick += 1;
    }
}

void SetAnimatorSize(Animator& animator, int sizeClass) {
    static constexpr int kSizeOfClass[25] = {
        192, 192, 192, 120, 192, 192, 96, 192, 192, 192,   // 0..9
        96, 96, 240, 96, 120, 96, 144, 48, 192, 96,        // 10..19
        192, 96, 192, 96, 240,                             // 20..24
    };
    if (sizeClass < 0 || sizeClass > 24) return;
    animator.width = kSizeOfClass[sizeClass];
    animator.height = kSizeOfClass[sizeClass];
}

int AnimatorCellNow(const Animator& animator) {
    return static_cast<int>(static_cast<float>(animator.tick) * animator.rate);
}
