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
    return RunGame(options);
}
