#include "story/script_start.h"

#include "story/script_bytes.h"

int PositionScriptRun(ScriptRunner& runner, const char* label) {
    // FindLabel returns the line after the label, so 0 can only mean the label was not found.
    if (FindLabel(runner, label) > 0) return 1;
    runner.line = ReadableLines(runner.lineCount);
    return 0;
}

int StartScriptRun(ScriptRunner& runner, const char* path, const char* label) {
    runner.lineCount = LoadScriptText(path);
    return PositionScriptRun(runner, label);
}
