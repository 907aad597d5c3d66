// Replay scripts: one command a line, '#' starts a comment.
//   seed N · wait N · down KEY · up KEY · tap KEY · hold KEY N
//   screenshot PATH · dump PATH · expect NAME VALUE · quit
//   warp MAP X Y · set NAME VALUE · newgame male|female (a test's set-up)
// Parsing needs no kit, so it is tested on its own.
#pragma once

#include <cstdint>
#include <vector>

enum class ScriptOp { kSeed, kWait, kDown, kUp, kTap, kHold, kScreenshot, kDump, kExpect, kQuit, kWarp, kSet, kNewGame };

constexpr int kMaxScriptText = 256;

struct ScriptCommand {
    ScriptOp op = ScriptOp::kQuit;
    int line = 0;              // line number in the script, from 1
    int key = 0;               // scan code of down, up, tap, hold
    std::int64_t number = 0;   // seed, frames of wait and hold, value of expect and set, room of warp,
                               // character of newgame (1 male, 2 female)
    int x = 0;                 // where warp lands the player
    int y = 0;
    char text[kMaxScriptText] = {};  // the path, or the state name of expect and set
};

// Scan code of a script key name (ESCAPE ... RIGHT), or -1.
int ScriptKeyCode(const char* name);
// The script keys in the order a recording writes them; count in *count.
const int* ScriptKeyCodes(int* count);
const char* ScriptKeyName(int scanCode);

// Parses one line. Returns false with a reason for a malformed line; a blank or
// comment line gives true with *hasCommand false.
bool ParseScriptLine(const char* line, int lineNumber, ScriptCommand* command, bool* hasCommand, char* error,
                     int errorSize);

// Reads a whole script; false with "FILE:LINE: reason" for the first bad line.
bool LoadReplayScript(const char* path, std::vector<ScriptCommand>* commands, char* error, int errorSize);
