// The script engine on any script and any keys, for the script fuzzer and its
// kept findings: a script is loaded into the line store and run from one of
// its labels by the message runner (StepScript: text, marks, tags, choices),
// the book reader (BookStep) or the ending roll (StepScript with its
// countdown), with the keys of each frame taken from the input. After every
// step the runner's own state must hold: row, fill, cursor, line and column
// within their ranges, every page row a zero-terminated run of whole
// characters, and a run that reports its end inactive with an empty page.
//
// Input: byte 0 picks the runner (bits 0-1; 3 is no input), whether a result
// variable is passed (bit 2) and the label (bits 3-7: the n-th "*" line, or a
// name that is not there); byte 1 is the ending roll's wait in frames; byte 2
// is the number K of key bytes that follow; each key byte is one frame's keys
// (bit 0 Space, 1 Enter, 2 Left Shift, 3 Up, 4 Down, 5 Left, 6 Tab, 7 Escape),
// used in turn; the rest is the script file.
#pragma once

#include <cstddef>
#include <cstdint>

struct ScriptInput {
    int kind;
    bool withResult;
    int labelPick;
    int autoWait;
    const std::uint8_t* keys;
    std::size_t keyCount;
    const std::uint8_t* script;
    std::size_t scriptSize;
};

// False for an input too short for its header.
bool ParseScriptInput(const std::uint8_t* data, std::size_t size, ScriptInput* input);
// Runs the input with its script read from scriptPath: null when every rule
// held, else the rule that broke.
const char* RunScriptInput(const ScriptInput& input, const char* scriptPath);
