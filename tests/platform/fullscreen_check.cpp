// Fullscreen under a window manager, as the window system sees it: the game's
// window, opened at 1x, is switched to fullscreen and back five times with F11
// (through the kit's own key handling). Each time, fullscreen must cover the
// whole screen, and windowed must come back at the very place and size it
// left, and the window's class must be the application id. Run by
// desktop_session_test.sh under Xvfb with openbox; the window's
// geometry is read with xwininfo, so what the manager did is what is checked.
#include "platform/kit.h"
#include "platform/kit_internal.h"

#include <SDL_syswm.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Geometry {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    bool operator==(const Geometry& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// "Absolute upper-left X: 12" and the like, from xwininfo.
Geometry ReadGeometry(const std::string& which) {
    Geometry geometry;
    const std::string command = "xwininfo " + which + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return geometry;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::sscanf(line, " Absolute upper-left X: %d", &geometry.x);
        std::sscanf(line, " Absolute upper-left Y: %d", &geometry.y);
        std::sscanf(line, " Width: %d", &geometry.width);
        std::sscanf(line, " Height: %d", &geometry.height);
    }
    pclose(pipe);
    return geometry;
}

std::string WindowId() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(KitSdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return "";
    return "-id " + std::to_string(static_cast<unsigned long>(info.info.x11.window));
}

// Frames for a while, so the window manager's answers arrive and are handled.
void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        PumpMessages();
        ClearScreen();
        PresentFrame();
    }
}

void PressF11() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(KitSdlWindow());
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_F11;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The window's geometry once it has stopped changing (the manager may take a
// few steps), or the last one seen.
Geometry SettledGeometry(const std::string& id) {
    Geometry last = ReadGeometry(id);
    for (int attempt = 0; attempt < 20; ++attempt) {
        RunFrames(15);
        const Geometry now = ReadGeometry(id);
        if (now == last) return now;
        last = now;
    }
    return last;
}

void Print(const char* what, const Geometry& g) {
    std::printf("%-12s %5d %5d %5d x %d\n", what, g.x, g.y, g.width, g.height);
}

}  // namespace

int main() {
    SetWindowSize(640, 480);
    ChangeWindowMode(1);
    SetWindowTitle("Velmora fullscreen check");
    SetKitOptions(KitOptions{});
    if (InitKit() != 0) {
        std::printf("the kit cannot start: %s\n", KitStartError());
        return 1;
    }
    const std::string id = WindowId();
    if (id.empty()) {
        std::printf("not an X11 window (SDL_VIDEODRIVER=x11 is needed)\n");
        EndKit();
        return 1;
    }
    // The window's class names the desktop entry, so desktops match the two.
    std::string windowClass;
    if (std::FILE* pipe = popen(("xprop " + id + " WM_CLASS 2>/dev/null").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe) != nullptr) windowClass += line;
        pclose(pipe);
    }
    std::printf("%s", windowClass.c_str());
    int faults = 0;
    if (windowClass.find("\"io.github.velmora.Velmora\"") == std::string::npos) {
        std::printf("the window's class is not the application id\n");
        ++faults;
    }
    const Geometry screen = ReadGeometry("-root");
    const Geometry windowed = SettledGeometry(id);
    Print("screen", screen);
    Print("windowed", windowed);
    if (windowed.width != 640 || windowed.height != 480) {
        std::printf("the window opened at %d x %d, not 640 x 480\n", windowed.width, windowed.height);
        ++faults;
    }
    for (int round = 1; round <= 5; ++round) {
        PressF11();
        const Geometry full = SettledGeometry(id);
        PressF11();
        const Geometry back = SettledGeometry(id);
        char label[32];
        std::snprintf(label, sizeof label, "full %d", round);
        Print(label, full);
        std::snprintf(label, sizeof label, "back %d", round);
        Print(label, back);
        if (!(full == Geometry{0, 0, screen.width, screen.height})) {
            std::printf("round %d: fullscreen does not cover the screen\n", round);
            ++faults;
        }
        if (!(back == windowed)) {
            std::printf("round %d: the window did not come back where it was\n", round);
            ++faults;
        }
    }
    EndKit();
    std::printf(faults == 0 ? "fullscreen toggled 5 times: covers the screen, returns in place\n"
                            : "fullscreen check failed\n");
    return faults == 0 ? 0 : 1;
}

// In sanitized builds, as in the game: the system's D-Bus library, which SDL's
// X11 video driver uses, keeps a buffer until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
