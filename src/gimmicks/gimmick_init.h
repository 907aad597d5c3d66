// The start of every room object: its pictures, loaded once, and the start
// values a new game gives each instance and each number.
#pragma once

#include "gimmicks/gimmick.h"

// The objects that bring pictures of their own (two cells of 16 x 16 each):
// the candles, the floor buttons and the two dragon statues. Every other object
// takes its picture from the room it stands in.
constexpr int kGimmickCellCount = 2;
// The buttons have a third cell: half pressed, when something stands only partly
// on one, so that a player sees it is not down yet.
constexpr int kButtonCellCount = 3;
struct GimmickPictures {
    int candle[kGimmickCellCount];
    int button[kButtonCellCount];   // the red button, which stays down: up, pressed, half pressed
    int button2[kButtonCellCount];  // the blue button, which springs back
    int dragon[2][kGimmickCellCount];
};

// Start-up only: loads the sheets (the buttons and dragons under their teal
// colour key, which is set back to white afterwards). A missing sheet leaves
// its handles at -1: the object then draws nothing.
void LoadGimmickPictures(GimmickPictures& pictures);
// Asks the kit to decode the sheets ahead of their first draw.
void PrepareGimmickPictures(const GimmickPictures& pictures);

// The start values of instance index of number.
void InitGimmick(int number, Gimmick& gimmick, int index, const GimmickPictures& pictures);

// A new game's objects: InitGimmick for all 900 instances, every state zeroed
// with its own number, every animator cleared.
void ResetGimmicks(GimmickTable& gimmicks, GimmickStateTable& states, GimmickAnimTable& anims,
                   const GimmickPictures& pictures);
