/*
 * Holds each gimmick number's start values, indexed by number, and answers which instances start
 * hidden.
 */
#include "gimmicks/gimmick_table.h"

// Each row reads {name, examinable, readable, solid, hiddenIndex}. Rows must stay in GimmickNumber
// order, as InitGimmick indexes the table by number.
const GimmickKind kGimmickKinds[kGimmickNumbers] = {
    {"cask", 1, 0, 1, -1},
    {"green seal", 1, 0, 1, -1},
    {"seal 2", 1, 0, 1, -1},
    {"seal 3", 1, 0, 1, -1},
    {"seal 4", 1, 0, 1, -1},
    {"seal 5", 1, 0, 1, -1},
    {"seal 6", 1, 0, 1, -1},
    {"seal 7", 1, 0, 1, -1},
    {"candle", 1, 0, 1, 2},  // candle 2 waits for the hook
    {"hook", 1, 0, 1, -1},
    {"storm tome", 1, 0, 1, -1},
    {"candle on its stand", 0, 0, 0, -1},
    {"floor button", 0, 0, 0, -1},
    {"dragon statue", 1, 0, 1, -1},
    {"fire plate", 0, 0, 0, -1},
    {"barrier", 0, 0, 0, -1},
    {"diary", 0, 1, 1, -1},
    {"furniture", 1, 0, 1, -1},
    {"dark tome", 1, 0, 1, -1},
    {"bottle", 1, 0, 1, -1},
    {"candle stand", 1, 0, 1, -1},
    {"flower", 0, 0, 0, -1},
    {"circle of light", 0, 0, 0, kGimmickInstances},
    {"broken window", 0, 0, 0, kGimmickInstances},
    {"ice tome", 1, 0, 1, kGimmickInstances},
    {"lock", 1, 0, 1, -1},
    {"staff", 1, 0, 1, -1},
    {"book", 1, 0, 1, -1},
    {"princess's window", 0, 0, 0, kGimmickInstances},
    {"notice board", 0, 1, 1, -1},
};

int GimmickStartsHidden(int number, int index) {
    if (number < 0 || number >= kGimmickNumbers) return 0;
    const int hidden = kGimmickKinds[number].hiddenIndex;
    // Example: the candle row's hiddenIndex 2 hides only instance 2. kGimmickInstances matches
    // every index, and -1 matches none, since index runs 0..29.
    return hidden == kGimmickInstances || hidden == index ? 1 : 0;
}
