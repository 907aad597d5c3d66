// The script line store: one process-wide table of text lines that every script
// run reads. Loading a file for one run replaces the text of any earlier run, so
// each caller loads its file right before it positions its runner.
#pragma once

constexpr int kScriptLineCapacity = 512;  // lines the store holds
constexpr int kScriptLineLength = 1024;   // bytes per line slot, the terminating zero included

struct ScriptText {
    // Each line is zero-terminated and the rest of its slot is zero, so the last
    // byte of every slot is always zero.
    char lines[kScriptLineCapacity][kScriptLineLength];
    int lineCount;  // lines read by the last load
};

extern ScriptText GameScriptText;

// Clears the whole store and reads the file at path into it, one line per slot
// (a line longer than 1023 bytes arrives as several). A file that cannot be
// opened leaves the store empty. A file of more than 512 lines keeps its first
// 512; the rest is not read. Returns the number of lines stored.
int LoadScriptText(const char* path);

// Line i of the store; lines outside 0..511 read as an empty line.
const char* ScriptLine(int line);
