// Small byte-level helpers that the script runner and the book reader share.
// Every read of a script line goes through them, so no column or line index
// reaches outside the store.
#pragma once

#include "platform/shift_jis.h"
#include "story/script_text.h"

constexpr int kTokenLimit = 254;  // a token stops once this many bytes are copied

// Lines a run may read: its loaded count, never more than the store holds.
inline int ReadableLines(int lineCount) {
    if (lineCount < 0) return 0;
    return lineCount > kScriptLineCapacity ? kScriptLineCapacity : lineCount;
}

inline int ClampColumn(int column) {
    if (column < 0) return 0;
    return column >= kScriptLineLength ? kScriptLineLength - 1 : column;
}

// The byte at column of a script line; 0 outside the slot.
inline unsigned char ByteAt(const char* text, int column) {
    if (column < 0 || column >= kScriptLineLength) return 0;
    return static_cast<unsigned char>(text[column]);
}

// Bytes of the character at column: 1, 2 for a lead byte with its second byte,
// or 0 for a lead byte that ends the line (a broken character).
inline int CharacterLength(const char* text, int column) {
    if (!IsShiftJisLeadByte(ByteAt(text, column))) return 1;
    return ByteAt(text, column + 1) == 0 ? 0 : 2;
}

// Reads a decimal integer as "%d" does (leading white space, an optional sign, at
// least one digit); a number out of range saturates. False when there is none.
bool ReadDecimal(const char* text, int* value);

// ASCII letters compared without regard to case.
bool EqualsIgnoringCase(const char* a, const char* b);

// Copies text into a buffer of size bytes, cut to fit, always zero-terminated.
void CopyBounded(char* out, int size, const char* text);
