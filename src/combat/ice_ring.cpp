/*
 * Starts, places and times the seven-block ice ring: StartIceRing readies each block's animation
 * and the cast circle, PlaceIceRing sets block 0 running and the rest on the circle, and
 * IceRaiseFrame gives the remaining count at which StepIceRing raises the next block.
 */
#include "combat/ice_ring.h"

#include <cmath>

namespace {

// The order the six outer blocks are placed round the ring, and where it starts.
constexpr int kRingOrder[6] = {2, 6, 3, 5, 1, 4};
constexpr double kSixthTurn = 1.0471975803375244;
constexpr double kRingStart = 4.71238911151886;  // straight up

}  // namespace

void StartIceRing(Effect* blocks, Animator* anims, CastCircle& circle, Animator& castAnim) {
    for (int k = 0; k < kIceRingBlocks; ++k) {
        blocks[k].total = StartAnimator(anims[k], 0, 29, 0, 0, 0, 0.5f);
        anims[k].sheet = 22;
    }
    StartCastCircle(circle, castAnim, 16, 34, 1.0f);
}

void PlaceIceRing(Effect* blocks, int x, int y, double radius) {
    blocks[0].x = x;
    blocks[0].y = y;
    blocks[0].remaining = blocks[0].total;
    for (int j = 0; j < 6; ++j) {
        const double angle = j * kSixthTurn + kRingStart;
        // Slot j = 0 has sin(angle) = -1, so block 2 sits at (x, y - radius).
        blocks[kRingOrder[j]].x = x + radius * std::cos(angle);
        blocks[kRingOrder[j]].y = y + radius * std::sin(angle);
    }
}

int IceRaiseFrame(const Effect* blocks, const Animator* anims) {
    // With a rate of 0.5, 10 / 0.5 = 20, so the next block rises at total - 20.
    return static_cast<int>(static_cast<float>(blocks[0].total - 10 / anims[0].rate));
}
