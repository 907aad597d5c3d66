#include "story/book_reader.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "story/script_bytes.h"

#include <cstring>

namespace {

int CloseBook(ScriptRunner& runner) {
    ClearPage(runner);
    runner.clearAfterClick = 0;
    runner.waiting = 0;
    runner.endAfterClick = 0;
    runner.active = 0;
    runner.showHint = 0;
    return 1;
}

// The next row; false when that fills the page and the reader now waits.
bool NextBookRow(ScriptRunner& runner) {
    ++runner.row;
    runner.rowFill = 0;
    if (runner.row >= runner.rowsPerPage || runner.row >= kPageRows) {
        runner.clearAfterClick = 1;
        runner.waiting = 1;
        return false;
    }
    return true;
}

// Types until the page stops. Returns 1 when the book closes at once: its text
// ran out on an empty page.
int TypeBookPage(ScriptRunner& runner) {
    for (;;) {
        if (runner.line < 0 || runner.line >= ReadableLines(runner.lineCount)) {
            // The text ran out without @e: the page on screen is the last one.
            if (runner.row == 0 && runner.rowFill == 0) return CloseBook(runner);
            runner.endAfterClick = 1;
            runner.waiting = 1;
            return 0;
        }
        if (runner.row < 0 || runner.row >= runner.rowsPerPage || runner.row >= kPageRows) {
            runner.clearAfterClick = 1;
            runner.waiting = 1;
            return 0;
        }
        const char* text = ScriptLine(runner.line);
        const unsigned char c = ByteAt(text, runner.column);
        if (c == '@') {
            const unsigned char letter = ByteAt(text, runner.column + 1);
            runner.column += letter == 0 ? 1 : 2;
            switch (letter) {
            case 'r':
                if (!NextBookRow(runner)) return 0;
                break;
            case 'h':
                runner.showHint = 1;
                break;
            case 'l':
                runner.waiting = 1;
                return 0;
            case 'p':
                runner.clearAfterClick = 1;
                runner.waiting = 1;
                return 0;
            case 'e':
                runner.endAfterClick = 1;
                runner.waiting = 1;
                return 0;
            default:
                break;
            }
            continue;
        }
        if (c == '*' || c == 0) {
            ++runner.line;
            runner.column = 0;
            continue;
        }
        const int length = CharacterLength(text, runner.column);
        if (length == 0) {  // a lead byte with no second byte: dropped
            ++runner.column;
            continue;
        }
        if (runner.rowFill + length > kRowBytes - 1) {
            if (!NextBookRow(runner)) return 0;
            continue;
        }
        std::memcpy(runner.page[runner.row] + runner.rowFill, text + runner.column,
                    static_cast<std::size_t>(length));
        runner.column += length;
        runner.rowFill += length;
        if (runner.rowFill >= 2 * runner.rowWidth && !NextBookRow(runner)) return 0;
    }
}

// The nearest line at or above from that begins with "*", or -1.
int LabelLineAtOrAbove(int from) {
    for (int i = from; i >= 0; --i) {
        if (ScriptLine(i)[0] == '*') return i;
    }
    return -1;
}

// Back to the start of the page shown before this one: the page this one starts
// from, or the first page again when this is the first.
void PageBack(ScriptRunner& runner, const char* firstLabel) {
    const int lines = ReadableLines(runner.lineCount);
    const int from = (runner.line > lines ? lines : runner.line) - 1;
    const int current = LabelLineAtOrAbove(from);
    int target = -1;
    if (current >= 0) {
        ReadToken(1, runner.labelName, current);
        if (EqualsIgnoringCase(runner.labelName, firstLabel)) {
            target = current + 1;
        } else {
            const int previous = LabelLineAtOrAbove(current - 1);
            if (previous >= 0) target = previous + 1;
        }
    }
    if (target >= 0) {
        runner.line = target;
        runner.column = 0;
    } else {
        // No page mark above: the book starts over from its first page.
        FindLabel(runner, firstLabel);
    }
    ClearPage(runner);
    runner.clearAfterClick = 0;
    runner.endAfterClick = 0;
    runner.waiting = 0;
}

}  // namespace

int BookStep(ScriptRunner& runner, const char* firstLabel) {
    runner.active = 1;
    if (runner.waiting != 1) return TypeBookPage(runner);
    if (KeyPressed(kKeySpace) || KeyPressed(kKeyEnter)) {
        if (runner.clearAfterClick == 1) {
            ClearPage(runner);
            runner.clearAfterClick = 0;
            runner.waiting = 0;
            return 0;
        }
        if (runner.endAfterClick == 1) return CloseBook(runner);
        runner.waiting = 0;
        return 0;
    }
    if (KeyPressed(kKeyLeft)) {
        PageBack(runner, firstLabel != nullptr ? firstLabel : "");
        return 0;
    }
    if (KeyPressed(kKeyTab) || KeyPressed(kKeyEscape)) return CloseBook(runner);
    return 0;
}
