// The frame-sequence timer behind every animated effect: it plays a range of
// cells of a sprite sheet at a fractional rate, may repeat an inner section, and
// tells its owner how many frames the whole sequence lasts.
#pragma once

struct Animator {
    int firstCell;
    int lastCell;
    int tick;       // the cell shown is the integer part of tick x rate
    int cell;       // the cell shown at the most recent draw
    float rate;     // cells per frame
    int loopsDone;
    int loopStart;
    int loopEnd;
    int loopCount;  // extra passes over loopStart..loopEnd
    int x;
    int y;
    int width;
    int height;
    int total;      // sequence length, kept by free-standing animators
    int remaining;  // frames left; a free-standing animator runs while this is above 0
    int anchorX;
    int anchorY;
    int sheet;      // index into the effect sheets
    int alpha;
};

// At rest: every field 0 except alpha 255.
void ClearAnimator(Animator& animator);

// Starts the sequence and returns its length in frames: the pass from firstCell to
// lastCell plus loopCount passes over loopStart..loopEnd. A free-standing animator
// that still runs (remaining >= 1) is left alone and its total returned.
int StartAnimator(Animator& animator, int loopEnd, int lastCell, int firstCell, int loopStart,
                  int loopCount, float rate);

// One frame on, after the cell has been drawn.
void AdvanceAnimator(Animator& animator);

// Width and height from a size class 0..24; other classes change nothing.
void SetAnimatorSize(Animator& animator, int sizeClass);

// The cell a draw shows now: tick x rate in single precision, truncated.
int AnimatorCellNow(const Animator& animator);
