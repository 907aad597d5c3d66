#include "story/script_runner.h"

#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/shift_jis.h"
#include "story/script_bytes.h"

#include <cstring>

namespace {

constexpr int kMessageRowWidth = 20;
constexpr int kMessageRows = 3;
constexpr int kBookRowWidth = 20;
constexpr int kBookRows = 10;
constexpr int kEndRollRowWidth = 30;
constexpr int kEndRollRows = 10;

constexpr char kEndSelect[] = "[endselect]";
constexpr int kEndSelectLength = sizeof kEndSelect - 1;

void SetNoSpeaker(ScriptRunner& runner) { CopyBounded(runner.speakerName, kNameLength, "null"); }

// A press of Space or Enter, or Left Shift held (one wait per frame while held).
bool WaitKeysEndWait() {
    return KeyPressed(kKeySpace) || KeyPressed(kKeyEnter) || KeyState[kKeyLeftShift] == 1;
}

int FaceFromName(const char* name) {
    if (EqualsIgnoringCase(name, "p_male")) return kFaceMale;
    if (EqualsIgnoringCase(name, "p_female")) return kFaceFemale;
    if (EqualsIgnoringCase(name, "carabosse")) return kFaceCarabosse;
    return kFaceNone;
}

void NextLine(ScriptRunner& runner) {
    ++runner.line;
    runner.column = 0;
}

void StartWait(ScriptRunner& runner) {
    runner.waiting = 1;
    if (runner.kind == kRunnerEndRoll) runner.countdown = runner.autoWait;
}

// The run ends at once: the page is cleared, the face and speaker go.
int EndRunNow(ScriptRunner& runner) {
    ClearPage(runner);
    runner.active = 0;
    runner.face = kFaceNone;
    SetNoSpeaker(runner);
    return 1;
}

// True when no row of the page holds text. Not the row and fill: a jump resets
// those and leaves the page showing.
bool PageIsEmpty(const ScriptRunner& runner) {
    for (const auto& row : runner.page) {
        if (row[0] != '\0') return false;
    }
    return true;
}

// A run that reads past its last line without an ending: text on the page stays
// until a click, as if @e stood there; an empty page ends the run at once.
int EndAtTextEnd(ScriptRunner& runner) {
    if (PageIsEmpty(runner)) return EndRunNow(runner);
    runner.endAfterClick = 1;
    StartWait(runner);
    return 0;
}

int StepChoice(ScriptRunner& runner) {
    if (runner.choiceCount < 1) {  // never opened empty; kept safe all the same
        runner.choosing = 0;
        return 0;
    }
    if (KeyPressed(kKeyUp)) --runner.choiceCursor;
    if (KeyPressed(kKeyDown)) ++runner.choiceCursor;
    if (runner.choiceCursor >= runner.choiceCount) runner.choiceCursor = 0;
    if (runner.choiceCursor < 0) runner.choiceCursor = runner.choiceCount - 1;
    if (KeyPressed(kKeySpace) || KeyPressed(kKeyEnter)) {
        ClearPage(runner);
        CopyBounded(runner.labelName, kNameLength, runner.choiceLabel[runner.choiceCursor]);
        runner.choiceCursor = 0;
        runner.choosing = 0;
        FindLabel(runner, runner.labelName);
    }
    return 0;
}

void StoreClickResult(const ScriptRunner& runner, int* result) {
    if (result == nullptr) return;
    ReadDecimal(ScriptLine(runner.line) + ClampColumn(runner.column), result);
}

// The click that ends a run: the page cleared and nothing left to wait for.
void EndRunAfterClick(ScriptRunner& runner) {
    ClearPage(runner);
    runner.waiting = 0;
    runner.active = 0;
}

int StepMessageWait(ScriptRunner& runner, int* result) {
    if (!WaitKeysEndWait()) return 0;
    if (runner.clearAfterClick == 1) {
        ClearPage(runner);
        runner.clearAfterClick = 0;
        runner.waiting = 0;
        return 0;
    }
    if (runner.endAfterClick == 1) {
        runner.endAfterClick = 0;
        EndRunAfterClick(runner);
        runner.face = kFaceNone;
        SetNoSpeaker(runner);
        return 1;
    }
    if (runner.clickResult != 0) {
        StoreClickResult(runner, result);
        runner.clickResult = 0;
        EndRunAfterClick(runner);
        runner.face = kFaceNone;
        SetNoSpeaker(runner);
        return 1;
    }
    runner.waiting = 0;
    return 0;
}

// The ending roll also moves on by itself when its countdown runs out; its face
// and heading outlast the run's end.
int StepEndRollWait(ScriptRunner& runner, int* result) {
    --runner.countdown;
    if (runner.countdown >= 1 && !WaitKeysEndWait()) return 0;
    if (runner.clearAfterClick == 1) {
        ClearPage(runner);
        runner.clearAfterClick = 0;
        runner.waiting = 0;
        SetNoSpeaker(runner);
        return 0;
    }
    if (runner.endAfterClick == 1) {
        runner.endAfterClick = 0;
        EndRunAfterClick(runner);
        return 1;
    }
    if (runner.clickResult != 0) {
        StoreClickResult(runner, result);
        runner.clickResult = 0;
        EndRunAfterClick(runner);
        return 1;
    }
    runner.waiting = 0;
    SetNoSpeaker(runner);
    return 0;
}

int StepMark(ScriptRunner& runner) {
    const char* text = ScriptLine(runner.line);
    const unsigned char letter = ByteAt(text, runner.column + 1);
    // A mark at the very end of its line consumes only the "@".
    runner.column += letter == 0 ? 1 : 2;
    switch (letter) {
    case 'r':
        NewRow(runner);
        break;
    case 'l':
        StartWait(runner);
        break;
    case 'p':
        runner.clearAfterClick = 1;
        StartWait(runner);
        break;
    case 'e':
        runner.endAfterClick = 1;
        StartWait(runner);
        break;
    case 'c':
        return EndRunNow(runner);
    default:
        break;  // @h and unknown letters
    }
    return 0;
}

void OpenChoice(ScriptRunner& runner) {
    ParseChoices(runner);
    if (runner.choiceCount > 0) {
        runner.choosing = 1;
        return;
    }
    // A block with no option offers nothing: reading goes on after its end line
    // (a block that runs to the end of the text has none to pass).
    if (runner.line < ReadableLines(runner.lineCount)) NextLine(runner);
}

int StepTag(ScriptRunner& runner, int* result) {
    char tag[kNameLength];
    const int stop = ReadToken(runner.column + 1, tag, runner.line);
    // After "]" or "@"; a tag cut by the end of its line stays on the zero byte.
    runner.column = ByteAt(ScriptLine(runner.line), stop) == 0 ? stop : stop + 1;
    const char* argument = ScriptLine(runner.line) + ClampColumn(runner.column);
    if (EqualsIgnoringCase(tag, "jump")) {
        runner.column = ReadToken(runner.column, runner.labelName, runner.line);
        FindLabel(runner, runner.labelName);
    } else if (EqualsIgnoringCase(tag, "select")) {
        OpenChoice(runner);
    } else if (EqualsIgnoringCase(tag, "exp")) {
        if (result != nullptr) ReadDecimal(argument, result);
        NextLine(runner);
    } else if (EqualsIgnoringCase(tag, "click exp")) {
        runner.waiting = 1;
        runner.clickResult = 1;
    } else if (EqualsIgnoringCase(tag, "if exp")) {
        EvaluateIf(runner, result);
    } else if (EqualsIgnoringCase(tag, "face")) {
        char name[kNameLength];
        ReadToken(runner.column, name, runner.line);
        NextLine(runner);
        runner.face = FaceFromName(name);
    } else if (EqualsIgnoringCase(tag, "name")) {
        ReadToken(runner.column, runner.speakerName, runner.line);
        NextLine(runner);
    } else {
        NextLine(runner);
    }
    return 0;
}

// How many bytes of the row's old characters, from cell on, a write of length
// bytes reaches into (a whole old character counts whole).
int OldBytesCovered(const char* cell, int length) {
    int at = 0;
    while (at < length && cell[at] != '\0') {
        at += IsShiftJisLeadByte(static_cast<unsigned char>(cell[at])) && cell[at + 1] != '\0' ? 2 : 1;
    }
    return at;
}

void TypeCharacter(ScriptRunner& runner) {
    const char* text = ScriptLine(runner.line);
    const int length = CharacterLength(text, runner.column);
    if (length == 0) {  // a lead byte with no second byte: a broken character, dropped
        ++runner.column;
        return;
    }
    if (runner.row < 0 || runner.row >= kPageRows || runner.row >= runner.rowsPerPage) {
        runner.clearAfterClick = 1;
        runner.waiting = 1;
        return;
    }
    // A character that would not fit its row with the terminating zero starts a
    // new row (only the ending roll's 60-byte wrap gets this far).
    if (runner.rowFill + length > kRowBytes - 1) {
        NewRow(runner);
        return;
    }
    char* cell = runner.page[runner.row] + runner.rowFill;
    const int overwritten = OldBytesCovered(cell, length);
    std::memcpy(cell, text + runner.column, static_cast<std::size_t>(length));
    // Typed over an old row after a jump, a one-byte character on the first
    // byte of an old two-byte one would leave its second byte alone, drawn as a
    // stray "?": blank it so the row keeps whole characters.
    if (overwritten > length) cell[length] = ' ';
    runner.column += length;
    runner.rowFill += length;
    if (runner.rowFill >= 2 * runner.rowWidth) NewRow(runner);
}

int StepElement(ScriptRunner& runner, int* result) {
    if (runner.line < 0 || runner.line >= ReadableLines(runner.lineCount)) return EndAtTextEnd(runner);
    const char* text = ScriptLine(runner.line);
    const unsigned char c = ByteAt(text, runner.column);
    switch (c) {
    case '@':
        return StepMark(runner);
    case '[':
        return StepTag(runner, result);
    case '*':
        runner.column = static_cast<int>(std::strlen(text));
        return 0;
    case 0:
        NextLine(runner);
        return 0;
    default:
        TypeCharacter(runner);
        return 0;
    }
}

}  // namespace

void InitScriptRunner(ScriptRunner& runner, int kind) {
    int faceImages[kFaceCount];
    std::memcpy(faceImages, runner.faceImages, sizeof faceImages);
    const int bookPicture = runner.bookPicture;
    std::memset(&runner, 0, sizeof runner);
    std::memcpy(runner.faceImages, faceImages, sizeof faceImages);
    runner.bookPicture = bookPicture;
    runner.kind = kind;
    switch (kind) {
    case kRunnerBook:
        runner.rowWidth = kBookRowWidth;
        runner.rowsPerPage = kBookRows;
        break;
    case kRunnerEndRoll:
        runner.rowWidth = kEndRollRowWidth;
        runner.rowsPerPage = kEndRollRows;
        break;
    default:
        runner.rowWidth = kMessageRowWidth;
        runner.rowsPerPage = kMessageRows;
        break;
    }
}

int FindLabel(ScriptRunner& runner, const char* name) {
    int target = 0;
    if (name != nullptr && name[0] != '\0') {
        const int lines = ReadableLines(runner.lineCount);
        char token[kNameLength];
        for (int i = 0; i < lines; ++i) {
            if (ScriptLine(i)[0] != '*') continue;
            ReadToken(1, token, i);
            if (std::strcmp(token, name) == 0) {
                target = i + 1;
                break;
            }
        }
    }
    runner.column = 0;
    runner.row = 0;
    runner.rowFill = 0;
    runner.line = target;
    return target;
}

int StepScript(ScriptRunner& runner, int* result) {
    runner.active = 1;
    if (runner.choosing == 1) return StepChoice(runner);
    if (runner.waiting == 1) {
        if (runner.kind == kRunnerMessage) return StepMessageWait(runner, result);
        if (runner.kind == kRunnerEndRoll) return StepEndRollWait(runner, result);
        return 0;
    }
    return StepElement(runner, result);
}

int ReadToken(int column, char* out, int line) {
    std::memset(out, 0, kNameLength);
    const char* text = ScriptLine(line);
    int at = ClampColumn(column);
    int copied = 0;
    while (copied < kTokenLimit) {
        const unsigned char c = ByteAt(text, at);
        if (c == 0 || c == '@' || c == ']') break;
        const int length = CharacterLength(text, at);
        if (length == 0) break;  // a lead byte with no second byte ends the token
        std::memcpy(out + copied, text + at, static_cast<std::size_t>(length));
        copied += length;
        at += length;
    }
    return at;
}

void NewRow(ScriptRunner& runner) {
    ++runner.row;
    runner.rowFill = 0;
    if (runner.row >= runner.rowsPerPage) {
        runner.clearAfterClick = 1;
        runner.waiting = 1;
    }
}

void ClearPage(ScriptRunner& runner) {
    runner.row = 0;
    runner.rowFill = 0;
    std::memset(runner.page, 0, sizeof runner.page);
}

void ParseChoices(ScriptRunner& runner) {
    std::memset(runner.choiceText, 0, sizeof runner.choiceText);
    std::memset(runner.choiceLabel, 0, sizeof runner.choiceLabel);
    const int lines = ReadableLines(runner.lineCount);
    int count = 0;
    int line = runner.line + 1;
    for (; line < lines; ++line) {
        const char* text = ScriptLine(line);
        if (std::strncmp(text, kEndSelect, kEndSelectLength) == 0) break;
        if (text[0] == '\0') continue;     // a blank line offers nothing
        if (count == kChoiceCapacity) continue;  // options past the 40th are dropped
        // The text is every byte before the first byte 0x40, searched byte by byte
        // from the second byte on: the second byte of a double-byte character
        // (the full-width space among them) can end it.
        char* optionText = runner.choiceText[count];
        int length = 1;
        optionText[0] = text[0];
        int column = 1;
        while (text[column] != '\0' && text[column] != '@') {
            if (length < kNameLength - 1) optionText[length++] = text[column];
            ++column;
        }
        // An option line without "@" has no label: choosing it restarts at line 0,
        // as an unknown label does.
        if (text[column] == '@') CopyBounded(runner.choiceLabel[count], kNameLength, text + column + 1);
        ++count;
    }
    runner.choiceCount = count;
    runner.line = line;  // on the [endselect] line, or past the text when it has none
    runner.column = 0;
}

void EvaluateIf(ScriptRunner& runner, const int* result) {
    int value = 0;
    const bool hasValue = ReadDecimal(ScriptLine(runner.line) + ClampColumn(runner.column), &value);
    // A run with no result variable matches no number: it takes its [else] or [endif].
    if (result != nullptr && hasValue && value == *result) {
        NextLine(runner);
        return;
    }
    const int lines = ReadableLines(runner.lineCount);
    char tag[kNameLength];
    for (int i = runner.line + 1; i < lines; ++i) {
        const char* text = ScriptLine(i);
        if (text[0] != '[') continue;
        const int stop = ReadToken(1, tag, i);
        bool match = std::strcmp(tag, "else") == 0 || std::strcmp(tag, "endif") == 0;
        if (!match && std::strcmp(tag, "elseif exp") == 0 && result != nullptr) {
            int other = 0;
            const int after = ByteAt(text, stop) == 0 ? stop : stop + 1;
            match = ReadDecimal(text + after, &other) && other == *result;
        }
        if (match) {
            runner.line = i + 1;
            runner.column = 0;
            return;
        }
    }
    runner.line = 0;
    runner.column = 0;
}

bool IsNoSpeaker(const char* name) { return EqualsIgnoringCase(name, "null"); }
