/*
 * Parses the command line into LaunchOptions and holds the usage and version texts that main
 * prints. ParseLaunchOptions walks argv once; an option taking a value consumes the argument after
 * it, and CopyPath or the seed check writes any fault into the caller's error buffer.
 */
#include "frame/launch_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kLaunchUsage[] =
    "usage: velmora [--headless] [--replay FILE] [--record FILE] [--seed N]\n"
    "       velmora --help | --version\n"
    "With no arguments: the game, in a window (Alt+Enter or F11: fullscreen;\n"
    "F12: a screenshot). It reads its data beside the program or in the\n"
    "installed share/velmora/ folder, and keeps saves and settings in\n"
    "~/.local/share/velmora/ (VELMORA_USER_DIR overrides that folder).\n"
    "  --headless       no window, no sound, frames as fast as the machine allows\n"
    "  --replay FILE    take the keys from a replay script (see docs/replays.md)\n"
    "  --record FILE    write the keys played as a replay script\n"
    "  --seed N         seed the random numbers (0..4294967295)\n";

const char kVersionText[] = "Velmora ver1.03 (SDL2 port " VELMORA_PORT_VERSION ")\n";

namespace {

// Rejects a missing or empty value and any name of kMaxLaunchPath characters or more, so the copy
// never truncates: a 511-character name fits with its terminator, a 512-character one fails.
bool CopyPath(const char* value, char* path, const char* option, char* error, int errorSize) {
    if (value == nullptr || value[0] == '\0') {
        std::snprintf(error, static_cast<std::size_t>(errorSize), "%s needs a file name", option);
        return false;
    }
    if (std::strlen(value) >= static_cast<std::size_t>(kMaxLaunchPath)) {
        std::snprintf(error, static_cast<std::size_t>(errorSize), "%s: the file name is too long", option);
        return false;
    }
    std::snprintf(path, kMaxLaunchPath, "%s", value);
    return true;
}

}  // namespace

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions* options, char* error, int errorSize) {
    *options = LaunchOptions{};
    // Options start from their defaults and argv[0] is skipped; value looks one argument ahead so
    // that an option taking a file or number can read it and then step i past it.
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(argument, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            // Help and version only set flags and parsing goes on, so an unknown argument after
            // --help still fails.
            options->help = true;
        } else if (std::strcmp(argument, "--version") == 0) {
            options->version = true;
        } else if (std::strcmp(argument, "--replay") == 0) {
            if (!CopyPath(value, options->replayPath, argument, error, errorSize)) return false;
            ++i;
        } else if (std::strcmp(argument, "--record") == 0) {
            if (!CopyPath(value, options->recordPath, argument, error, errorSize)) return false;
            ++i;
        } else if (std::strcmp(argument, "--seed") == 0) {
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = value != nullptr ? std::strtoull(value, &end, 10) : 0;
            // The first-character test rejects a sign or space that strtoull would accept, so -1
            // cannot wrap to a huge value; *end catches trailing text, errno an overflow, and the
            // bound keeps 32 bits: 4294967295 passes, 4294967296 fails.
            if (value == nullptr || value[0] < '0' || value[0] > '9' || *end != '\0' || errno != 0 ||
                seed > 0xFFFFFFFFULL) {
                std::snprintf(error, static_cast<std::size_t>(errorSize), "--seed needs a number 0..4294967295");
                return false;
            }
            options->hasSeed = true;
            options->seed = static_cast<std::uint32_t>(seed);
            ++i;
        } else {
            std::snprintf(error, static_cast<std::size_t>(errorSize), "unknown argument '%s'", argument);
            return false;
        }
    }
    return true;
}
