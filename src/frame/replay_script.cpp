/*
 * Turns replay script text into ScriptCommand records. LoadReplayScript reads the file a line at a
 * time and hands each line to ParseScriptLine, which drops a '#' comment, splits the rest into
 * tokens, looks the first up in the command table, checks the argument count and then each
 * argument's range, key name or state name. The key table also serves the recorder, through
 * ScriptKeyCodes and ScriptKeyName, so it writes names a script can read back.
 */
#include "frame/replay_script.h"

#include "frame/state_dump.h"
#include "frame/state_set.h"
#include "maps/map_state.h"
#include "maps/tile_layers.h"
#include "platform/key_codes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxScriptLine = 1024;
constexpr std::int64_t kMaxFrames = 100000000;  // about 19 days of play

struct ScriptKey {
    const char* name;
    int code;
};

constexpr ScriptKey kScriptKeys[] = {
    {"ESCAPE", kKeyEscape}, {"TAB", kKeyTab},     {"Q", kKeyQ},         {"ENTER", kKeyEnter},
    {"A", kKeyA},           {"S", kKeyS},         {"D", kKeyD},         {"F", kKeyF},
    {"G", kKeyG},           {"LSHIFT", kKeyLeftShift}, {"SPACE", kKeySpace}, {"UP", kKeyUp},
    {"DOWN", kKeyDown},     {"LEFT", kKeyLeft},   {"RIGHT", kKeyRight},
};
constexpr int kScriptKeyCount = static_cast<int>(sizeof kScriptKeys / sizeof kScriptKeys[0]);

struct OpName {
    const char* name;
    ScriptOp op;
    int arguments;
};

// The arguments count must match the tokens after the name exactly.
constexpr OpName kOps[] = {
    {"seed", ScriptOp::kSeed, 1},     {"wait", ScriptOp::kWait, 1},   {"down", ScriptOp::kDown, 1},
    {"up", ScriptOp::kUp, 1},         {"tap", ScriptOp::kTap, 1},     {"hold", ScriptOp::kHold, 2},
    {"screenshot", ScriptOp::kScreenshot, 1}, {"dump", ScriptOp::kDump, 1}, {"expect", ScriptOp::kExpect, 2},
    {"quit", ScriptOp::kQuit, 0},     {"warp", ScriptOp::kWarp, 3},   {"set", ScriptOp::kSet, 2},
    {"newgame", ScriptOp::kNewGame, 1},
};

// A warp lands the player's box inside the grid.
constexpr std::int64_t kMaxLanding = kGridSize * kTileSize - kTileSize;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits the line (comment removed) into at most 4 tokens in place.
int SplitTokens(char* text, char* tokens[4]) {
    // Words are cut in place by writing '\0' over the space after each. A fifth word makes it
    // return 5 at once, which ParseScriptLine reads as too many arguments, since no command takes
    // more than 3.
    int count = 0;
    char* at = text;
    while (*at != '\0') {
        while (IsSpace(*at)) ++at;
        if (*at == '\0') break;
        if (count == 4) return 5;  // too many; the caller reports it
        tokens[count++] = at;
        while (*at != '\0' && !IsSpace(*at)) ++at;
        if (*at != '\0') *at++ = '\0';
    }
    return count;
}

// Example: "12" gives 12, while "", "12x", "+12" and " 12" are refused, the last two by the
// first-character check because strtoll accepts them; a value outside low..high or one overflowing
// long long is refused too.
bool ParseInteger(const char* text, std::int64_t low, std::int64_t high, std::int64_t* value) {
    if (text[0] == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    if (*end != '\0' || errno != 0 || parsed < low || parsed > high) return false;
    // strtoll takes leading spaces and '+'; a script number is digits with an optional '-'.
    if (text[0] != '-' && (text[0] < '0' || text[0] > '9')) return false;
    *value = parsed;
    return true;
}

bool Fail(char* error, int errorSize, const char* format, const char* detail) {
    std::snprintf(error, static_cast<std::size_t>(errorSize), format, detail);
    return false;
}

}  // namespace

int ScriptKeyCode(const char* name) {
    for (const ScriptKey& key : kScriptKeys) {
        if (std::strcmp(key.name, name) == 0) return key.code;
    }
    return -1;
}

// The array is static and refilled on each call in table order, so the pointer stays valid after
// return.
const int* ScriptKeyCodes(int* count) {
    static int codes[kScriptKeyCount];
    for (int i = 0; i < kScriptKeyCount; ++i) codes[i] = kScriptKeys[i].code;
    *count = kScriptKeyCount;
    return codes;
}

const char* ScriptKeyName(int scanCode) {
    for (const ScriptKey& key : kScriptKeys) {
        if (key.code == scanCode) return key.name;
    }
    // RecordFrame asks only for codes taken from ScriptKeyCodes, which are all in the table.
    return nullptr;
}

bool ParseScriptLine(const char* line, int lineNumber, ScriptCommand* command, bool* hasCommand, char* error,
                     int errorSize) {
    *hasCommand = false;
    char text[kMaxScriptLine];
    // The length, which counts any newline fgets kept, is checked before the copy so an overlong
    // line fails instead of being cut.
    if (std::strlen(line) >= sizeof text) return Fail(error, errorSize, "%s", "the line is too long");
    std::snprintf(text, sizeof text, "%s", line);
    // Everything from the first '#' is dropped, so no path or name in a script can contain '#'.
    if (char* comment = std::strchr(text, '#')) *comment = '\0';
    char* tokens[4] = {};
    const int count = SplitTokens(text, tokens);
    // A blank or comment-only line succeeds with hasCommand false.
    if (count == 0) return true;

    const OpName* op = nullptr;
    for (const OpName& candidate : kOps) {
        if (std::strcmp(candidate.name, tokens[0]) == 0) op = &candidate;
    }
    if (op == nullptr) return Fail(error, errorSize, "unknown command '%s'", tokens[0]);
    // Example: "hold A" gives count 2 against 2 arguments and reports a missing argument; a
    // five-word line gets 5 from SplitTokens and reports too many.
    if (count - 1 != op->arguments) {
        return Fail(error, errorSize, op->arguments == 0 ? "'%s' takes no argument"
                                      : (count - 1 < op->arguments ? "'%s' is missing an argument"
                                                                   : "'%s' has too many arguments"),
                    op->name);
    }
    ScriptCommand parsed;
    parsed.op = op->op;
    parsed.line = lineNumber;
    switch (op->op) {
        case ScriptOp::kSeed:
            if (!ParseInteger(tokens[1], 0, 0xFFFFFFFFLL, &parsed.number)) {
                return Fail(error, errorSize, "seed needs a number 0..4294967295, not '%s'", tokens[1]);
            }
            break;
        case ScriptOp::kWait:
            if (!ParseInteger(tokens[1], 0, kMaxFrames, &parsed.number)) {
                return Fail(error, errorSize, "wait needs a number of frames 0..100000000, not '%s'", tokens[1]);
            }
            break;
        case ScriptOp::kDown:
        case ScriptOp::kUp:
        case ScriptOp::kTap:
        case ScriptOp::kHold:
            // The key is checked for all four key commands; only hold reads a frame count, from 1
            // up, so a hold presses for at least one frame.
            parsed.key = ScriptKeyCode(tokens[1]);
            if (parsed.key < 0) {
                return Fail(error, errorSize,
                            "unknown key '%s' (keys: ESCAPE TAB Q ENTER A S D F G LSHIFT SPACE UP DOWN LEFT RIGHT)",
                            tokens[1]);
            }
            if (op->op == ScriptOp::kHold && !ParseInteger(tokens[2], 1, kMaxFrames, &parsed.number)) {
                return Fail(error, errorSize, "hold needs a number of frames 1..100000000, not '%s'", tokens[2]);
            }
            break;
        case ScriptOp::kScreenshot:
        case ScriptOp::kDump:
            // A path that does not fit text is refused rather than cut.
            if (std::strlen(tokens[1]) >= sizeof parsed.text) return Fail(error, errorSize, "%s", "the path is too long");
            std::snprintf(parsed.text, sizeof parsed.text, "%s", tokens[1]);
            break;
        case ScriptOp::kExpect:
            // State names are checked here, so a misspelt name fails when the script loads instead
            // of at the expect line's frame.
            if (!IsStateName(tokens[1])) return Fail(error, errorSize, "unknown state name '%s'", tokens[1]);
            std::snprintf(parsed.text, sizeof parsed.text, "%s", tokens[1]);
            if (!ParseInteger(tokens[2], -2147483648LL, 2147483647LL, &parsed.number)) {
                return Fail(error, errorSize, "expect needs an integer value, not '%s'", tokens[2]);
            }
            break;
        case ScriptOp::kWarp: {
            std::int64_t x = 0;
            std::int64_t y = 0;
            // The room must lie in 0..kMapCount - 1 and each coordinate in 0..kMaxLanding, the
            // origin of the grid's last tile.
            if (!ParseInteger(tokens[1], 0, kMapCount - 1, &parsed.number)) {
                return Fail(error, errorSize, "warp needs a room 0..10, not '%s'", tokens[1]);
            }
            if (!ParseInteger(tokens[2], 0, kMaxLanding, &x)) {
                return Fail(error, errorSize, "warp needs an x 0..32736, not '%s'", tokens[2]);
            }
            if (!ParseInteger(tokens[3], 0, kMaxLanding, &y)) {
                return Fail(error, errorSize, "warp needs a y 0..32736, not '%s'", tokens[3]);
            }
            parsed.x = static_cast<int>(x);
            parsed.y = static_cast<int>(y);
            break;
        }
        case ScriptOp::kSet:
            if (!IsSettableName(tokens[1])) return Fail(error, errorSize, "'%s' cannot be set", tokens[1]);
            std::snprintf(parsed.text, sizeof parsed.text, "%s", tokens[1]);
            if (!ParseInteger(tokens[2], -2147483648LL, 2147483647LL, &parsed.number)) {
                return Fail(error, errorSize, "set needs an integer value, not '%s'", tokens[2]);
            }
            break;
        case ScriptOp::kNewGame:
            if (std::strcmp(tokens[1], "male") == 0) {
                parsed.number = 1;
            } else if (std::strcmp(tokens[1], "female") == 0) {
                parsed.number = 2;
            } else {
                return Fail(error, errorSize, "newgame needs male or female, not '%s'", tokens[1]);
            }
            break;
        case ScriptOp::kQuit:
            break;
    }
    *command = parsed;
    *hasCommand = true;
    return true;
}

bool LoadReplayScript(const char* path, std::vector<ScriptCommand>* commands, char* error, int errorSize) {
    commands->clear();
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        std::snprintf(error, static_cast<std::size_t>(errorSize), "%s: cannot open the replay script", path);
        return false;
    }
    // Two bytes beyond kMaxScriptLine leave room for the newline and terminator, so a line too
    // long for the buffer is told apart by having no newline.
    char line[kMaxScriptLine + 2];
    int lineNumber = 0;
    bool valid = true;
    // Reading stops at the first bad line.
    while (valid && std::fgets(line, sizeof line, file) != nullptr) {
        ++lineNumber;
        char reason[512] = {};
        ScriptCommand command;
        bool hasCommand = false;
        // No newline with the file not at its end means fgets cut the line; a last line without a
        // newline is accepted.
        if (std::strchr(line, '\n') == nullptr && !std::feof(file)) {
            std::snprintf(reason, sizeof reason, "the line is too long");
            valid = false;
        } else {
            valid = ParseScriptLine(line, lineNumber, &command, &hasCommand, reason, sizeof reason);
        }
        if (!valid) {
            // Prefixing the path and line number gives messages of the form FILE:LINE: reason.
            std::snprintf(error, static_cast<std::size_t>(errorSize), "%s:%d: %s", path, lineNumber, reason);
        } else if (hasCommand) {
            commands->push_back(command);
        }
    }
    std::fclose(file);
    // commands keeps the lines read before a failure, but the result is then false.
    return valid;
}
