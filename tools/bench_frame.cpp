// Measures whole playing frames of the real game: start-up, then a walk around
// the entrance hall and through its door into the great hall and back, frame by
// frame through the same RunFrame the game runs (headless, so nothing waits for
// the display). Prints the start-up time and the mean, 99th percentile and
// worst frame, with and without the frames that change rooms. Then it warps into
// the chess room, the busiest room with enemies, wakes all nine pieces and
// times the frames while they hunt the player.
//
//   bench_frame [--help]
//
// Run it from the project root (the game reads data/ from there), from a
// Release build. Times move 10-20 % between runs on shared machines.
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "maps/map_change.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Leg {
    int key;     // scan code held, or 0 for none
    int frames;  // how long
};

// From the new game's start (288, 608) in room 0: a loop about the hall back to
// the start, then up the nave through the door into room 1 and straight back.
constexpr Leg kRoute[] = {
    {kKeyLeft, 32}, {kKeyUp, 32}, {kKeyRight, 64}, {kKeyDown, 32}, {kKeyLeft, 32},
    {kKeyUp, 129},  {0, 24},      {kKeyDown, 1},   {0, 24},        {kKeyDown, 64},
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void PrintFrames(const char* label, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double time : times) sum += time;
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("%-28s %5zu frames  mean %.3f ms  p99 %.3f ms  worst %.3f ms\n", label, times.size(),
                sum / static_cast<double>(times.size()), p99, times.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::puts("bench_frame: times start-up and whole playing frames of the real game, headless.\n"
                  "Run from the project root; takes no arguments.");
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    const Clock::time_point started = Clock::now();
    if (StartKit(true) != 0) {
        std::fputs("bench_frame: the kit did not start\n", stderr);
        return 1;
    }
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    std::printf("start-up to the first frame: %.1f ms\n", Milliseconds(Clock::now() - started));

    // Leave the title the way a player does.
    std::uint8_t keys[256] = {};
    RunFrame(*game, keys);
    keys[kKeySpace] = 1;
    RunFrame(*game, keys);
    keys[kKeySpace] = 0;

    std::vector<double> steady;
    std::vector<double> roomChanges;
    for (const Leg& leg : kRoute) {
        for (int frame = 0; frame < leg.frames; ++frame) {
            std::memset(keys, 0, sizeof keys);
            if (leg.key != 0) keys[leg.key] = 1;
            // A change is pending from the frame that finds the exit to the one that
            // loads the new room; the ramps either side are ordinary frames.
            const bool changing = game->mapState.changePending == 1;
            const Clock::time_point begin = Clock::now();
            RunFrame(*game, keys);
            const double time = Milliseconds(Clock::now() - begin);
            (changing || game->mapState.changePending == 1 ? roomChanges : steady).push_back(time);
        }
    }
    PrintFrames("playing frames", steady);
    PrintFrames("frames around a room change", roomChanges);
    std::printf("the walk ends in room %d at (%d, %d)\n", game->mapState.mapId, game->player.x,
                game->player.y);

    // The chess room with its nine pieces all hunting; the player cannot die,
    // so every frame is a full one.
    constexpr int kChessRoom = 3;
    constexpr int kHuntFrames = 600;
    std::memset(keys, 0, sizeof keys);
    RequestWarp(kChessRoom, 608, 288);
    for (int frame = 0; frame < 30; ++frame) RunFrame(*game, keys);
    game->player.maxHp = 1 << 30;
    game->player.hp = 1 << 30;
    int awake = 0;
    for (Enemy& enemy : game->enemies[kChessRoom]) {
        if (enemy.active != 1) continue;
        enemy.alert = kMaxAlert;
        ++awake;
    }
    std::vector<double> hunting;
    for (int frame = 0; frame < kHuntFrames; ++frame) {
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, keys);
        hunting.push_back(Milliseconds(Clock::now() - begin));
    }
    char label[64];
    std::snprintf(label, sizeof label, "room %d, %d enemies hunting", game->mapState.mapId, awake);
    PrintFrames(label, hunting);
    EndKit();
    return 0;
}
