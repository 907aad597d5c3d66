// See script_run_check.h.
#include "script_run_check.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/shift_jis.h"
#include "story/book_reader.h"
#include "story/script_runner.h"
#include "story/script_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A script that never ends, such as one jumping back to its own label, stops after this many steps
// and counts as holding.
constexpr int kMaxSteps = 1500;
// Bit n of a key byte presses the key at index n; e.g. 0x05 holds Space and Left Shift.
constexpr int kKeyBits[8] = {kKeySpace, kKeyEnter, kKeyLeftShift, kKeyUp,
                             kKeyDown,  kKeyLeft,  kKeyTab,       kKeyEscape};

char Broken[160];

// Records the first rule that broke, with its line here.
#define Check(holds)                                                          \
    do {                                                                      \
        if (!(holds)) {                                                       \
            std::snprintf(Broken, sizeof Broken, "line %d: %s", __LINE__, #holds); \
            return false;                                                     \
        }                                                                     \
    } while (0)

// True when a zero byte lies in the first size bytes, so string reads stay inside the array.
bool Terminated(const char* text, int size) { return std::memchr(text, 0, static_cast<std::size_t>(size)) != nullptr; }

// A row holds whole characters: no lead byte without its second byte.
bool WholeCharacters(const char* row) {
    for (int at = 0; row[at] != '\0';) {
        if (IsShiftJisLeadByte(static_cast<unsigned char>(row[at]))) {
            // A lead byte just before the terminator fails; any other byte after a lead byte
            // counts as its second byte.
            if (row[at + 1] == '\0') return false;
            at += 2;
        } else {
            at += 1;
        }
    }
    return true;
}

bool PageEmpty(const ScriptRunner& runner) {
    for (const auto& row : runner.page) {
        if (row[0] != '\0') return false;
    }
    return true;
}

// Returns false at the first field out of its range, with Broken naming the rule.
bool RunnerHolds(const ScriptRunner& runner) {
    Check(runner.row >= 0 && runner.row <= runner.rowsPerPage && runner.rowsPerPage <= kPageRows);
    Check(runner.rowFill >= 0 && runner.rowFill <= kRowBytes - 1);
    Check(runner.rowFill <= 2 * runner.rowWidth + 1);
    for (const auto& row : runner.page) {
        Check(Terminated(row, kRowBytes));
        Check(WholeCharacters(row));
    }
    // The smaller of lineCount and the store's capacity bounds the line, so a count past the
    // capacity does not widen its range.
    const int lines = runner.lineCount < kScriptLineCapacity ? runner.lineCount : kScriptLineCapacity;
    Check(runner.line >= 0 && runner.line <= lines);
    Check(runner.column >= 0 && runner.column <= static_cast<int>(std::strlen(ScriptLine(runner.line))));
    Check(runner.choiceCount >= 0 && runner.choiceCount <= kChoiceCapacity);
    if (runner.choosing == 1) {
        Check(runner.choiceCount >= 1 && runner.choiceCursor >= 0 && runner.choiceCursor < runner.choiceCount);
    }
    for (int i = 0; i < runner.choiceCount && i < kChoiceCapacity; ++i) {
        Check(Terminated(runner.choiceText[i], kNameLength) && Terminated(runner.choiceLabel[i], kNameLength));
    }
    Check(Terminated(runner.labelName, kNameLength) && Terminated(runner.speakerName, kNameLength));
    Check(runner.face >= kFaceNone && runner.face <= kFaceCarabosse);
    Check(runner.waiting == 0 || runner.waiting == 1);
    return true;
}

// The label line number n ("*name"), or -1.
int NthLabelLine(int n, int lineCount) {
    for (int i = 0; i < lineCount && i < kScriptLineCapacity; ++i) {
        // n counts down at each label line; e.g. labelPick 1 returns the second line starting with
        // '*'.
        if (ScriptLine(i)[0] == '*' && n-- == 0) return i;
    }
    return -1;
}

bool Run(const ScriptInput& input, const char* scriptPath) {
    // Static, as the runner holds large fixed buffers; InitScriptRunner resets it each run.
    static ScriptRunner runner;
    InitScriptRunner(runner, input.kind);
    runner.autoWait = input.autoWait;
    runner.lineCount = LoadScriptText(scriptPath);
    Check(runner.lineCount >= 0 && runner.lineCount <= kScriptLineCapacity);

    // The label: the name on the picked "*" line, as a caller would pass it.
    char label[kNameLength] = "no such label";
    // A labelPick past the last '*' line leaves the default name, the input's way to ask for a
    // label that is not there.
    const int labelLine = NthLabelLine(input.labelPick, runner.lineCount);
    if (labelLine >= 0) ReadToken(1, label, labelLine);
    FindLabel(runner, label);
    if (!RunnerHolds(runner)) return false;

    int result = 0;
    // Keys and the menu and event flags start cleared, so no earlier run reaches this one.
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    MenuOpen = EventRunning = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        std::memcpy(PrevKeyState, KeyState, sizeof KeyState);
        std::memset(KeyState, 0, sizeof KeyState);
        if (input.keyCount > 0) {
            // Key bytes are used in turn; e.g. with three key bytes, step 4 takes byte 1.
            const std::uint8_t held = input.keys[static_cast<std::size_t>(step) % input.keyCount];
            for (int bit = 0; bit < 8; ++bit) KeyState[kKeyBits[bit]] = (held >> bit) & 1;
        }
        // The book reader gets the label each step; the other runners get the result variable only
        // when bit 2 asked.
        const int ended = input.kind == kRunnerBook ? BookStep(runner, label)
                                                    : StepScript(runner, input.withResult ? &result : nullptr);
        Check(ended == 0 || ended == 1);
        if (!RunnerHolds(runner)) return false;
        if (ended == 1) {
            Check(runner.active == 0);
            Check(PageEmpty(runner));
            Check(runner.waiting == 0 && runner.choosing == 0);
            return true;
        }
        Check(runner.active == 1);
    }
    return true;
}

}  // namespace

bool ParseScriptInput(const std::uint8_t* data, std::size_t size, ScriptInput* input) {
    // Fewer than three header bytes, or kind 3, which names no runner, is no input.
    if (size < 3 || (data[0] & 3) == 3) return false;
    input->kind = data[0] & 3;
    input->withResult = (data[0] & 4) != 0;
    // The top five bits pick the label; e.g. 0x2D gives kind 1, a result variable and labelPick 5.
    input->labelPick = data[0] >> 3;
    input->autoWait = data[1];
    input->keyCount = data[2];
    // The key bytes must fit in what is left; the script is everything after them, possibly empty.
    if (size < 3 + input->keyCount) return false;
    input->keys = data + 3;
    input->script = data + 3 + input->keyCount;
    input->scriptSize = size - 3 - input->keyCount;
    return true;
}

const char* RunScriptInput(const ScriptInput& input, const char* scriptPath) {
    Broken[0] = '\0';
    return Run(input, scriptPath) ? nullptr : Broken;
}
