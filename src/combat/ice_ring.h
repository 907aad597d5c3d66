// The ring of seven ice blocks that the player's ice skill and the enemies' ice
// attack raise alike: one block in the middle, six round it, each block raising
// the next twenty frames into its life. Only whose sounds play and whom the
// blocks hurt differ.
#pragma once

#include "audio/sound_request.h"
#include "combat/animator.h"
#include "combat/effect.h"

constexpr int kIceRingBlocks = 7;
constexpr int kSoundIceBlock = 5;

// The blocks' animations, and the cast circle that comes before them.
void StartIceRing(Effect* blocks, Animator* anims, CastCircle& circle, Animator& castAnim);

// Block 0 in the middle at (x, y), risen; the six others round it at the
// radius, starting straight up, waiting to be raised.
void PlaceIceRing(Effect* blocks, int x, int y, double radius);

// The frame at which a block raises the next.
int IceRaiseFrame(const Effect* blocks, const Animator* anims);

// One frame of a risen ring: each running block advances, raises the next with
// the ice sound, and hurts through hit(block) in its hurting cells.
template <typename Hit>
void StepIceRing(Effect* blocks, Animator* anims, SoundRequest (&sounds)[kSoundEffectCount], Hit hit) {
    const int raiseAt = IceRaiseFrame(blocks, anims);
    for (int k = 0; k < kIceRingBlocks; ++k) {
        if (blocks[k].remaining > 0) {
            AdvanceAnimator(anims[k]);
            blocks[k].remaining -= 1;
        }
        if (k < kIceRingBlocks - 1 && blocks[k].remaining == raiseAt) {
            RequestSoundOnce(sounds, kSoundIceBlock);
            blocks[k + 1].remaining = blocks[k + 1].total;
        }
        if (anims[k].cell >= 5 && anims[k].cell <= 20) hit(blocks[k]);
    }
}
