/*
 * Byte-level text helpers for the script runner: a saturating decimal reader, a compare that
 * ignores ASCII case, and a bounded copy. Each one walks its zero-terminated input one byte at a
 * time and keeps no state.
 */
#include "story/script_bytes.h"

#include <climits>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool ReadDecimal(const char* text, int* value) {
    int at = 0;
    while (IsSpace(text[at])) ++at;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    if (text[at] < '0' || text[at] > '9') return false;
    long long number = 0;
    for (; text[at] >= '0' && text[at] <= '9'; ++at) {
        // Once the value exceeds INT_MAX + 1, later digits are skipped, so no run of digits can
        // overflow long long. For example, "-2147483648" keeps 2147483648 and negates to INT_MIN.
        if (number <= static_cast<long long>(INT_MAX) + 1) number = number * 10 + (text[at] - '0');
    }
    if (negative) number = -number;
    if (number > INT_MAX) number = INT_MAX;
    if (number < INT_MIN) number = INT_MIN;
    *value = static_cast<int>(number);
    return true;
}

bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    }
    return *a == *b;
}

void CopyBounded(char* out, int size, const char* text) {
    if (size < 1) return;
    int at = 0;
    for (; at < size - 1 && text[at] != '\0'; ++at) out[at] = text[at];
    out[at] = '\0';
}
