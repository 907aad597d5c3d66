// The records of the room objects: one Gimmick per instance (30 numbers of 30
// instance slots each) and one GimmickState per number, members of GameState.
#pragma once

#include "combat/animator.h"
#include "gimmicks/gimmick_table.h"

constexpr int kGimmickImageCount = 3;
constexpr int kGimmickBoxSize = 32;
constexpr int kGimmickTouchSize = 34;  // the touch box reaches one pixel past the object

// talkState: how far an examined object's script section has got.
constexpr int kTalkIdle = 0;
constexpr int kTalkExamined = 1;  // examined; its section is being chosen
constexpr int kTalkReady = 2;     // the section is chosen; it starts when nothing else runs
constexpr int kTalkRunning = 3;

// bookState.
constexpr int kBookIdle = 0;
constexpr int kBookOpen = 1;
constexpr int kBookClosed = 2;  // closed in the last update; released in the next

// shown.
constexpr int kNotPlaced = 0;
constexpr int kShown = 1;
constexpr int kHiddenForGood = 2;

struct Gimmick {
    int x;  // top-left corner in world pixels
    int y;
    int width;  // 32 x 32: the box of collision and of every overlap test
    int height;
    int touchX;  // x - 1 and y - 1, refreshed each time the instance is drawn
    int touchY;
    int touchWidth;  // 34 x 34
    int touchHeight;
    int images[kGimmickImageCount];  // image handles; 0 is no image
    int imageIndex;                  // which image is drawn, 0..2
    int number;                      // the gimmick number 0..29
    int index;                       // the instance slot 0..29
    int placedMap;                   // the room it was last placed in
    int examinable;                  // Space or Enter in front of it starts its script section
    int talkState;                   // kTalkIdle .. kTalkRunning
    int readable;                    // Space or Enter in front of it opens a book
    int bookState;                   // kBookIdle .. kBookClosed
    int present;                     // drawn, examinable and, if solid, blocking
    int shown;                       // kNotPlaced, kShown, kHiddenForGood; present follows it
    int solid;                       // blocks walkers while present
};

struct GimmickState {
    int flag;  // a seal: 1 while it breaks; other numbers: a phase or a script's answer
    int done;  // 1 once the number's puzzle is solved
    int pointX;  // a point some numbers use (the dragon fire's origin and target)
    int pointY;
    int number;  // its own index
    // The counters of a seal's break sequence.
    int freezeFrames;
    int letterboxFrames;
    int panPending;
    int breakPending;
    int waitFrames;
    int fadeFrames;
    int refocusPending;
    int finishPending;
    // The result variable of the number's script sections. For the cask it is the
    // service it asks of the frame: kCaskRefillPotion .. kCaskOpenSavePage.
    int result;
};

// The cask's requests, read by HandleGimmickRequest.
constexpr int kCaskNoRequest = 0;
constexpr int kCaskRefillPotion = 1;
constexpr int kCaskRestoreHealth = 2;
constexpr int kCaskOpenSavePage = 3;

using GimmickTable = Gimmick[kGimmickNumbers][kGimmickInstances];
using GimmickStateTable = GimmickState[kGimmickNumbers];
using GimmickAnimTable = Animator[kGimmickNumbers];
