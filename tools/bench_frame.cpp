// Measures the real game against its speed and memory goals, in one run:
//
// - start-up to the first finished frame, headless and with a sound device;
// - the whole playing frame in a fixed view of each room the castle walk
//   reaches (the player standing still where the walk enters it), with pixels;
// - the castle walk (tests/replays/castle_walk.txt) frame by frame with pixels:
//   steady frames, the frames that load a room (first and later visits), and
//   the heap allocations of every steady frame;
// - the same walk headless as replays run it (no pixels unless a screenshot
//   reads the frame), in frames a second and times real time;
// - combat in the chess room: the nine pieces hunting, the busiest battle that
//   can be staged, every attack on every slot, with their heap allocations;
// - peak memory, headless and with a sound device;
// - the first appearance of effects, as a player meets them: frames at 60 a
//   second from a cold start, the title, a while on the first screen, then the
//   first cast of each skill; the worst frame of each cast is the one that
//   first draws its sheets;
// - a session as a player feels it (first of all): a fresh process with a sound
//   device, timed from exec to its first presented frame, then paced frames
//   with their present through the title, the first fade, the castle walk's
//   room changes with their music and a fight (in a real X window when there
//   is a display, as under xvfb-run); the main thread's processor time beside
//   the wall time of every frame, the worst frame of each kind with what it was
//   doing and its allocations, a histogram of the frames' processor time, and
//   the load average of the machine.
//
// Times are also given as a share of the 16.7 ms a frame lasts at 60 frames a
// second. The measurements with a sound device and the headless replay run in
// fresh processes of this program, so that each starts cold.
//
//   bench_frame [--help | --player [runs]]
//
// Run it from the project root, from a Release build; compare builds in one
// sitting, as times move 10-20 % between runs on shared machines.
#include "allocation_counter.h"
#include "combat/effect_draw.h"
#include "combat/skills.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Present in builds whose kit can skip producing pixels.
int SetPixelsSkipped(int skipped) __attribute__((weak));
// Present in builds whose kit prepares pictures in the background.
int ImagesBeingPrepared() __attribute__((weak));
// Present in builds whose kit renders glyphs ahead in the background.
int GlyphsBeingPrepared() __attribute__((weak));

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr char kWalk[] = "tests/replays/castle_walk.txt";
constexpr int kViewFrames = 240;      // frames measured standing in each room
constexpr int kSettleFrames = 1;      // after a room change, before a view is measured
constexpr int kSoundFrames = 120;
constexpr int kCalmBeforeSteady = 3;  // calm frames before the steady ones begin     // frames run with a sound device after start-up

const Clock::time_point ProgramStart = Clock::now();

// Processor time of the whole process (all threads) so far: start-up on a busy
// shared machine waits for the processor, and this leaves the waiting out.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

long PeakMemoryKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return peak;
}

struct Summary {
    std::size_t count = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
    double mean = 0;
};

Summary Summarise(std::vector<double> times) {
    Summary summary;
    if (times.empty()) return summary;
    std::sort(times.begin(), times.end());
    summary.count = times.size();
    summary.median = times[times.size() / 2];
    summary.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    summary.worst = times.back();
    double sum = 0;
    for (const double time : times) sum += time;
    summary.mean = sum / static_cast<double>(times.size());
    return summary;
}

void PrintRow(const char* what, double ms, const char* goal) {
    std::printf("%-52s %9.3f ms  %6.1f %% of a frame   goal %s\n", what, ms, 100.0 * ms / kFrameMs, goal);
}

bool StartGame(bool headless, std::unique_ptr<GameState>* game, bool skipPixels = false) {
    if (StartKit(headless) != 0) return false;
    *game = std::make_unique<GameState>();
    // Headless replays skip pixels from start-up on, as the game runs them.
    if (skipPixels && SetPixelsSkipped != nullptr) SetPixelsSkipped(1);
    ResetGameState(**game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    return true;
}

bool StartWalk(ReplaySession* walk) {
    char error[512];
    if (StartReplay(kWalk, walk, error, sizeof error)) return true;
    std::fprintf(stderr, "bench_frame: %s\n", error);
    return false;
}

// The castle walk headless as the replay tests run it; prints what the parent reads.
int MeasureSkippedWalk() {
    std::unique_ptr<GameState> game;
    if (!StartGame(true, &game, true)) return 1;
    ReplaySession walk;
    if (!StartWalk(&walk)) return 1;
    int frames = 0;
    const Clock::time_point begin = Clock::now();
    while (PrepareReplayFrame(walk, *game)) {
        if (RunFrame(*game, walk.keys) != FrameResult::kContinue) break;
        ++frames;
    }
    const double seconds = Milliseconds(Clock::now() - begin) / 1000.0;
    std::printf("frames %d seconds %.6f peak %ld failures %d\n", frames, seconds, PeakMemoryKib(), walk.failures);
    EndKit();
    return 0;
}

// Start-up with the dummy video and audio drivers: a real mixer, music streams
// and sound effects, and frame pacing; then the title and the first room.
int MeasureSoundStart(int argc) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (StartKit(false) != 0) return 1;
    const double kitStarted = Milliseconds(Clock::now() - ProgramStart);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    const double loaded = Milliseconds(Clock::now() - ProgramStart);
    std::uint8_t keys[256] = {};
    RunFrame(*game, keys);
    const double startup = Milliseconds(Clock::now() - ProgramStart);
    const double startupCpu = CpuMilliseconds();
    if (argc > 2) std::fprintf(stderr, "kit %.1f ms, assets %.1f ms, first frame %.1f ms\n", kitStarted, loaded - kitStarted, startup - loaded);
    for (int frame = 0; frame < kSoundFrames; ++frame) {
        keys[0x39] = frame == 10 ? 1 : 0;  // Space leaves the title
        RunFrame(*game, keys);
    }
    std::printf("startup %.3f cpu %.3f peak %ld\n", startup, startupCpu, PeakMemoryKib());
    EndKit();
    return 0;
}

// Waits, presenting frames, until the kit has every picture it was asked to
// prepare ready to draw; the time waited.
double WaitForPreparedImages() {
    const Clock::time_point begin = Clock::now();
    if (ImagesBeingPrepared == nullptr) return 0;
    while (ImagesBeingPrepared() > 0 || (GlyphsBeingPrepared != nullptr && GlyphsBeingPrepared() > 0)) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Milliseconds(Clock::now() - begin);
}

// Whether an effect of the player's runs (the cast launched).
bool PlayerEffectRuns(const GameState& game) {
    for (const auto& kind : game.playerEffects.effects) {
        for (const Effect& effect : kind) {
            if (effect.remaining > 0) return true;
        }
    }
    return false;
}

// The first appearance of effects in a fresh process, frames paced at 60 a
// second as a player plays them (only the frames' own work is timed): one
// second on the title, waitFrames on the first screen, then the fireball, and
// after it flame, darkness, storm and ice, two seconds apart; then all five
// again. Prints the worst calm frame before the casts, the worst frame of each
// first cast and of each second cast (the cost of drawing the effects, without
// their first appearance), and how many casts launched.
int MeasureFirstEffects(int waitFrames) {
    std::unique_ptr<GameState> game;
    if (!StartGame(true, &game)) return 1;
    std::uint8_t keys[256] = {};
    Clock::time_point next = Clock::now();
    const auto frame = [&](int key) {
        std::memset(keys, 0, sizeof keys);
        if (key >= 0) keys[key] = 1;
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, keys);
        const double ms = Milliseconds(Clock::now() - begin);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        return ms;
    };
    double calm = 0;
    frame(-1);  // start-up's own first frame
    for (int i = 1; i < 60; ++i) calm = std::max(calm, frame(-1));
    calm = std::max(calm, frame(kKeySpace));
    for (int i = 0; i < waitFrames; ++i) calm = std::max(calm, frame(-1));
    for (Skill& skill : game->skills) skill.learned = 1;
    const int skills[] = {kSkillFire, kSkillFlame, kSkillDarkness, kSkillStorm, kSkillIceBlock};
    double worst[2][5] = {};
    int launched = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            BindHotKey(1, skills[i]);
            game->player.mp = game->player.maxMp;
            bool runs = false;
            for (int f = 0; f < 120; ++f) {
                worst[round][i] = std::max(worst[round][i], frame(f == 0 ? kKeyA : -1));
                runs = runs || PlayerEffectRuns(*game);
            }
            launched += runs ? 1 : 0;
        }
    }
    std::printf("%.3f", calm);
    for (const auto& round : worst) {
        for (const double ms : round) std::printf(" %.3f", ms);
    }
    std::printf(" %d\n", launched);
    EndKit();
    return 0;
}

// Runs this program again with one argument and reads the numbers it prints.
bool RunChild(const char* self, const char* argument, const char* format, int fields, double* a, double* b,
              double* c) {
    const std::string command = std::string("'") + self + "' " + argument;
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    const int status = pclose(child);
    return read && status == 0 && std::sscanf(line, format, a, b, c) == fields;
}

// The worst frames of MeasureFirstEffects in a child process: the calm frames
// before the first cast, the five first casts, the five second casts.
bool RunFirstEffects(const char* self, int waitFrames, double (&worst)[11], int* launched) {
    const std::string command = std::string("'") + self + "' --first-effects " + std::to_string(waitFrames);
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    const int status = pclose(child);
    if (!read || status != 0) return false;
    int at = 0;
    for (double& ms : worst) {
        int used = 0;
        if (std::sscanf(line + at, "%lf%n", &ms, &used) != 1) return false;
        at += used;
    }
    return std::sscanf(line + at, "%d", launched) == 1;
}

// Processor time of the calling thread so far; for the main thread, since exec.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double RealtimeMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string LoadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    if (file == nullptr) return "?";
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!read) return "?";
    const char* third = std::strchr(line, ' ');
    third = third != nullptr ? std::strchr(third + 1, ' ') : nullptr;
    third = third != nullptr ? std::strchr(third + 1, ' ') : nullptr;
    return third != nullptr ? std::string(line, static_cast<std::size_t>(third - line)) : std::string(line);
}

// What a frame of a session was doing, for its worst frame.
enum SessionKind { kKindTitle, kKindFade, kKindRoomChange, kKindPlaying, kKindFight, kSessionKindCount };
constexpr const char* kSessionKindNames[kSessionKindCount] = {"title", "fade (first and later)",
                                                              "room change (music starts)", "playing",
                                                              "fight (skills and enemies)"};
constexpr char kFight[] = "tests/replays/skills_in_the_dining_room.txt";
// Upper bounds of the histogram's bins of main-thread processor time per frame.
constexpr double kHistogramBounds[] = {0.25, 0.5, 1, 2, 4, 8, 16};
constexpr int kHistogramBins = sizeof kHistogramBounds / sizeof kHistogramBounds[0] + 1;

struct KindRecord {
    int frames = 0;
    double worstCpu = 0;
    double worstWall = 0;
    int worstFrame = -1;  // the frame of the worst processor time
    int worstRoom = -1;
    long worstAllocations = 0;  // the main thread's heap allocations in that frame
};

// Frames of the session to profile, named by BENCH_PROFILE_FRAMES ("60,200"):
// around each, "enable" and "disable" are written to the control fifo of a
// perf started disabled, named by BENCH_PERF_FIFO:
//   mkfifo ctl
//   BENCH_PERF_FIFO=ctl BENCH_PROFILE_FRAMES=200 perf record -D -1 --control fifo:ctl -g -- bench_frame --session
// BENCH_FRAME_LOG set: every frame's figures on the error stream.
struct ProfiledFrames {
    int frames[16] = {};
    int count = 0;
    std::FILE* control = nullptr;

    bool Has(int frame) const {
        for (int i = 0; i < count; ++i) {
            if (frames[i] == frame) return true;
        }
        return false;
    }
    void Tell(const char* command) const {
        if (control == nullptr) return;
        std::fprintf(control, "%s\n", command);
        std::fflush(control);
    }
};

ProfiledFrames ProfiledFramesFromEnvironment() {
    ProfiledFrames profiled;
    const char* fifo = std::getenv("BENCH_PERF_FIFO");
    const char* list = std::getenv("BENCH_PROFILE_FRAMES");
    if (fifo == nullptr || list == nullptr) return profiled;
    for (char* end = nullptr; profiled.count < 16; list = end + 1) {
        profiled.frames[profiled.count++] = static_cast<int>(std::strtol(list, &end, 10));
        if (*end != ',') break;
    }
    profiled.control = std::fopen(fifo, "w");
    return profiled;
}

// A whole session as a player plays it, in a fresh process started by the
// parent (argv[2]: the parent's clock just before it started this one, so
// exec, the libraries' loading and start-up are all counted): the dummy video
// and audio drivers (a real mixer and music streams), frames paced at 60 a
// second with their present, one second on the title, then the castle walk
// (the first fade, every room change with its music). Each frame's main-thread
// processor time and wall time are taken; prints start-up, then per kind of
// frame its count and worst frame, then the frames over 4 ms of processor time,
// the first fade's worst frame and peak memory.
int MeasureSession(int argc, char** argv) {
    const double spawned = argc > 2 ? std::atof(argv[2]) : RealtimeMilliseconds();
    // A real window when there is a display (xvfb-run), so the present is the X one.
    const char* display = std::getenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", display != nullptr && display[0] != '\0' ? "x11" : "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (StartKit(false) != 0) return 1;
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    std::uint8_t keys[256] = {};
    RunFrame(*game, keys);
    const double startWall = RealtimeMilliseconds() - spawned;
    const double startThread = ThreadCpuMilliseconds();
    const double startProcess = CpuMilliseconds();
    KindRecord kinds[kSessionKindCount];
    int overBudget = 0;
    int allocatingFrames = 0;   // frames whose main thread allocated
    long sessionAllocations = 0;
    int frameNumber = 0;
    double firstFadeCpu = 0;
    double firstFadeWall = 0;
    bool fadeSeen = false;
    bool firstFadeOver = false;
    bool fighting = false;
    int histogram[kHistogramBins] = {};
    Clock::time_point next = Clock::now();
    const ProfiledFrames profiled = ProfiledFramesFromEnvironment();
    const bool logFrames = std::getenv("BENCH_FRAME_LOG") != nullptr;
    const auto frame = [&](const std::uint8_t* frameKeys) {
        const bool profiling = profiled.Has(frameNumber);
        if (profiling) profiled.Tell("enable");
        const int roomBefore = game->mapState.mapId;
        const bool changeBefore = game->mapState.changePending == 1;
        const bool fadeBefore = game->transition.active != 0;
        const std::uint64_t allocationsBegin = ThisThreadAllocations;
        const double cpuBegin = ThreadCpuMilliseconds();
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, frameKeys);
        const double wall = Milliseconds(Clock::now() - begin);
        const double cpu = ThreadCpuMilliseconds() - cpuBegin;
        const auto allocations = static_cast<long>(ThisThreadAllocations - allocationsBegin);
        if (profiling) profiled.Tell("disable");
        const bool fade = fadeBefore || game->transition.active != 0;
        SessionKind kind = kKindPlaying;
        if (game->mapState.mapId != roomBefore || changeBefore) {
            kind = kKindRoomChange;
        } else if (fade) {
            kind = kKindFade;
        } else if (GameMode == kGameModeTitle) {
            kind = kKindTitle;
        } else if (fighting) {
            kind = kKindFight;
        }
        int bin = 0;
        while (bin < kHistogramBins - 1 && cpu > kHistogramBounds[bin]) ++bin;
        ++histogram[bin];
        if (fade && !firstFadeOver) {
            fadeSeen = true;
            firstFadeCpu = std::max(firstFadeCpu, cpu);
            firstFadeWall = std::max(firstFadeWall, wall);
        } else if (fadeSeen) {
            firstFadeOver = true;
        }
        KindRecord& record = kinds[kind];
        ++record.frames;
        if (cpu > record.worstCpu) {
            record.worstCpu = cpu;
            record.worstFrame = frameNumber;
            record.worstRoom = game->mapState.mapId;
            record.worstAllocations = allocations;
        }
        record.worstWall = std::max(record.worstWall, wall);
        overBudget += cpu > 4.0 ? 1 : 0;
        allocatingFrames += allocations > 0 ? 1 : 0;
        sessionAllocations += allocations;
        if (logFrames) {
            std::fprintf(stderr, "frame %d %s: %.3f ms processor, %.3f ms wall, %ld allocations, room %d\n",
                         frameNumber, kSessionKindNames[kind], cpu, wall, allocations, game->mapState.mapId);
        }
        ++frameNumber;
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    };
    for (int i = 0; i < 60; ++i) frame(keys);
    ReplaySession walk;
    if (!StartWalk(&walk)) return 1;
    while (PrepareReplayFrame(walk, *game)) frame(walk.keys);
    // Then a fight: every skill cast among the dining room's enemies.
    ReplaySession fight;
    char error[512];
    if (!StartReplay(kFight, &fight, error, sizeof error)) return 1;
    fighting = true;
    while (PrepareReplayFrame(fight, *game)) frame(fight.keys);
    const long peak = PeakMemoryKib();
    EndKit();
    std::printf("start %.3f %.3f %.3f fade %.3f %.3f over %d of %d peak %ld allocating %d %ld\n", startWall,
                startThread, startProcess, firstFadeCpu, firstFadeWall, overBudget, frameNumber, peak, allocatingFrames,
                sessionAllocations);
    for (int k = 0; k < kSessionKindCount; ++k) {
        std::printf("kind %d %d %.3f %.3f %d %d %ld\n", k, kinds[k].frames, kinds[k].worstCpu, kinds[k].worstWall,
                    kinds[k].worstFrame, kinds[k].worstRoom, kinds[k].worstAllocations);
    }
    std::printf("histogram");
    for (const int count : histogram) std::printf(" %d", count);
    std::printf(" driver %s\n", std::getenv("SDL_VIDEODRIVER"));
    return walk.failures == 0 && fight.failures == 0 ? 0 : 1;
}

// Runs MeasureSession in a child process and prints its rows.
bool RunSession(const char* self) {
    const std::string command =
        std::string("'") + self + "' --session " + std::to_string(static_cast<long long>(RealtimeMilliseconds()));
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return false;
    char line[512] = {};
    double startWall = 0;
    double startThread = 0;
    double startProcess = 0;
    double fadeCpu = 0;
    double fadeWall = 0;
    int over = 0;
    int frames = 0;
    long peak = 0;
    int allocatingFrames = 0;
    long allocations = 0;
    bool read = std::fgets(line, sizeof line, child) != nullptr &&
                std::sscanf(line, "start %lf %lf %lf fade %lf %lf over %d of %d peak %ld allocating %d %ld", &startWall,
                            &startThread, &startProcess, &fadeCpu, &fadeWall, &over, &frames, &peak, &allocatingFrames,
                            &allocations) == 10;
    KindRecord kinds[kSessionKindCount];
    for (int k = 0; read && k < kSessionKindCount; ++k) {
        int index = 0;
        read = std::fgets(line, sizeof line, child) != nullptr &&
               std::sscanf(line, "kind %d %d %lf %lf %d %d %ld", &index, &kinds[k].frames, &kinds[k].worstCpu,
                           &kinds[k].worstWall, &kinds[k].worstFrame, &kinds[k].worstRoom,
                           &kinds[k].worstAllocations) == 7;
    }
    int histogram[kHistogramBins] = {};
    char driver[32] = "?";
    if (read && std::fgets(line, sizeof line, child) != nullptr) {
        const char* at = line + std::strlen("histogram");
        for (int& count : histogram) {
            char* end = nullptr;
            count = static_cast<int>(std::strtol(at, &end, 10));
            at = end;
        }
        std::sscanf(at, " driver %31s", driver);
    }
    const int status = pclose(child);
    if (!read) return false;
    std::printf("a paced session with a sound device (dummy audio, %s video), load average %s%s:\n", driver,
                LoadAverage().c_str(), status == 0 ? "" : " (the replays' expectations failed)");
    // One row per goal, with its ratio to the goal (above 1 x: not met).
    const KindRecord* worst = &kinds[0];
    for (const KindRecord& kind : kinds) worst = kind.worstCpu > worst->worstCpu ? &kind : worst;
    std::printf("  goal 1, no frame over 4 ms of main-thread processor time: worst %.3f ms (%s, frame %d, room %d); "
                "%d of %d frames over   %.2f x\n",
                worst->worstCpu, kSessionKindNames[worst - kinds], worst->worstFrame, worst->worstRoom, over, frames,
                worst->worstCpu / 4.0);
    std::printf("  goal 2, start-up with a sound device, exec to the first presented frame: %.1f ms main-thread "
                "processor (process %.1f, wall %.1f) of 150   %.2f x\n",
                startThread, startProcess, startWall, startThread / 150.0);
    std::printf("  goal 3, peak memory of the whole session: %.1f MiB of 80   %.2f x\n",
                static_cast<double>(peak) / 1024.0, static_cast<double>(peak) / 1024.0 / 80.0);
    std::printf("  goal 4, frames after start-up that allocate on the main thread: %d of %d (%ld allocations; "
                "windowed, libX11 makes 3 a frame)   goal 0\n",
                allocatingFrames, frames, allocations);
    std::printf("  the rows below: processor time is the main thread's; wall time includes the present and its wait "
                "for the frame's turn (16.7 ms a frame)\n");
    std::printf("  %-50s %8.1f ms wall  %8.1f ms main thread  %8.1f ms process   goal <= 150 ms processor (%.2f x)\n",
                "start-up, exec to the first presented frame", startWall, startThread, startProcess,
                startThread / 150.0);
    std::printf("  %-50s %8.3f ms wall  %8.3f ms processor   goal <= 4 ms (%.2f x)\n", "the first fade, worst frame",
                fadeWall, fadeCpu, fadeCpu / 4.0);
    for (int k = 0; k < kSessionKindCount; ++k) {
        std::printf("  worst %-44s %8.3f ms wall  %8.3f ms processor (frame %d, room %d, %ld allocations; %d "
                    "frames)  goal <= 4 ms (%.2f x)\n",
                    kSessionKindNames[k], kinds[k].worstWall, kinds[k].worstCpu, kinds[k].worstFrame,
                    kinds[k].worstRoom, kinds[k].worstAllocations, kinds[k].frames, kinds[k].worstCpu / 4.0);
    }
    std::printf("  %-50s %d of %d   goal 0\n", "frames over 4 ms of main-thread processor time", over, frames);
    std::printf("  frames by main-thread processor time:");
    for (int bin = 0; bin < kHistogramBins; ++bin) {
        if (bin < kHistogramBins - 1) {
            std::printf(" <=%g ms: %d,", kHistogramBounds[bin], histogram[bin]);
        } else {
            std::printf(" more: %d\n", histogram[bin]);
        }
    }
    std::printf("  %-50s %8.1f MiB   goal <= 80 MiB (%.2f x)\n", "peak memory, the whole session",
                static_cast<double>(peak) / 1024.0, static_cast<double>(peak) / 1024.0 / 80.0);
    return true;
}

// Combat frames, with their heap allocations counted.
std::uint64_t CombatAllocations = 0;
int CombatAllocatingFrames = 0;

double RunTimedFrame(GameState& game, const std::uint8_t* keys) {
    const std::uint64_t before = HeapAllocations.load();
    const Clock::time_point begin = Clock::now();
    RunFrame(game, keys);
    const double ms = Milliseconds(Clock::now() - begin);
    const std::uint64_t made = HeapAllocations.load() - before;
    CombatAllocations += made;
    CombatAllocatingFrames += made > 0 ? 1 : 0;
    return ms;
}

// How many of the five skills have an effect running.
int SkillsRunning(const GameState& game) {
    const EffectGroup& effects = game.playerEffects;
    const auto runs = [&effects](int kind) {
        for (const Effect& effect : effects.effects[kind]) {
            if (effect.remaining > 0) return true;
        }
        return false;
    };
    // Fire, flame, darkness (its mines and blasts), storm, ice blocks.
    return (runs(0) ? 1 : 0) + (runs(1) ? 1 : 0) + (runs(2) || runs(3) ? 1 : 0) + (runs(4) ? 1 : 0) +
           (runs(5) ? 1 : 0);
}

// The chess room: idle frames, then the staged battle.
void BenchChessRoom(GameState& game, std::vector<double>* hunting, std::vector<double>* battle,
                    std::vector<double>* allSkills, int* mostSkills, std::vector<double>* overload,
                    double* idleInstanceNs) {
    std::uint8_t keys[256] = {};
    RequestWarp(3, 352, 288);
    for (int frame = 0; frame < 30; ++frame) RunFrame(game, keys);
    // The nine pieces all hunting; the player cannot die, so every frame is a full one.
    game.player.maxHp = 1 << 30;
    game.player.hp = 1 << 30;
    for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
        if (enemy.active == 1) enemy.alert = kMaxAlert;
    }
    for (int frame = 0; frame < 600; ++frame) hunting->push_back(RunTimedFrame(game, keys));

    for (Skill& skill : game.skills) skill.learned = 1;
    BindHotKey(1, kSkillStorm);
    BindHotKey(2, kSkillDarkness);
    BindHotKey(3, kSkillIceBlock);
    BindHotKey(4, kSkillFlame);
    // Each cast once the last has ended, longest-lived first, then the fireball
    // while all the others still run.
    const int castKeys[] = {kKeyA, kKeyS, kKeyS, kKeyD, kKeyF};
    int nextCast = 0;
    bool fired = false;
    for (int frame = 0; frame < 400; ++frame) {
        std::memset(keys, 0, sizeof keys);
        if (PlayerCasting == 0 && nextCast < 5 && frame % 2 == 0) {
            keys[castKeys[nextCast]] = 1;
            ++nextCast;
        } else if (nextCast == 5 && PlayerCasting == 0 && !fired && game.playerEffects.effects[1][0].remaining > 0) {
            BindHotKey(1, kSkillFire);
            keys[kKeyA] = 1;
            fired = true;
        }
        // The attacks chess pieces have: the red burst of the queen, the bishops
        // and the rooks, the green fan of the pawns.
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
            if (enemy.active != 1) continue;
            if (enemy.kind == kKindQueen || enemy.kind == kKindBishop || enemy.kind == kKindRook) {
                enemy.attackRequest[7] = 1;
            }
            if (enemy.kind == kKindPawn) enemy.attackRequest[10] = 1;
        }
        game.player.hp = game.player.maxHp;  // the player outlives the battle
        const double time = RunTimedFrame(game, keys);
        battle->push_back(time);
        const int running = SkillsRunning(game);
        if (running > *mostSkills) {
            *mostSkills = running;
            allSkills->clear();
        }
        if (running == *mostSkills) allSkills->push_back(time);
    }
    // The same frames with every attack of every kind on all nine slots, far
    // more than any room holds: the heaviest the effect tables can draw.
    for (int frame = 0; frame < 200; ++frame) {
        std::memset(keys, 0, sizeof keys);
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
            for (int attack = 5; attack <= 11; ++attack) enemy.attackRequest[attack] = 1;
        }
        game.player.hp = game.player.maxHp;
        overload->push_back(RunTimedFrame(game, keys));
    }

    // An idle effect instance, drawn: the two tests of its circle and itself.
    static EffectGroup idle;
    ResetEffectGroup(idle, EffectSide::kEnemy);
    constexpr int kRounds = 2000;
    const Clock::time_point begin = Clock::now();
    for (int round = 0; round < kRounds; ++round) DrawEffectGroup(idle, game.effectSheets, GameCamera);
    *idleInstanceNs = Milliseconds(Clock::now() - begin) * 1e6 / (kRounds * 108.0);
}

struct RoomView {
    int room = -1;
    std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--skipped-walk") == 0) return MeasureSkippedWalk();
    if (argc > 1 && std::strcmp(argv[1], "--sound-start") == 0) return MeasureSoundStart(argc);
    if (argc > 2 && std::strcmp(argv[1], "--first-effects") == 0) return MeasureFirstEffects(std::atoi(argv[2]));
    if (argc > 1 && std::strcmp(argv[1], "--session") == 0) return MeasureSession(argc, argv);
    // Only the paced sessions, each in a fresh process: quick to compare builds.
    if (argc > 1 && std::strcmp(argv[1], "--player") == 0) {
        const int runs = argc > 2 ? std::atoi(argv[2]) : 1;
        for (int run = 0; run < runs; ++run) {
            if (!RunSession(argv[0])) std::puts("the paced session failed");
        }
        return 0;
    }
    if (argc > 1) {
        std::puts("bench_frame: measures start-up, frames, room changes, replay speed, allocations and\n"
                  "peak memory of the real game. Run from the project root, without arguments for every\n"
                  "measure, or with --player [runs] for the paced sessions a player feels only.");
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }

    std::unique_ptr<GameState> game;
    if (!StartGame(true, &game)) {
        std::fputs("bench_frame: the kit did not start\n", stderr);
        return 1;
    }
    const double headlessStart = Milliseconds(Clock::now() - ProgramStart);
    const double headlessStartCpu = CpuMilliseconds();
    // Pictures prepared in the background from start-up on (the effect
    // sheets) would share the processor with, and allocate during, the walk.
    const double preparedAfter = WaitForPreparedImages();
    ReplaySession walk;
    if (!StartWalk(&walk)) return 1;

    // The walk with pixels, standing still for a while in each room it enters.
    std::vector<double> steady;
    std::vector<double> firstLoads;
    std::vector<double> laterLoads;
    std::vector<RoomView> views;
    std::uint64_t steadyAllocations = 0;
    std::uint64_t worstFrameAllocations = 0;
    int allocatingFrames = 0;
    bool visited[16] = {};
    double changeWorst = 0;
    bool changeFirstVisit = false;
    int settle = -1;
    int calmFrames = 0;
    const std::uint8_t idleKeys[256] = {};
    int walkFrames = 0;
    double walkMs = 0;
    const auto timeFrame = [&](const std::uint8_t* keys, double* ms, std::uint64_t* allocations) {
        const std::uint64_t before = HeapAllocations.load();
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, keys);
        *ms = Milliseconds(Clock::now() - begin);
        *allocations = HeapAllocations.load() - before;
    };
    while (PrepareReplayFrame(walk, *game)) {
        const int roomBefore = game->mapState.mapId;
        const bool changeBefore = game->mapState.changePending == 1;
        const int transitionBefore = game->transition.active;
        double ms = 0;
        std::uint64_t allocations = 0;
        timeFrame(walk.keys, &ms, &allocations);
        ++walkFrames;
        walkMs += ms;
        const int room = game->mapState.mapId;
        // A room change takes two frames: the one that switches the room, and
        // the one that loads its map and draws it for the first time. The
        // heavier of the two counts, as a first or a later visit of the room.
        if (room != roomBefore) {
            changeWorst = ms;
            changeFirstVisit = !visited[room & 15];
        }
        if (room != roomBefore || (changeBefore && game->mapState.changePending == 0)) {
            changeWorst = std::max(changeWorst, ms);
            if (game->mapState.changePending == 0) {
                (changeFirstVisit ? firstLoads : laterLoads).push_back(changeWorst);
                changeFirstVisit = false;
                changeWorst = 0;
            }
            visited[room & 15] = true;
            settle = kSettleFrames;
            calmFrames = 0;
            continue;
        }
        // Steady: in play, no room change or fade under way, and none in the
        // frames just before (which show pictures for the first time).
        const bool calm = !changeBefore && game->mapState.changePending == 0 && GameMode == kGameModePlaying &&
                          transitionBefore == 0 && game->transition.active == 0;
        calmFrames = calm ? calmFrames + 1 : 0;
        if (calmFrames <= kCalmBeforeSteady) continue;
        steady.push_back(ms);
        steadyAllocations += allocations;
        if (allocations > 0) ++allocatingFrames;
        worstFrameAllocations = std::max(worstFrameAllocations, allocations);
        // A view is measured once the fade is over, between two of the walk's
        // steps (the player standing on a whole tile), so the walk goes on as written.
        if (settle > 0) --settle;
        if (settle == 0 && game->player.x % 32 == 0 && game->player.y % 32 == 0) {
            settle = -1;
            bool measured = false;
            for (const RoomView& view : views) measured = measured || view.room == room;
            if (measured) continue;
            RoomView view;
            view.room = room;
            for (int frame = 0; frame < kViewFrames; ++frame) {
                timeFrame(idleKeys, &ms, &allocations);
                view.times.push_back(ms);
            }
            views.push_back(view);
        }
    }
    // Combat in the chess room, after the walk: the pieces hunting, then the
    // busiest battle that can be staged (every skill and the pieces' attacks),
    // then every attack of every kind on all nine slots.
    std::vector<double> hunting;
    std::vector<double> battle;
    std::vector<double> allSkills;
    std::vector<double> overload;
    double idleInstanceNs = 0;
    int mostSkills = 0;
    const int walkEndRoom = game->mapState.mapId;
    const int walkEndX = game->player.x;
    const int walkEndY = game->player.y;
    // Twice: the first time shows every effect for the first time (decoding its
    // sheet); the second is the battle as it plays once each has been seen.
    BenchChessRoom(*game, &hunting, &battle, &allSkills, &mostSkills, &overload, &idleInstanceNs);
    const Summary firstBattle = Summarise(battle);
    const Summary firstOverload = Summarise(overload);
    const std::uint64_t firstAllocations = CombatAllocations;
    const int firstAllocatingFrames = CombatAllocatingFrames;
    hunting.clear();
    battle.clear();
    allSkills.clear();
    overload.clear();
    mostSkills = 0;
    CombatAllocations = 0;
    CombatAllocatingFrames = 0;
    BenchChessRoom(*game, &hunting, &battle, &allSkills, &mostSkills, &overload, &idleInstanceNs);
    const long headlessPeak = PeakMemoryKib();
    EndKit();

    double skippedFrames = 0;
    double skippedSeconds = 0;
    double skippedPeak = 0;
    const bool skippedRan =
        RunChild(argv[0], "--skipped-walk", "frames %lf seconds %lf peak %lf", 3, &skippedFrames, &skippedSeconds,
                 &skippedPeak);
    double soundStart = 0;
    double soundStartCpu = 0;
    double soundPeak = 0;
    const bool soundRan =
        RunChild(argv[0], "--sound-start", "startup %lf cpu %lf peak %lf", 3, &soundStart, &soundStartCpu, &soundPeak);

    // The first appearance of effects, cold, as a player meets them.
    double afterWait[11] = {};
    double atOnce[11] = {};
    int castsAfterWait = 0;
    int castsAtOnce = 0;
    const bool firstAfterWait = RunFirstEffects(argv[0], 120, afterWait, &castsAfterWait);
    const bool firstAtOnce = RunFirstEffects(argv[0], 0, atOnce, &castsAtOnce);

    std::printf("frame budget: %.1f ms (60 frames a second); percentages are of that\n\n", kFrameMs);
    if (!RunSession(argv[0])) std::puts("the paced session failed");
    std::puts("");
    std::printf("%-52s %9.1f ms  (processor %.1f ms)   goal <= 300 ms\n", "start-up to the first frame, headless",
                headlessStart, headlessStartCpu);
    if (soundRan) {
        std::printf("%-52s %9.1f ms  (processor %.1f ms)   goal <= 300 ms\n",
                    "start-up to the first frame, with a sound device", soundStart, soundStartCpu);
    } else {
        std::puts("start-up with a sound device: the measuring process failed");
    }

    std::puts("\nwhole playing frame, standing in each room (median, p99):");
    const RoomView* busiest = nullptr;
    for (const RoomView& view : views) {
        const Summary s = Summarise(view.times);
        std::printf("  room %-2d  median %7.3f ms (%5.1f %%)  p99 %7.3f ms  worst %7.3f ms\n", view.room, s.median,
                    100.0 * s.median / kFrameMs, s.p99, s.worst);
        if (busiest == nullptr || s.median > Summarise(busiest->times).median) busiest = &view;
    }
    if (busiest != nullptr) {
        char label[64];
        std::snprintf(label, sizeof label, "whole playing frame, busiest view (room %d), median", busiest->room);
        PrintRow(label, Summarise(busiest->times).median, "<= 1 ms");
    }
    const Summary walkSteady = Summarise(steady);
    PrintRow("steady frames of the walk, median", walkSteady.median, "<= 1 ms");
    PrintRow("steady frames of the walk, p99", walkSteady.p99, "");

    const Summary first = Summarise(firstLoads);
    const Summary later = Summarise(laterLoads);
    PrintRow("room change frame, first visit, worst", first.worst, "<= 4 ms");
    PrintRow("room change frame, first visit, mean", first.mean, "");
    PrintRow("room change frame, later visits, worst", later.worst, "<= 4 ms");

    std::printf("%-52s %9.0f frames/s  (%.0fx real time, %d frames)\n", "replay with pixels (every frame drawn)",
                walkMs > 0 ? 1000.0 * walkFrames / walkMs : 0, walkMs > 0 ? 1000.0 * walkFrames / walkMs / 60.0 : 0,
                walkFrames);
    if (skippedRan && skippedSeconds > 0) {
        std::printf("%-52s %9.0f frames/s  (%.0fx real time)   goal >= 6000 frames/s%s\n",
                    "headless replay speed (the castle walk)", skippedFrames / skippedSeconds,
                    skippedFrames / skippedSeconds / 60.0,
                    SetPixelsSkipped != nullptr ? "" : "  (this build draws every frame)");
    }

    // This process draws every frame and prepares pictures as the window does,
    // with no sound: the window's goal. Headless runs are replays, which skip pixels.
    std::printf("%-52s %9.1f MiB   goal <= 150 MiB, as a window\n", "peak memory, every frame drawn (walk and combat)",
                headlessPeak / 1024.0);
    if (skippedRan) {
        std::printf("%-52s %9.1f MiB   goal <= 100 MiB\n", "peak memory, headless replay", skippedPeak / 1024.0);
    }
    if (soundRan) std::printf("%-52s %9.1f MiB   goal <= 150 MiB\n", "peak memory with a sound device", soundPeak / 1024.0);

    std::printf("%-52s %9llu in %zu frames (%d frames allocate, at most %llu in one)   goal 0\n",
                "heap allocations in steady frames of the walk", static_cast<unsigned long long>(steadyAllocations),
                steady.size(), allocatingFrames, static_cast<unsigned long long>(worstFrameAllocations));
    std::printf("\ncombat in the chess room, each effect seen once before (median, p99):\n");
    const auto combatRow = [](const char* what, const std::vector<double>& times, const char* goal) {
        const Summary s = Summarise(times);
        std::printf("  %-40s %5zu frames  median %7.3f ms (%5.1f %%)  p99 %7.3f ms   goal %s\n", what, s.count,
                    s.median, 100.0 * s.median / kFrameMs, s.p99, goal);
    };
    combatRow("nine pieces hunting", hunting, "<= 1 ms");
    combatRow("every skill and the pieces' attacks", battle, "<= 2 ms");
    char mostLabel[64];
    std::snprintf(mostLabel, sizeof mostLabel, "  ... while %d of the five skills run", mostSkills);
    combatRow(mostLabel, allSkills, "<= 2 ms");
    combatRow("all seven attacks on every slot", overload, "");
    std::printf("  %-40s %llu in %d frames   goal 0\n", "heap allocations in these frames",
                static_cast<unsigned long long>(CombatAllocations), CombatAllocatingFrames);
    std::printf("  the first time (the first sight of each effect and piece):\n");
    std::printf("  %-40s        median %7.3f ms            p99 %7.3f ms   worst %7.3f ms\n",
                "every skill and the pieces' attacks", firstBattle.median, firstBattle.p99, firstBattle.worst);
    std::printf("  %-40s        median %7.3f ms            p99 %7.3f ms   worst %7.3f ms\n",
                "all seven attacks on every slot", firstOverload.median, firstOverload.p99, firstOverload.worst);
    std::printf("  %-40s %llu in %d frames\n", "heap allocations the first time",
                static_cast<unsigned long long>(firstAllocations), firstAllocatingFrames);
    std::printf("  an idle effect instance drawn: %.2f ns (1080 a frame: %.4f ms)\n", idleInstanceNs,
                idleInstanceNs * 1080 / 1e6);
    std::puts("\nfirst appearance of effects (a cold start, frames paced at 60 a second), worst frame in ms:");
    std::puts("                                            fire  flame  darkness  storm    ice");
    const auto firstRows = [](const char* when, bool ran, const double (&worst)[11], int launched) {
        if (!ran) {
            std::printf("  %s: the measuring process failed\n", when);
            return;
        }
        std::printf("  %s, calm frames before: %.2f; %d of 10 casts launched\n", when, worst[0], launched);
        for (int round = 0; round < 2; ++round) {
            std::printf("    %-36s", round == 0 ? "first cast (first appearance)" : "second cast of each");
            for (int i = 0; i < 5; ++i) std::printf(" %6.2f", worst[1 + round * 5 + i]);
            std::puts("");
        }
    };
    firstRows("after 2 s on the first screen", firstAfterWait, afterWait, castsAfterWait);
    firstRows("at once on the first screen", firstAtOnce, atOnce, castsAtOnce);
    if (preparedAfter >= 1) {
        std::printf("  every prepared picture ready %.0f ms after start-up (frames presented meanwhile)\n",
                    preparedAfter);
    }
    std::printf("\nthe walk ends in room %d at (%d, %d) with %d failed expect lines\n", walkEndRoom, walkEndX,
                walkEndY, walk.failures);
    return 0;
}
