/*
 * Builds the start state of the room objects. LoadGimmickPictures loads the picture sheets once,
 * and PrepareGimmickPictures asks the kit to decode them. InitGimmick resets one instance to a
 * solid 32 x 32 box and copies its kind's flags from kGimmickKinds. It also hides the instance if
 * the table says so and hands the candles, buttons and dragons their sheet cells. ResetGimmicks
 * applies InitGimmick to all instances and zeroes each number's state and animator.
 */
#include "gimmicks/gimmick_init.h"

#include "platform/kit.h"

namespace {

constexpr char kCandleSheet[] = "data/graph/candle1.png";
constexpr char kButtonSheet[] = "data/graph/button.bmp";
constexpr char kButton2Sheet[] = "data/graph/button2.bmp";
constexpr char kDragonSheets[2][24] = {"data/graph/dragon1.bmp", "data/graph/dragon2.bmp"};
constexpr int kCellSize = 16;

void LoadTwoCells(const char* path, int (&cells)[kGimmickCellCount]) {
    LoadImageCells(path, kGimmickCellCount, kGimmickCellCount, 1, kCellSize, kCellSize, cells);
}

void LoadButtonCells(const char* path, int (&cells)[kButtonCellCount]) {
    LoadImageCells(path, kButtonCellCount, kButtonCellCount, 1, kCellSize, kCellSize, cells);
}

void UseCells(Gimmick& gimmick, const int (&cells)[kGimmickCellCount]) {
    // Only images 0 and 1 are set; image 2 stays 0, so imageIndex 2 shows nothing for these
    // objects.
    gimmick.images[0] = cells[0];
    gimmick.images[1] = cells[1];
}

void UseButtonCells(Gimmick& gimmick, const int (&cells)[kButtonCellCount]) {
    for (int i = 0; i < kButtonCellCount; ++i) gimmick.images[i] = cells[i];
}

// The blue buttons are instances 0, 1 and 3; the others are red.
bool SpringsBack(int index) { return index == 0 || index == 1 || index == 3; }

}  // namespace

void LoadGimmickPictures(GimmickPictures& pictures) {
    LoadTwoCells(kCandleSheet, pictures.candle);
    // Order matters: the candle sheet is loaded before this key, the buttons and dragons after it,
    // and white is restored for any later loads.
    SetColorKey(0, 117, 117);
    LoadButtonCells(kButtonSheet, pictures.button);
    LoadButtonCells(kButton2Sheet, pictures.button2);
    for (int d = 0; d < 2; ++d) LoadTwoCells(kDragonSheets[d], pictures.dragon[d]);
    SetColorKey(255, 255, 255);
}

void PrepareGimmickPictures(const GimmickPictures& pictures) {
    // The cells of one sheet share its picture: preparing the first prepares both.
    const int firstCells[] = {pictures.candle[0], pictures.button[0], pictures.button2[0], pictures.dragon[0][0],
                              pictures.dragon[1][0]};
    for (int cell : firstCells) {
        // The test cell > 0 skips both a missing sheet's -1 and an unset 0.
        if (cell > 0) PrepareImage(cell);
    }
}

void InitGimmick(int number, Gimmick& gimmick, int index, const GimmickPictures& pictures) {
    // Value-initialisation zeroes every field, so nothing carries over from a previous game: not
    // placed, absent, image 0, talk and book idle.
    gimmick = Gimmick{};
    gimmick.width = kGimmickBoxSize;
    gimmick.height = kGimmickBoxSize;
    gimmick.touchWidth = kGimmickTouchSize;
    gimmick.touchHeight = kGimmickTouchSize;
    gimmick.number = number;
    gimmick.index = index;
    // Solid is set before the range check, so an out-of-range number still yields a solid box that
    // cannot be examined or read and has no pictures.
    gimmick.solid = 1;
    if (number < 0 || number >= kGimmickNumbers) return;
    const GimmickKind& kind = kGimmickKinds[number];
    gimmick.examinable = kind.examinable;
    gimmick.readable = kind.readable;
    gimmick.solid = kind.solid;
    // Shown 2 keeps the instance absent through PlaceGimmicks and FollowShown until shown is
    // changed.
    if (GimmickStartsHidden(number, index)) gimmick.shown = kHiddenForGood;
    switch (number) {
        case kGimmickCandles:
            UseCells(gimmick, pictures.candle);
            break;
        case kGimmickStandCandle:
            UseCells(gimmick, pictures.candle);
            // The stand candle starts on its second cell.
            gimmick.imageIndex = 1;
            break;
        case kGimmickButtons:
            // Instances 0, 1 and 3 take button2; every other instance takes button.
            UseButtonCells(gimmick, SpringsBack(index) ? pictures.button2 : pictures.button);
            break;
        case kGimmickDragons:
            // Only instances 0 and 1 get a dragon sheet. Later ones keep image 0 unless the room's
            // draw layer gives them a picture.
            if (index < 2) UseCells(gimmick, pictures.dragon[index]);
            break;
        default:
            break;
    }
}

void ResetGimmicks(GimmickTable& gimmicks, GimmickStateTable& states, GimmickAnimTable& anims,
                   const GimmickPictures& pictures) {
    for (int number = 0; number < kGimmickNumbers; ++number) {
        for (int index = 0; index < kGimmickInstances; ++index) {
            InitGimmick(number, gimmicks[number][index], index, pictures);
        }
        states[number] = GimmickState{};
        // The number is set again after the zeroing, since each state holds its own index.
        states[number].number = number;
        ClearAnimator(anims[number]);
    }
}
