#include "story/script_start.h"

#include "story/script_bytes.h"

int StartScriptRun(ScriptRunner& runner, const char* path, const char* label) {
    runner.lineCount = LoadScriptText(path);
    if (FindLabel(runner, label) > 0) return 1;
    runner.line = ReadableLines(runner.lineCount);
    return 0;
}
