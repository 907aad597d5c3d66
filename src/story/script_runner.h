// The script runner: one run of a section of a script file, stepped by one
// element per frame. A run types its text into a page of rows one character per
// step, waits for a click at marks, offers choices and hands one integer back to
// its caller through a result variable the caller owns.
//
// Starting a run (every caller does the same):
//   runner.lineCount = LoadScriptText(file);
//   runner.resultTarget = &callerResult;      // where the caller uses one
//   FindLabel(runner, "section");
//   EventRunning = 1;
//   ... then once per frame: if (StepScript(runner, &callerResult) == 1) EventRunning = 0;
//
// The language, element by element (Shift-JIS; "*", "@", "[" count only where a
// character starts):
//   *label            a section starts on the line after it; met while running,
//                     the rest of the line is skipped ("*" anywhere hides the rest
//                     of its line)
//   end of line       reading goes on in the same row (no row break)
//   @r row break   @l wait, same page   @p wait, clear the page
//   @e wait, clear, end   @c clear and end at once   @h (books only: key hint)
//   [jump]label       go to the line after *label (an unknown label: line 0)
//   [select]          the next lines are options "text@label", closed by a line
//                     beginning with [endselect]
//   [exp]N            result = N, next line      [click exp]N   wait; result = N, end
//   [if exp]N         result == N: next line; else the line after the first
//                     [elseif exp]M with M == result, [else] or [endif] below
//   [face]name        p_male, p_female, carabosse, anything else: none
//   [name]speaker     the speaker line ("null", any case: no speaker)
#pragma once

#include "story/script_text.h"

enum RunnerKind : int {
    kRunnerMessage = 0,  // the dialogue window
    kRunnerBook = 1,     // the book reader
    kRunnerEndRoll = 2,  // the ending roll
};

constexpr int kChoiceCapacity = 40;
constexpr int kNameLength = 256;   // option texts, option labels, label and speaker names
constexpr int kPageRows = 10;
constexpr int kRowBytes = 50;      // one page row, the terminating zero included
constexpr int kFaceCount = 4;      // 0 none, 1 male player, 2 female player, 3 Carabosse

constexpr int kFaceNone = 0;
constexpr int kFaceMale = 1;
constexpr int kFaceFemale = 2;
constexpr int kFaceCarabosse = 3;

struct ScriptRunner {
    int lineCount;        // lines of the text loaded for this run (the caller stores LoadScriptText's count)
    int active;           // 1 while a run is in progress; its window is drawn only then
    int line;             // current line
    int column;           // current byte within the line
    int row;              // page row being typed
    int rowFill;          // bytes typed into the current row
    int waiting;          // 1 while waiting for a click (the ending roll: or for its countdown)
    int endAfterClick;    // 1 after @e
    int clearAfterClick;  // 1 after @p or when the page is full
    int choosing;         // 1 while a choice is open
    int choiceCount;
    int choiceCursor;     // highlighted option, from 0
    char choiceText[kChoiceCapacity][kNameLength];
    char choiceLabel[kChoiceCapacity][kNameLength];
    char labelName[kNameLength];    // the label being jumped to
    char speakerName[kNameLength];  // "null" (any case) shows no speaker
    char page[kPageRows][kRowBytes];
    int face;                       // kFaceNone .. kFaceCarabosse
    int faceImages[kFaceCount];     // image handles by face; entry 0 is 0 (no picture)
    int* resultTarget;              // the caller's result variable, or null
    int bookPicture;                // interface image shown behind an open book
    int showHint;                   // 1 after @h (books)
    char bookLabel[kNameLength];    // label of the open book's first page
    int rowWidth;                   // characters per row: a row is full at 2 x rowWidth bytes
    int rowsPerPage;
    int clickResult;                // 1 after [click exp]
    int countdown;                  // frames left of an ending-roll wait
    int kind;                       // RunnerKind
    int autoWait;                   // frames of an ending-roll wait
};

// Zeroes the run's state and sets the kind with its page geometry (message 20 x 3,
// book 20 x 10, ending roll 30 x 10). faceImages and bookPicture are kept.
void InitScriptRunner(ScriptRunner& runner, int kind);

// Positions the run on the line after the label line "*name" (matched byte for
// byte); a name that is not in the text restarts at line 0. Row and fill go to 0
// but the page is not cleared. Returns the new line.
int FindLabel(ScriptRunner& runner, const char* name);

// One element of a message or ending-roll run. Returns 1 in the step in which the
// run ends, else 0. result may be null.
int StepScript(ScriptRunner& runner, int* result);

// The pieces of a step, for the book reader and the tests.

// Copies the token that starts at column of the line into out (256 bytes, cleared
// first), up to a one-byte "@", "]", the end of the line or 254 bytes; returns the
// column where copying stopped.
int ReadToken(int column, char* out, int line);
void NewRow(ScriptRunner& runner);
void ClearPage(ScriptRunner& runner);
// Reads the options of the choice block whose [select] line is the current line.
void ParseChoices(ScriptRunner& runner);
void EvaluateIf(ScriptRunner& runner, const int* result);

// True when name is "null" in any mix of cases.
bool IsNoSpeaker(const char* name);
