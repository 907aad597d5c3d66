// What each of the thirty gimmick numbers is at the start of a game: whether it
// can be examined or read, whether it blocks walkers, and which instances start
// hidden until the story shows them. InitGimmick takes its start values from
// here, and tools/check_content walks the castle with the same table.
#pragma once

constexpr int kGimmickNumbers = 30;
constexpr int kGimmickInstances = 30;

enum GimmickNumber : int {
    kGimmickCask = 0,
    kGimmickGreenSeal = 1,
    kGimmickFirstSeal = 2,  // seals 2..7
    kGimmickLastSeal = 7,
    kGimmickCandles = 8,
    kGimmickHook = 9,
    kGimmickStormTome = 10,
    kGimmickStandCandle = 11,
    kGimmickButtons = 12,
    kGimmickDragons = 13,
    kGimmickFirePlates = 14,
    kGimmickBarrier = 15,
    kGimmickDiary = 16,
    kGimmickFurniture = 17,
    kGimmickDarkTome = 18,
    kGimmickBottle = 19,
    kGimmickCandleStand = 20,
    kGimmickFlowers = 21,
    kGimmickReward = 22,
    kGimmickBrokenWindow = 23,
    kGimmickIceTome = 24,
    kGimmickLock = 25,
    kGimmickStaff = 26,
    kGimmickBook = 27,
    kGimmickPrincessWindow = 28,
    kGimmickNoticeBoard = 29,
};

struct GimmickKind {
    const char* name;  // what the object is, for messages
    int examinable;    // Space or Enter in front of it starts its script section
    int readable;      // Space or Enter in front of it opens a book
    int solid;         // blocks walkers while present
    int hiddenIndex;   // the instance that starts hidden for good (shown 2); -1 none,
                       // kGimmickInstances when every instance does
};

extern const GimmickKind kGimmickKinds[kGimmickNumbers];

// 1 when instance index of number starts hidden, to be shown only by the story.
int GimmickStartsHidden(int number, int index);
