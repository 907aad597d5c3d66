/*
 * Turns a picture size and an output size into a whole-number scale and a centred rectangle, and
 * reads and writes the settings text as lines of a name, blanks and a value. ParseDisplaySettings
 * tries each line against every name, and FormatDisplaySettings writes the same line forms, so the
 * text survives a round trip.
 */
#include "platform/presentation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLargestScale = 64;

// The number after "name " at the start of a line, or false.
bool LineValue(const char* line, const char* name, int* value) {
    const std::size_t length = std::strlen(name);
    // The name must be followed by a space or tab, so "scalex 2" does not count as a "scale" line.
    if (std::strncmp(line, name, length) != 0 || (line[length] != ' ' && line[length] != '\t')) return false;
    char* end = nullptr;
    const long read = std::strtol(line + length, &end, 10);
    // strtol skips the blanks after the name itself; no digits, or a value outside
    // 0..kLargestScale, rejects the line.
    if (end == line + length || read < 0 || read > kLargestScale) return false;
    while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
    // Trailing blanks and a carriage return are allowed; anything else after the number rejects
    // the line.
    if (*end != '\n' && *end != '\0') return false;
    *value = static_cast<int>(read);
    return true;
}

// The rest of a "name PATH" line, without its line end and trailing blanks,
// into value; false when the line is another or the path is empty or too long.
bool LinePath(const char* line, const char* name, char* value, std::size_t size) {
    const std::size_t length = std::strlen(name);
    if (std::strncmp(line, name, length) != 0 || (line[length] != ' ' && line[length] != '\t')) return false;
    const char* start = line + length;
    while (*start == ' ' || *start == '\t') ++start;
    const char* end = start;
    while (*end != '\0' && *end != '\n') ++end;
    while (end > start && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r')) --end;
    const std::size_t pathLength = static_cast<std::size_t>(end - start);
    // On failure value is left untouched, so an empty or overlong path keeps the soundfont held
    // before.
    if (pathLength == 0 || pathLength >= size) return false;
    std::memcpy(value, start, pathLength);
    value[pathLength] = '\0';
    return true;
}

}  // namespace

int WholeScaleFactor(int availableWidth, int availableHeight, int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    const int across = availableWidth / width;
    const int down = availableHeight / height;
    // 1920 x 1080 for 640 x 480 gives 3 across and 2 down, so 2.
    const int factor = across < down ? across : down;
    return factor >= 1 ? factor : 1;
}

PresentRect CentredPicture(int outputWidth, int outputHeight, int width, int height) {
    const int factor = WholeScaleFactor(outputWidth, outputHeight, width, height);
    const int scaledWidth = width * factor;
    const int scaledHeight = height * factor;
    // For 1920 x 1080 and 640 x 480 this is (320, 60, 1280, 960); a 600 x 400 output keeps factor
    // 1 and gets x = -20, y = -40, cropping the edges.
    return {(outputWidth - scaledWidth) / 2, (outputHeight - scaledHeight) / 2, scaledWidth, scaledHeight};
}

void ParseDisplaySettings(const char* text, DisplaySettings* settings) {
    if (text == nullptr || settings == nullptr) return;
    for (const char* line = text; *line != '\0';) {
        int value = 0;
        // "scale 0" passes LineValue but is refused here; fullscreen takes only 0 or 1.
        if (LineValue(line, "scale", &value) && value >= 1) settings->scale = value;
        if (LineValue(line, "fullscreen", &value) && value <= 1) settings->fullscreen = value;
        LinePath(line, "soundfont", settings->soundFont, sizeof settings->soundFont);
        const char* next = std::strchr(line, '\n');
        if (next == nullptr) break;
        line = next + 1;
    }
}

int FormatDisplaySettings(const DisplaySettings& settings, char* text, int size) {
    const bool named = settings.soundFont[0] != '\0';
    const int written = std::snprintf(text, static_cast<std::size_t>(size), "scale %d\nfullscreen %d\n%s%s%s",
                                      settings.scale, settings.fullscreen, named ? "soundfont " : "",
                                      settings.soundFont, named ? "\n" : "");
    // snprintf returns the length the whole text needs, so a value of size or more means it was
    // cut short.
    return written >= 0 && written < size ? written : -1;
}
