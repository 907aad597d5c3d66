/*
 * Builds a screenshot folder from a user-dirs text and a file name from a local time, each into a
 * caller's buffer with snprintf, and reports when the result would not fit.
 */
#include "platform/screenshot_names.h"

#include <cstdio>
#include <cstring>

bool PicturesFolderFromUserDirs(const char* userDirs, const char* home, char* folder, int size) {
    static constexpr char kKey[] = "XDG_PICTURES_DIR=\"";
    static constexpr char kHome[] = "$HOME";
    if (userDirs == nullptr || folder == nullptr || size <= 0) return false;
    // Only the first line with the key decides: every path inside the match returns, whatever the
    // outcome.
    for (const char* line = userDirs; line != nullptr && *line != '\0';) {
        const char* next = std::strchr(line, '\n');
        while (*line == ' ' || *line == '\t') ++line;
        if (std::strncmp(line, kKey, sizeof kKey - 1) == 0) {
            const char* value = line + sizeof kKey - 1;
            const char* close = std::strchr(value, '"');
            // The closing quote must lie on the same line as the key.
            if (close == nullptr || (next != nullptr && close > next)) return false;
            const int valueLength = static_cast<int>(close - value);
            int written = 0;
            if (std::strncmp(value, kHome, sizeof kHome - 1) == 0) {
                if (home == nullptr || home[0] == '\0') return false;
                const char* rest = value + sizeof kHome - 1;
                const int restLength = valueLength - static_cast<int>(sizeof kHome - 1);
                // Home "/home/me" with "$HOME/Pictures" gives "/home/me/Pictures"; "$HOME" or
                // "$HOME/" alone is refused.
                if (restLength == 0 || (restLength == 1 && rest[0] == '/')) return false;
                written = std::snprintf(folder, static_cast<std::size_t>(size), "%s%.*s", home, restLength, rest);
            } else if (value[0] == '/') {
                written = std::snprintf(folder, static_cast<std::size_t>(size), "%.*s", valueLength, value);
            } else {
                return false;
            }
            return written > 0 && written < size;
        }
        line = next != nullptr ? next + 1 : nullptr;
    }
    return false;
}

int ScreenshotFileName(const std::tm& time, int attempt, char* name, int size) {
    char suffix[16] = "";
    // Attempt 1 or less adds nothing; attempt 3 adds "-3".
    if (attempt > 1) std::snprintf(suffix, sizeof suffix, "-%d", attempt);
    // std::tm counts years from 1900 and months from 0, hence the additions.
    const int written = std::snprintf(name, static_cast<std::size_t>(size), "velmora-%04d-%02d-%02d-%02d%02d%02d%s.png",
                                      time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                                      time.tm_sec, suffix);
    return written > 0 && written < size ? written : -1;
}
