#include "story/book_reader.h"

#include "platform/kit.h"
#include "screen/interface_images.h"
#include "story/story_views.h"

#include <cstring>

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kBookRowChars = 20;
constexpr int kDimAlpha = 170;
constexpr int kHintBottom = 440;  // the hint line sits one row height above it
// The picture is stretched into this box behind the page: the ten rows (from
// (120, 105), 400 wide, 27 apart) with a margin, so every row lies on the
// parchment or the diary's page and none runs off it onto black.
constexpr int kPictureLeft = 100;
constexpr int kPictureTop = 80;
constexpr int kPictureRight = 540;
constexpr int kPictureBottom = 400;

// "戻る(←)　　閉じる(Tab)　　進む(Space)"
constexpr char kKeyHint[] =
    "\x96\xDF\x82\xE9(\x81\xA9)\x81\x40\x81\x40\x95\xC2\x82\xB6\x82\xE9(Tab)\x81\x40\x81\x40\x90\x69\x82\xDE(Space)";

}  // namespace

void DrawBook(const int* interfaceImages, const FontSlot* fonts, const ScriptRunner& runner) {
    if (runner.active != 1) return;
    const KitColor white = MakeColor(255, 255, 255);
    const FontSlot& rows = fonts[kStoryTextFont];
    const int left = (kScreenWidth - kBookRowChars * rows.size) / 2;
    const int top = (kScreenHeight - kPageRows * rows.pitch) / 2;
    DrawImage(0, 0, interfaceImages[kScreenImage], 0);
    if (runner.bookPicture >= 0 && runner.bookPicture < kInterfaceImageCount) {
        DrawImageStretched(kPictureLeft, kPictureTop, kPictureRight, kPictureBottom,
                           interfaceImages[runner.bookPicture], 1);
    }
    SetBlendMode(kBlendAlpha, kDimAlpha);
    DrawRect(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), 1);
    SetBlendMode(kBlendNone, 0);
    for (int i = 0; i < kPageRows; ++i) {
        DrawText(left, top + i * rows.pitch, runner.page[i], white, rows.handle, 0);
    }
    if (runner.showHint == 1) {
        const FontSlot& hint = fonts[kBookHintFont];
        const int width = MeasureText(kKeyHint, static_cast<int>(std::strlen(kKeyHint)), hint.handle);
        DrawText((kScreenWidth - width) / 2, kHintBottom - rows.size, kKeyHint, white, hint.handle, 0);
    }
}
