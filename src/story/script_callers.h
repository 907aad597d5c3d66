// The script sections the game runs: which file and label each caller asks for,
// and what each run must hand back through its result variable. The event
// scenes, the talks, the room objects and the book reader take their labels from
// here, and tools/check_content checks the script files against the same table.
#pragma once

#include "maps/map_state.h"
#include "story/event_scene.h"

constexpr char kEventScriptPath[] = "data/text/event.txt";
constexpr char kNpcScriptPath[] = "data/text/npc.txt";
constexpr char kGimmickScriptPath[] = "data/text/gimmick.txt";
constexpr char kBookScriptPath[] = "data/text/book.txt";
constexpr char kEndRollScriptPath[] = "data/text/endroll.txt";

enum ScriptFile : int {
    kScriptEvent = 0,
    kScriptNpc = 1,
    kScriptGimmick = 2,
    kScriptBook = 3,
    kScriptEndRoll = 4,
};
constexpr int kScriptFileCount = 5;
extern const char* const kScriptFilePaths[kScriptFileCount];

// Event scenes: scene k runs the section kSceneLabels[k] of the event file; a
// null entry is a scene that shows no text of that file.
extern const char* const kSceneLabels[kSceneCount];

// Talks: the section is "<room>-<character>" (see FormatTalkSection). Rooms where
// nobody talks have a null name.
extern const char* const kTalkRoomNames[kMapCount];
constexpr char kTalkCarabosse[] = "carabosse";
constexpr char kTalkCarabosse2[] = "carabosse2";
constexpr char kTalkGaugau[] = "gaugau";
constexpr char kTalkGaugau2[] = "gaugau2";
constexpr char kTalkGaugau3[] = "gaugau3";
constexpr char kTalkKanabun[] = "kanabun";

// Writes the talk section of a character in a room into out (size bytes, always
// zero-terminated). Returns 0, or -1 (out empty) for a room where nobody talks.
int FormatTalkSection(char* out, int size, int mapId, const char* character);

// Room objects: sections of the gimmick file.
constexpr char kSectionCask[] = "cask";
constexpr char kSectionSealGreen[] = "seal_green";
constexpr char kSectionSeal[] = "seal";
constexpr char kSectionHook1[] = "hook1";
constexpr char kSectionHook2[] = "hook2";
constexpr char kSectionStorm[] = "storm";
constexpr char kSectionDragon1[] = "dragon1";
constexpr char kSectionDragon2[] = "dragon2";
constexpr char kSectionDragon3[] = "dragon3";
constexpr char kSectionDragon4[] = "dragon4";
constexpr char kSectionDragon2End[] = "dragon2_end";
constexpr char kSectionToybox[] = "toybox";
constexpr char kSectionBed[] = "bed";
constexpr char kSectionWindow[] = "window";
constexpr char kSectionCastle[] = "castle";
constexpr char kSectionDark[] = "dark";
constexpr char kSectionBottle[] = "bottle";
constexpr char kSectionCandle1[] = "candle1";
constexpr char kSectionCandle2[] = "candle2";
constexpr char kSectionIce[] = "ice";
constexpr char kSectionLock[] = "lock";
constexpr char kSectionStaff[] = "staff";
constexpr char kSectionBook[] = "book";

// Books: the label of each book's first page in the book file.
constexpr char kBookLetter[] = "letter";
constexpr char kBookDiary[] = "diary";
constexpr char kBookBoard[] = "board";

// What one run may and must write into its caller's result variable.
constexpr int kMaxResultValues = 8;
struct ResultValues {
    int count;
    int values[kMaxResultValues];
};

struct ScriptRunContract {
    // What the caller passes as the result variable, or null when it passes none
    // (then [exp] writes nothing and [if exp] has nothing to test).
    const char* variable;
    ResultValues allowed;   // the values [exp] and [click exp] may write
    ResultValues required;  // each of these must be written on some way through the run
    int everyWay;           // 1: every way through the run writes one of the required values
    int writeEndsRun;       // 1: the value starts a scene at once, so it must end the run ([click exp])
    ResultValues start;     // the values the variable can hold when the run starts
};

// One section a caller runs. A scene's section may hold several runs one after
// the other (each later run goes on after the mark that ended the one before).
constexpr int kMaxRunsPerSection = 4;
struct ScriptCall {
    int file;               // ScriptFile
    int talkRoom;           // for talks the MapId whose room name prefixes the label, else -1
    const char* label;      // the section's label (a talk: the character part); null: from line 0
    const char* caller;     // who runs it, for messages
    int runCount;
    ScriptRunContract runs[kMaxRunsPerSection];
    // Why the game can never run this call, for a section kept because a table
    // names it; null for every call the story reaches.
    const char* unreachable = nullptr;
};

extern const ScriptCall kScriptCalls[];
extern const int kScriptCallCount;

// The full label of a call (talks get their room prefix) into out; "" for a
// call that reads from line 0.
void ScriptCallLabel(const ScriptCall& call, char* out, int size);
