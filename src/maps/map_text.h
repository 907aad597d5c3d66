// Small readers for the lines of a map file. The map reader does not parse XML:
// it finds fixed substrings on a line and reads the numbers after them.
#pragma once

// Reads an optionally signed decimal integer at text, after any white space
// (a bare LF inside a row included), like the C library's atoi but saturating at the int range instead of
// overflowing. No digits read as 0. When end is given it receives the position
// just past what was read.
int ReadDecimal(const char* text, const char** end);

// Finds name on the line, then the first "=" after it, steps over the "=" and
// the opening quote and reads the integer there. Returns false, leaving *value
// untouched, when the line lacks the name or the "=".
bool ReadAttribute(const char* line, const char* name, int* value);

// The image path of a tile sheet: "data/" followed by the name that comes after
// the first "/" following "source" on the image line, the name being the
// longest run of letters, digits, "-", "_", "." and "/". Shortened to
// pathSize - 1 bytes. Returns false when the line has no "source" or no "/"
// after it.
bool ReadSheetPath(const char* imageLine, char* path, int pathSize);
