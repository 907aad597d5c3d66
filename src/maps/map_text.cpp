/*
 * Reads numbers and a tile sheet path out of single map file lines by scanning characters instead
 * of parsing markup. ReadAttribute locates a name and its "=", then hands the text past the quote
 * to ReadDecimal; ReadSheetPath builds a path under the data folder from the image line.
 */
#include "maps/map_text.h"

#include <climits>
#include <cstring>

int ReadDecimal(const char* text, const char** end) {
    const char* at = text;
    while (*at == ' ' || (*at >= '\t' && *at <= '\r')) ++at;
    bool negative = false;
    if (*at == '-' || *at == '+') {
        negative = *at == '-';
        ++at;
    }
    long long magnitude = 0;
    while (*at >= '0' && *at <= '9') {
        // Digits stop accumulating once the magnitude passes INT_MAX but are still consumed, so
        // end lands after the whole number; the long long holds at most INT_MAX * 10 + 9, so it
        // cannot overflow.
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*at - '0');
        ++at;
    }
    if (end != nullptr) *end = at;
    if (negative) return magnitude > INT_MAX ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

bool ReadAttribute(const char* line, const char* name, int* value) {
    const char* found = std::strstr(line, name);
    if (found == nullptr) return false;
    const char* equals = std::strchr(found + std::strlen(name), '=');
    if (equals == nullptr) return false;
    const char* number = equals + 1;
    if (*number != '\0') ++number;  // the opening quote
    *value = ReadDecimal(number, nullptr);
    return true;
}

static bool IsSheetNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.' || c == '/';
}

bool ReadSheetPath(const char* imageLine, char* path, int pathSize) {
    static constexpr char kDataFolder[] = "data/";
    const char* source = std::strstr(imageLine, "source");
    if (source == nullptr || pathSize < 1) return false;
    const char* slash = std::strchr(source, '/');
    if (slash == nullptr) return false;
    int length = 0;
    for (const char* c = kDataFolder; *c != '\0' && length < pathSize - 1; ++c) {
        path[length++] = *c;
    }
    // The name ends at the first character outside the set, such as the closing quote of the
    // attribute.
    for (const char* c = slash + 1; IsSheetNameChar(*c) && length < pathSize - 1; ++c) {
        path[length++] = *c;
    }
    path[length] = '\0';
    return true;
}
