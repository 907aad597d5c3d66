/*
 * Draws an end-roll page from a ScriptRunner. The speaker name is the heading, right-aligned so
 * that it ends at x 490, and the rows follow at x 150, one pitch apart, below the heading's pitch
 * plus 125.
 */
#include "story/story_views.h"

#include "platform/kit.h"

#include <cstring>

namespace {

constexpr int kHeadingRight = 490;
constexpr int kHeadingTop = 115;
constexpr int kRowsLeft = 150;
constexpr int kRowsTopGap = 125;  // below the heading's pitch

}  // namespace

void DrawEndRoll(const ScriptRunner& runner, const FontSlot* fonts) {
    if (runner.active != 1) return;
    const KitColor white = MakeColor(255, 255, 255);
    const FontSlot& heading = fonts[kEndRollHeadingFont];
    const FontSlot& rows = fonts[kSpeakerFont];
    if (!IsNoSpeaker(runner.speakerName)) {
        const int width = MeasureText(runner.speakerName, static_cast<int>(std::strlen(runner.speakerName)), heading.handle);
        DrawText(kHeadingRight - width, kHeadingTop, runner.speakerName, white, heading.handle, 0);
    }
    // Capped at kPageRows, so a larger rowsPerPage never reads past the page.
    const int rowCount = runner.rowsPerPage < kPageRows ? runner.rowsPerPage : kPageRows;
    for (int i = 0; i < rowCount; ++i) {
        DrawText(kRowsLeft, heading.pitch + kRowsTopGap + i * rows.pitch, runner.page[i], white, rows.handle, 0);
    }
}
