/*
 * Draws the story's message window: a translucent black box with a white frame. It holds either
 * the current page (face, speaker line and rows) or, while a choice is open, the player's face and
 * the centred options with the cursor's option highlighted. The layout is worked out each frame
 * from the fonts' size and pitch, so a changed font moves the text with it.
 */
#include "story/story_views.h"

#include "platform/kit.h"
#include "platform/shift_jis.h"

#include <cstring>

namespace {

constexpr int kWindowLeft = 70;
constexpr int kWindowTop = 310;
constexpr int kWindowRight = 570;
constexpr int kWindowBottom = 470;
constexpr int kWindowHeight = kWindowBottom - kWindowTop;  // 160
constexpr int kWindowAlpha = 200;
constexpr int kTextBlockHeight = 150;  // the speaker line and the rows are centred in it
constexpr int kFaceX = 90;
constexpr int kFaceY = 343;
constexpr int kTextLeft = 184;
constexpr int kSpeakerGap = 10;    // between the speaker line and the first row
constexpr int kOptionSpan = 346;  // options are centred on x = 184 + 346 / 2
constexpr int kHighlightAlpha = 50;

constexpr char kSpeakerMark[] = "\x81\x9f";  // "◆"

// A face index out of range gives image 0, the value the none slot holds.
int FaceImage(const ScriptRunner& runner, int face) {
    if (face < 0 || face >= kFaceCount) return 0;
    return runner.faceImages[face];
}

void DrawChoices(const ScriptRunner& runner, const Player& player, const FontSlot* fonts) {
    const KitColor white = MakeColor(255, 255, 255);
    const FontSlot& font = fonts[kStoryTextFont];
    DrawImage(kFaceX, kFaceY, FaceImage(runner, player.character), 1);
    // Capped at kChoiceCapacity, so choiceText is never read past its rows.
    const int count = runner.choiceCount < kChoiceCapacity ? runner.choiceCount : kChoiceCapacity;
    // Options are centred in the 160-pixel window: 3 options at pitch 20 start at (160 - 60) / 2 +
    // 310 = 360.
    const int top = (kWindowHeight - count * font.pitch) / 2 + kWindowTop;
    // The highlight goes down before the text so the text lies over it; a cursor out of range
    // draws none.
    if (runner.choiceCursor >= 0 && runner.choiceCursor < count) {
        const char* text = runner.choiceText[runner.choiceCursor];
        const int width = MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
        const int x = (kOptionSpan - width) / 2 + kTextLeft;
        const int y = top + runner.choiceCursor * font.pitch;
        SetBlendMode(kBlendAlpha, kHighlightAlpha);
        DrawRect(x, y, x + width, y + font.size, white, 1);
        SetBlendMode(kBlendNone, 0);
    }
    for (int i = 0; i < count; ++i) {
        const char* text = runner.choiceText[i];
        const int width = MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
        DrawText((kOptionSpan - width) / 2 + kTextLeft, top + i * font.pitch, text, white, font.handle, 0);
    }
}

void DrawPage(const ScriptRunner& runner, const FontSlot* fonts) {
    const KitColor white = MakeColor(255, 255, 255);
    const FontSlot& rows = fonts[kStoryTextFont];
    const FontSlot& speaker = fonts[kSpeakerFont];
    // The speaker line and rows are centred in the 150-pixel block: 3 rows at pitch 24 under a
    // 20-pixel speaker font start at (150 - 72 - 20) / 2 + 310 = 339.
    const int textTop = (kTextBlockHeight - runner.rowsPerPage * rows.pitch - speaker.size) / 2 + kWindowTop;
    const int rowTop = textTop + speaker.size + kSpeakerGap;
    if (runner.face != kFaceNone) DrawImage(kFaceX, kFaceY, FaceImage(runner, runner.face), 1);
    if (!IsNoSpeaker(runner.speakerName)) {
        char line[kSpeakerLineBytes];
        BuildSpeakerLine(runner.speakerName, line);
        DrawText(kTextLeft, textTop, line, white, speaker.handle, 0);
    }
    const int rowCount = runner.rowsPerPage < kPageRows ? runner.rowsPerPage : kPageRows;
    for (int i = 0; i < rowCount; ++i) {
        DrawText(kTextLeft, rowTop + i * rows.pitch, runner.page[i], white, rows.handle, 0);
    }
}

}  // namespace

// After the mark's 2 bytes, the name is copied a whole character at a time. A Shift JIS lead byte
// followed by a non-null byte counts 2, any other byte counts 1. Copying stops before any
// character that would leave no room for the terminator, which the memset has already written.
void BuildSpeakerLine(const char* name, char (&line)[kSpeakerLineBytes]) {
    std::memset(line, 0, sizeof line);
    std::memcpy(line, kSpeakerMark, 2);
    int at = 2;
    for (int i = 0; name[i] != '\0';) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const int length = IsShiftJisLeadByte(c) && name[i + 1] != '\0' ? 2 : 1;
        if (at + length > kSpeakerLineBytes - 1) break;  // never split a character
        std::memcpy(line + at, name + i, static_cast<std::size_t>(length));
        at += length;
        i += length;
    }
}

void DrawMessageWindow(const ScriptRunner& runner, const Player& player, const FontSlot* fonts) {
    if (runner.active != 1) return;
    // The fill is blended and the outline opaque, so the blend mode is reset between the two.
    SetBlendMode(kBlendAlpha, kWindowAlpha);
    DrawRect(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, MakeColor(0, 0, 0), 1);
    SetBlendMode(kBlendNone, 0);
    DrawRect(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, MakeColor(255, 255, 255), 0);
    if (runner.choosing == 1) {
        DrawChoices(runner, player, fonts);
    } else {
        DrawPage(runner, fonts);
    }
}
