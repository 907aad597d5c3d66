// Prints how evenly PresentFrame paces a windowed run: the rate over a number
// of frames and how far each present strays from its n/60 s deadline. Run it
// under any display (a 144 Hz monitor, a variable-rate one, Xvfb): the pacing
// follows the clock, never the display's refresh, so the rate stays 60.
//   bench_pacing [FRAMES]    (default 600)
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts("usage: bench_pacing [FRAMES]   windowed frames to time (default 600)");
        return 0;
    }
    const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    SetWindowSize(640, 480);
    SetWindowTitle("Velmora pacing");
    if (InitKit() != 0) {
        std::fprintf(stderr, "bench_pacing: the kit cannot start (no display?)\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> shown;  // seconds since the first present
    shown.reserve(static_cast<std::size_t>(frames));
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        if (PresentFrame() != 0 || PumpMessages() != 0) break;
        shown.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        ClearScreen();
        DrawRect(i % 640, 200, i % 640 + 16, 216, MakeColor(255, 255, 255), 1);
    }
    EndKit();
    if (shown.size() < 2) return 1;
    const double first = shown.front();
    double worst = 0;
    std::vector<double> gaps;
    for (std::size_t n = 0; n < shown.size(); ++n) {
        worst = std::max(worst, std::abs(shown[n] - first - static_cast<double>(n) / 60.0));
        if (n > 0) gaps.push_back(shown[n] - shown[n - 1]);
    }
    std::sort(gaps.begin(), gaps.end());
    const double seconds = shown.back() - first;
    std::printf("frames          %zu over %.3f s\n", shown.size(), seconds);
    std::printf("rate            %.3f frames/s (target 60)\n", static_cast<double>(shown.size() - 1) / seconds);
    std::printf("frame gap       median %.3f ms, 1st %.3f ms, 99th %.3f ms\n", gaps[gaps.size() / 2] * 1e3,
                gaps[gaps.size() / 100] * 1e3, gaps[gaps.size() * 99 / 100] * 1e3);
    std::printf("worst drift     %.3f ms from the n/60 s schedule\n", worst * 1e3);
    return 0;
}
