// Starting a run of a script section, as every caller does it.
#pragma once

#include "story/script_runner.h"

// Loads the file into the line store and positions runner on the line after
// label. A label the text lacks (or a file that cannot be read) leaves the run
// past the end of the text, so its first step ends it: a scene or a talk whose
// words are missing goes on without them instead of reading some other section.
// Returns 1 when the label was found.
int StartScriptRun(ScriptRunner& runner, const char* path, const char* label);

// The same positioning on the text already loaded: the line after label, or
// past the end of the text when label is missing. Returns 1 when it was found.
int PositionScriptRun(ScriptRunner& runner, const char* label);
