// The errors that stop the game before it starts, said where a desktop user
// sees them: a message box when there is a display to show it on, and always
// the standard error stream (a terminal, or the session's journal).
#include "platform/kit.h"
#include "platform/kit_internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char StartError[1024] = "";

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

}  // namespace

void SetKitStartError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(StartError, sizeof StartError, format, arguments);
    va_end(arguments);
}

const char* KitStartError() { return StartError[0] != '\0' ? StartError : "the game's window cannot be opened"; }

void ShowStartError(const char* text, bool windowed) {
    if (text == nullptr) return;
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == '\n') --length;
    std::fprintf(stderr, "velmora: %.*s\n", static_cast<int>(length), text);
    std::fflush(stderr);
    // SDL's message box needs no started video system, only a display.
    if (windowed && HasDisplay()) {
        char shown[sizeof StartError + 4096];
        std::snprintf(shown, sizeof shown, "%.*s", static_cast<int>(length), text);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora cannot start", shown, nullptr);
    }
}
