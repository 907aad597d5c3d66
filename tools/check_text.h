// The script files' rules, checked for tools/check_content: encoding and line
// ends, every section a caller asks for, the endings of every run, the choices,
// each caller's result contract, and the page layout as the player sees it.
#pragma once

// Checks the five script files in dir ("data/text" for the game's own). With
// onlyPresent, files missing from dir are skipped (fixture folders hold the one
// file they break); otherwise a missing file is a problem. Prints one line per
// problem, naming the file, the line and the section, and returns their count.
int CheckScriptTexts(const char* dir, bool onlyPresent);
