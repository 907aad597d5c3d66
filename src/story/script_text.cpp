/*
 * Fills the process-wide line store from a file and hands out its lines, with indexes outside the
 * store read as an empty line.
 */
#include "story/script_text.h"

#include "platform/kit.h"

#include <cstring>

ScriptText GameScriptText;

int LoadScriptText(const char* path) {
    // Clearing first keeps every unfilled byte zero, so slots past lineCount read as empty lines.
    std::memset(&GameScriptText, 0, sizeof GameScriptText);
    const int file = OpenFile(path);
    if (file == 0) return 0;
    while (IsEndOfFile(file) != 1 && GameScriptText.lineCount < kScriptLineCapacity) {
        char* slot = GameScriptText.lines[GameScriptText.lineCount];
        if (ReadLine(slot, kScriptLineLength, file) < 0) {
            // A failed read leaves this slot empty and uncounted.
            slot[0] = '\0';
            break;
        }
        ++GameScriptText.lineCount;
    }
    CloseFile(file);
    return GameScriptText.lineCount;
}

const char* ScriptLine(int line) {
    static const char kEmptyLine[1] = {'\0'};
    if (line < 0 || line >= kScriptLineCapacity) return kEmptyLine;
    return GameScriptText.lines[line];
}
