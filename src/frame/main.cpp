// The entry point: with no arguments, the game; see launch_options.h for the rest.
#include "frame/game_run.h"
#include "frame/launch_options.h"

#include <cstdio>

int main(int argc, char** argv) {
    LaunchOptions options;
    char error[kMaxLaunchPath + 64];
    if (!ParseLaunchOptions(argc, argv, &options, error, sizeof error)) {
        std::fprintf(stderr, "velmora: %s\n%s", error, kLaunchUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kLaunchUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(kVersionText, stdout);
        return 0;
    }
    return RunGame(options);
}

// In sanitized builds: the system's D-Bus library, which SDL's X11 video driver
// uses, keeps a buffer until exit. It is not ours and not a fault of the game.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
