// Measures the real game against its speed and memory goals, in one run:
//
// - start-up from exec to the first finished frame, headless and with a sound
//   device, each in a fresh process;
// - the whole playing frame in a fixed view of each room the castle walk
//   reaches (the player standing still where the walk enters it), with pixels;
// - the castle walk (tests/replays/castle_walk.txt) frame by frame with pixels,
//   every frame counted in one set: steady frames, the frames of the fades and
//   the few after them, and the room changes (first and later visits); with
//   the heap allocations of the steady frames and of the others;
// - the same walk headless as replays run it (no pixels unless a screenshot
//   reads the frame), in frames a second and times real time;
// - combat in the chess room: the nine pieces hunting, the busiest battle that
//   can be staged, every attack on every slot, with their heap allocations;
// - peak memory, headless and with a sound device;
// - the first appearance of effects, as a player meets them: frames at 60 a
//   second from a cold start, the title, a while in the entrance hall, then the
//   first cast of each skill; the worst frame of each cast is the one that
//   first draws its sheets;
// - a session as a player feels it (first of all): a fresh process with a sound
//   device, timed from exec to its first presented frame, then paced frames
//   with their present through the title, the first fade, the castle walk's
//   room changes with their music and a fight (in a real X window when there
//   is a display, as under xvfb-run); the worst frame of each kind with what it
//   was doing and its allocations, a histogram of the frames' processor time,
//   and the load average of the machine.
//
// Every frame is timed twice: wall time, and the main thread's processor time,
// which leaves out the time the thread waited for the processor on a shared
// machine (goals are judged on it). Times are also given as a share of the
// 16.7 ms a frame lasts at 60 frames a second. The measurements with a sound
// device, the start-ups and the headless replay run in fresh processes of this
// program, so that each starts cold.
//
//   bench_frame [--help | --player [runs]]
//
// Run it from the project root, from a Release build; compare builds in one
// sitting, as times move 10-20 % between runs on shared machines. Under
// xvfb-run, leave SDL_VIDEODRIVER unset (the project's env.sh sets it to
// dummy): a driver named there is the one the session uses.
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
#include <sys/resource.h>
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
constexpr int kSoundFrames = 120;      // frames run with a sound device after start-up
constexpr int kCalmBeforeSteady = 3;  // calm frames before the steady ones begin

// Processor time of the whole process (all threads) so far: start-up on a busy
// shared machine waits for the processor, and this leaves the waiting out.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Processor time of the calling thread so far; for the main thread, since exec.
// Unlike wall time it leaves out the time the thread waited for the processor.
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

// Frames timed twice: wall time, and the main thread's processor time.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    void Add(double wallMs, double cpuMs) {
        wall.push_back(wallMs);
        cpu.push_back(cpuMs);
    }
    std::size_t Count() const { return wall.size(); }
    void Clear() {
        wall.clear();
        cpu.clear();
    }
};

// Runs one frame, timed both ways.
void TimeFrame(GameState& game, const std::uint8_t* keys, double* wallMs, double* cpuMs) {
    const double cpuBegin = ThreadCpuMilliseconds();
    const Clock::time_point begin = Clock::now();
    RunFrame(game, keys);
    *wallMs = Milliseconds(Clock::now() - begin);
    *cpuMs = ThreadCpuMilliseconds() - cpuBegin;
}

// A row of the full run: a figure in wall time and in the main thread's
// processor time, the processor time's share of a frame, and its goal with
// the processor time's ratio to it (goalMs 0: no goal).
void PrintRow(const char* what, double wallMs, double cpuMs, double goalMs) {
    std::printf("%-58s %8.3f ms %8.3f ms %6.1f %%", what, wallMs, cpuMs, 100.0 * cpuMs / kFrameMs);
    if (goalMs > 0) std::printf("   goal <= %g ms (%.2f x)", goalMs, cpuMs / goalMs);
    std::printf("\n");
}

// The count, median, p99 (of a hundred or more) and worst of a set of frames
// (or of room changes: what they are counted as), in rows.
void PrintFrameRows(const char* what, const FrameTimes& times, const char* counted, double medianGoalMs,
                    double worstGoalMs) {
    const Summary wall = Summarise(times.wall);
    const Summary cpu = Summarise(times.cpu);
    char label[96];
    std::snprintf(label, sizeof label, "%s (%zu %s), median", what, times.Count(), counted);
    PrintRow(label, wall.median, cpu.median, medianGoalMs);
    if (times.Count() >= 100) PrintRow("  p99", wall.p99, cpu.p99, 0);
    PrintRow("  worst", wall.worst, cpu.worst, worstGoalMs);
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
    const double cpuBegin = ThreadCpuMilliseconds();
    const Clock::time_point begin = Clock::now();
    while (PrepareReplayFrame(walk, *game)) {
        if (RunFrame(*game, walk.keys) != FrameResult::kContinue) break;
        ++frames;
    }
    const double seconds = Milliseconds(Clock::now() - begin) / 1000.0;
    const double cpuSeconds = (ThreadCpuMilliseconds() - cpuBegin) / 1000.0;
    std::printf("frames %d seconds %.6f processor %.6f peak %ld failures %d\n", frames, seconds, cpuSeconds,
                PeakMemoryKib(), walk.failures);
    EndKit();
    return 0;
}

// Start-up in a fresh process, from exec (spawned: the parent's clock just
// before it started this one, so the libraries' loading counts) to the first
// finished frame: headless, or with the dummy video and audio drivers (a real
// mixer, music streams and sound effects, frame pacing), which then plays two
// seconds of the title and the first room for its peak memory.
int MeasureStart(bool sound, double spawned) {
    if (sound) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::unique_ptr<GameState> game;
    if (!StartGame(!sound, &game)) return 1;
    std::uint8_t keys[256] = {};
    RunFrame(*game, keys);
    const double startup = RealtimeMilliseconds() - spawned;
    const double startupThread = ThreadCpuMilliseconds();
    const double startupProcess = CpuMilliseconds();
    for (int frame = 0; sound && frame < kSoundFrames; ++frame) {
        keys[kKeySpace] = frame == 10 ? 1 : 0;  // Space leaves the title
        RunFrame(*game, keys);
    }
    std::printf("startup %.3f thread %.3f process %.3f peak %ld\n", startup, startupThread, startupProcess,
                PeakMemoryKib());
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
// second on the title, then a new game as the opening scene leaves it (the
// replays' "newgame": the opening would hold the player in its scene), waitFrames
// in the entrance hall, then the fireball, and after it flame, darkness, storm
// and ice, two seconds apart; then all five again. Prints the worst frame
// before the casts, of each first cast and of each second cast (the cost of
// drawing the effects, without their first appearance), in wall time, then
// the same in the main thread's processor time, then how many casts launched.
int MeasureFirstEffects(int waitFrames) {
    std::unique_ptr<GameState> game;
    if (!StartGame(true, &game)) return 1;
    std::uint8_t keys[256] = {};
    Clock::time_point next = Clock::now();
    double worst[2][11] = {};  // wall, processor: before the casts, first casts, second casts
    const auto frame = [&](int key, int slot) {
        std::memset(keys, 0, sizeof keys);
        if (key >= 0) keys[key] = 1;
        double wall = 0;
        double cpu = 0;
        TimeFrame(*game, keys, &wall, &cpu);
        if (slot >= 0) {
            worst[0][slot] = std::max(worst[0][slot], wall);
            worst[1][slot] = std::max(worst[1][slot], cpu);
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    };
    frame(-1, 0);
    worst[0][0] = worst[1][0] = 0;  // start-up's own first frame is not one of them
    for (int i = 1; i < 60; ++i) frame(-1, 0);
    StartGameAfterOpening(*game, 1);
    for (int i = 0; i < waitFrames; ++i) frame(-1, 0);
    for (Skill& skill : game->skills) skill.learned = 1;
    const int skills[] = {kSkillFire, kSkillFlame, kSkillDarkness, kSkillStorm, kSkillIceBlock};
    int launched = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            BindHotKey(1, skills[i]);
            game->player.mp = game->player.maxMp;
            bool runs = false;
            for (int f = 0; f < 120; ++f) {
                frame(f == 0 ? kKeyA : -1, 1 + round * 5 + i);
                runs = runs || PlayerEffectRuns(*game);
            }
            launched += runs ? 1 : 0;
            // A cast that reaches the hall's seals makes them speak: their
            // message holds the next cast back until it is read (untimed).
            if (EventRunning == 1) {
                for (int f = 0; f < 600 && EventRunning == 1; ++f) frame(f % 2 == 0 ? kKeySpace : -1, -1);
                for (int f = 0; f < 30; ++f) frame(-1, -1);
            }
        }
    }
    for (const auto& way : worst) {
        for (const double ms : way) std::printf("%.3f ", ms);
    }
    std::printf("%d\n", launched);
    EndKit();
    return 0;
}

// Runs this program again with its arguments and reads the numbers of the
// first line it prints, in order (words between them are skipped); false if
// it failed or printed fewer than count numbers.
bool RunChild(const char* self, const std::string& arguments, double* numbers, int count) {
    const std::string command = std::string("'") + self + "' " + arguments;
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return false;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    const int status = pclose(child);
    if (!read || status != 0) return false;
    int found = 0;
    for (char* at = line; *at != '\0' && found < count;) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        if (end != at) {
            numbers[found++] = value;
            at = end;
        } else {
            ++at;
        }
    }
    return found == count;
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
    // When the frame about to run should begin: the end of the pacing sleep,
    // or of the frame before when that ran past it. A frame that begins much
    // later waited for the machine (the process not run at all), which also
    // shows in the frames around it; such a run's tails are not the game's.
    Clock::time_point due = next;
    int lateFrames = 0;  // begun over half a frame late
    double latestStart = 0;
    const ProfiledFrames profiled = ProfiledFramesFromEnvironment();
    const bool logFrames = std::getenv("BENCH_FRAME_LOG") != nullptr;
    const auto frame = [&](const std::uint8_t* frameKeys) {
        const bool profiling = profiled.Has(frameNumber);
        if (profiling) profiled.Tell("enable");
        const int roomBefore = game->mapState.mapId;
        const bool changeBefore = game->mapState.changePending == 1;
        const bool fadeBefore = game->transition.active != 0;
        const std::uint64_t allocationsBegin = ThisThreadAllocations;
        rusage usageBegin{};
        getrusage(RUSAGE_THREAD, &usageBegin);
        const double cpuBegin = ThreadCpuMilliseconds();
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, frameKeys);
        const double wall = Milliseconds(Clock::now() - begin);
        const double cpu = ThreadCpuMilliseconds() - cpuBegin;
        const double late = Milliseconds(begin - due);
        lateFrames += late > kFrameMs / 2 ? 1 : 0;
        latestStart = std::max(latestStart, late);
        rusage usageEnd{};
        getrusage(RUSAGE_THREAD, &usageEnd);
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
            // The machine's part: the main thread's page faults and the times
            // the scheduler took the processor from it (involuntary switches).
            std::fprintf(stderr,
                         "frame %d %s: %.3f ms processor, %.3f ms wall, %ld allocations, room %d, %ld page faults "
                         "(%ld major), %ld involuntary and %ld voluntary switches, began at %.3f ms (%.3f ms late)\n",
                         frameNumber, kSessionKindNames[kind], cpu, wall, allocations, game->mapState.mapId,
                         usageEnd.ru_minflt - usageBegin.ru_minflt, usageEnd.ru_majflt - usageBegin.ru_majflt,
                         usageEnd.ru_nivcsw - usageBegin.ru_nivcsw, usageEnd.ru_nvcsw - usageBegin.ru_nvcsw,
                         Milliseconds(begin.time_since_epoch()), late);
        }
        ++frameNumber;
        // The pacing sleep belongs between the frames, not in them: its
        // wake-up here costs the kernel (and the virtual machine under it)
        // 1-3 ms now and then, counted as the thread's processor time. A frame
        // whose wall time passes its processor time by more than half a
        // millisecond slept in PresentFrame until the kit's own due time, so
        // this sleep wakes just after that time from then on, and the present
        // finds its frame due.
        if (wall - cpu > 0.5) {
            next = begin + std::chrono::microseconds(static_cast<long long>((wall - cpu) * 1000.0) + 100);
        }
        next += std::chrono::microseconds(16667);
        due = std::max(next, Clock::now());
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
    std::printf("late %d %.3f\n", lateFrames, latestStart);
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
    int lateFrames = 0;
    double latestStart = 0;
    if (read && std::fgets(line, sizeof line, child) != nullptr) {
        std::sscanf(line, "late %d %lf", &lateFrames, &latestStart);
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
    std::printf("  the rows below: processor time is the main thread's; wall time includes the present (the pacing "
                "sleep comes between the frames, outside the figures)\n");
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
    std::printf("  %-50s %d, the latest by %.1f ms (the machine held the process; 0 on a quiet one)\n",
                "frames begun over half a frame late", lateFrames, latestStart);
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

void RunTimedFrame(GameState& game, const std::uint8_t* keys, FrameTimes* times) {
    const std::uint64_t before = HeapAllocations.load();
    double wall = 0;
    double cpu = 0;
    TimeFrame(game, keys, &wall, &cpu);
    const std::uint64_t made = HeapAllocations.load() - before;
    CombatAllocations += made;
    CombatAllocatingFrames += made > 0 ? 1 : 0;
    times->Add(wall, cpu);  // after the count: the lists grow on the heap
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

// The chess room's figures.
struct ChessRoomTimes {
    FrameTimes arrival;    // the warp into the room: its room change and fade
    FrameTimes hunting;    // the nine pieces hunting
    FrameTimes battle;     // every skill and the pieces' attacks
    FrameTimes allSkills;  // those of the battle's frames while the most skills run
    int mostSkills = 0;
    FrameTimes overload;   // every attack of every kind on all nine slots
    double idleInstanceNs = 0;
    double idleInstanceCpuNs = 0;
};

// The chess room: the arrival, idle frames, then the staged battle.
void BenchChessRoom(GameState& game, ChessRoomTimes* times) {
    std::uint8_t keys[256] = {};
    RequestWarp(3, 352, 288);
    for (int frame = 0; frame < 30; ++frame) RunTimedFrame(game, keys, &times->arrival);
    // The nine pieces all hunting; the player cannot die, so every frame is a full one.
    game.player.maxHp = 1 << 30;
    game.player.hp = 1 << 30;
    for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
        if (enemy.active == 1) enemy.alert = kMaxAlert;
    }
    for (int frame = 0; frame < 600; ++frame) RunTimedFrame(game, keys, &times->hunting);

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
        RunTimedFrame(game, keys, &times->battle);
        const int running = SkillsRunning(game);
        if (running > times->mostSkills) {
            times->mostSkills = running;
            times->allSkills.Clear();
        }
        if (running == times->mostSkills) times->allSkills.Add(times->battle.wall.back(), times->battle.cpu.back());
    }
    // The same frames with every attack of every kind on all nine slots, far
    // more than any room holds: the heaviest the effect tables can draw.
    for (int frame = 0; frame < 200; ++frame) {
        std::memset(keys, 0, sizeof keys);
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
            for (int attack = 5; attack <= 11; ++attack) enemy.attackRequest[attack] = 1;
        }
        game.player.hp = game.player.maxHp;
        RunTimedFrame(game, keys, &times->overload);
    }

    // An idle effect instance, drawn: the two tests of its circle and itself.
    static EffectGroup idle;
    ResetEffectGroup(idle, EffectSide::kEnemy);
    constexpr int kRounds = 2000;
    const double cpuBegin = ThreadCpuMilliseconds();
    const Clock::time_point begin = Clock::now();
    for (int round = 0; round < kRounds; ++round) DrawEffectGroup(idle, game.effectSheets, GameCamera);
    times->idleInstanceNs = Milliseconds(Clock::now() - begin) * 1e6 / (kRounds * 108.0);
    times->idleInstanceCpuNs = (ThreadCpuMilliseconds() - cpuBegin) * 1e6 / (kRounds * 108.0);
}

struct RoomView {
    int room = -1;
    FrameTimes times;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--skipped-walk") == 0) return MeasureSkippedWalk();
    if (argc > 2 && std::strcmp(argv[1], "--sound-start") == 0) return MeasureStart(true, std::atof(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--headless-start") == 0) return MeasureStart(false, std::atof(argv[2]));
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
    // Pictures prepared in the background from start-up on (the effect
    // sheets) would share the processor with, and allocate during, the walk.
    const double preparedAfter = WaitForPreparedImages();
    ReplaySession walk;
    if (!StartWalk(&walk)) return 1;

    // The walk with pixels, standing still for a while in each room it enters.
    // Every frame of it is counted in one of four sets: the room changes (the
    // heavier of each change's two frames, first and later visits), the frames
    // of the fades, the few frames just after a fade, and the steady frames.
    FrameTimes steady;
    FrameTimes firstLoads;
    FrameTimes laterLoads;
    FrameTimes fades;
    FrameTimes afterFades;
    std::vector<RoomView> views;
    std::uint64_t steadyAllocations = 0;
    std::uint64_t worstFrameAllocations = 0;
    std::uint64_t transitionAllocations = 0;  // in the fades and the frames after them
    int allocatingFrames = 0;
    bool visited[16] = {};
    double changeWorstWall = 0;
    double changeWorstCpu = 0;
    bool changeFirstVisit = false;
    int settle = -1;
    int calmFrames = 0;
    const std::uint8_t idleKeys[256] = {};
    int walkFrames = 0;
    double walkWall = 0;
    double walkCpu = 0;
    const auto timeFrame = [&](const std::uint8_t* keys, double* wall, double* cpu, std::uint64_t* allocations) {
        const std::uint64_t before = HeapAllocations.load();
        TimeFrame(*game, keys, wall, cpu);
        *allocations = HeapAllocations.load() - before;
    };
    while (PrepareReplayFrame(walk, *game)) {
        const int roomBefore = game->mapState.mapId;
        const bool changeBefore = game->mapState.changePending == 1;
        const int transitionBefore = game->transition.active;
        double wall = 0;
        double cpu = 0;
        std::uint64_t allocations = 0;
        timeFrame(walk.keys, &wall, &cpu, &allocations);
        ++walkFrames;
        walkWall += wall;
        walkCpu += cpu;
        const int room = game->mapState.mapId;
        // A room change takes two frames: the one that switches the room, and
        // the one that loads its map and draws it for the first time. The
        // heavier of the two counts, as a first or a later visit of the room.
        if (room != roomBefore) {
            changeWorstWall = wall;
            changeWorstCpu = cpu;
            changeFirstVisit = !visited[room & 15];
        }
        if (room != roomBefore || (changeBefore && game->mapState.changePending == 0)) {
            changeWorstWall = std::max(changeWorstWall, wall);
            changeWorstCpu = std::max(changeWorstCpu, cpu);
            if (game->mapState.changePending == 0) {
                (changeFirstVisit ? firstLoads : laterLoads).Add(changeWorstWall, changeWorstCpu);
                changeFirstVisit = false;
                changeWorstWall = 0;
                changeWorstCpu = 0;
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
        if (calmFrames <= kCalmBeforeSteady) {
            (calm ? afterFades : fades).Add(wall, cpu);
            transitionAllocations += allocations;
            continue;
        }
        steady.Add(wall, cpu);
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
                timeFrame(idleKeys, &wall, &cpu, &allocations);
                view.times.Add(wall, cpu);
            }
            views.push_back(view);
        }
    }
    // Combat in the chess room, after the walk: the pieces hunting, then the
    // busiest battle that can be staged (every skill and the pieces' attacks),
    // then every attack of every kind on all nine slots.
    const int walkEndRoom = game->mapState.mapId;
    const int walkEndX = game->player.x;
    const int walkEndY = game->player.y;
    // Twice: the first time shows every effect for the first time (decoding its
    // sheet); the second is the battle as it plays once each has been seen.
    ChessRoomTimes first;
    BenchChessRoom(*game, &first);
    const std::uint64_t firstAllocations = CombatAllocations;
    const int firstAllocatingFrames = CombatAllocatingFrames;
    CombatAllocations = 0;
    CombatAllocatingFrames = 0;
    ChessRoomTimes chess;
    BenchChessRoom(*game, &chess);
    const long headlessPeak = PeakMemoryKib();
    EndKit();

    // frames, seconds, processor seconds, peak, failures
    double skipped[5] = {};
    const bool skippedRan = RunChild(argv[0], "--skipped-walk", skipped, 5);
    // Start-up from exec: wall, main thread, process, peak.
    const auto spawnedNow = [] { return " " + std::to_string(static_cast<long long>(RealtimeMilliseconds())); };
    double headless[4] = {};
    const bool headlessRan = RunChild(argv[0], "--headless-start" + spawnedNow(), headless, 4);
    double sound[4] = {};
    const bool soundRan = RunChild(argv[0], "--sound-start" + spawnedNow(), sound, 4);

    // The first appearance of effects, cold, as a player meets them: the
    // worst frames in wall time (11), in processor time (11), casts launched.
    double afterWait[23] = {};
    double atOnce[23] = {};
    const bool firstAfterWait = RunChild(argv[0], "--first-effects 120", afterWait, 23);
    const bool firstAtOnce = RunChild(argv[0], "--first-effects 0", atOnce, 23);

    std::printf("frame budget: %.1f ms (60 frames a second); percentages are of that\n\n", kFrameMs);
    if (!RunSession(argv[0])) std::puts("the paced session failed");
    std::puts("\nframes back to back, headless (the dummy video driver): each row gives wall time, then the main\n"
              "thread's processor time (which leaves out the time spent waiting for the processor on a shared\n"
              "machine) and its share of a frame; goals are judged on processor time.");
    std::printf("%-58s %11s %11s %7s\n", "", "wall", "processor", "share");
    const auto startRow = [](const char* what, double wall, double thread, double process) {
        std::printf("%-58s %8.1f ms %8.1f ms          goal <= 150 ms (%.2f x); all threads %.1f ms\n", what, wall,
                    thread, thread / 150.0, process);
    };
    if (headlessRan) {
        startRow("start-up, exec to the first frame, headless", headless[0], headless[1], headless[2]);
    } else {
        std::puts("start-up headless: the measuring process failed");
    }
    if (soundRan) {
        startRow("start-up, exec to the first frame, with a sound device", sound[0], sound[1], sound[2]);
    } else {
        std::puts("start-up with a sound device: the measuring process failed");
    }

    std::puts("\nwhole playing frame, standing in each room, wall (processor) in ms:");
    const RoomView* busiest = nullptr;
    for (const RoomView& view : views) {
        const Summary wall = Summarise(view.times.wall);
        const Summary cpu = Summarise(view.times.cpu);
        std::printf("  room %-2d (%zu frames)  median %6.3f (%6.3f)  p99 %6.3f (%6.3f)  worst %6.3f (%6.3f)\n",
                    view.room, view.times.Count(), wall.median, cpu.median, wall.p99, cpu.p99, wall.worst,
                    cpu.worst);
        if (busiest == nullptr || cpu.median > Summarise(busiest->times.cpu).median) busiest = &view;
    }
    if (busiest != nullptr) {
        char label[80];
        std::snprintf(label, sizeof label, "whole playing frame, busiest view (room %d), median", busiest->room);
        PrintRow(label, Summarise(busiest->times.wall).median, Summarise(busiest->times.cpu).median, 1);
    }
    std::printf("\nthe castle walk with every frame drawn, %d frames, each counted once below:\n", walkFrames);
    PrintFrameRows("steady frames", steady, "frames", 1, 0);
    PrintFrameRows("frames of a fade, out and in", fades, "frames", 0, 4);
    char afterLabel[64];
    std::snprintf(afterLabel, sizeof afterLabel, "the %d frames after each fade", kCalmBeforeSteady);
    PrintFrameRows(afterLabel, afterFades, "frames", 0, 4);
    PrintFrameRows("room changes, first visit", firstLoads, "changes", 0, 4);
    PrintFrameRows("room changes, later visits", laterLoads, "changes", 0, 4);
    std::printf("  (a room change's figure is the heavier of its two frames)\n");
    std::printf("%-58s %8.0f /s  %8.0f /s           (%.0fx real time)\n",
                "replay with pixels (every frame drawn), frames a second", walkWall > 0 ? 1000.0 * walkFrames / walkWall : 0,
                walkCpu > 0 ? 1000.0 * walkFrames / walkCpu : 0, walkWall > 0 ? 1000.0 * walkFrames / walkWall / 60.0 : 0);
    if (skippedRan && skipped[1] > 0 && skipped[2] > 0) {
        std::printf("%-58s %8.0f /s  %8.0f /s           goal >= 6000 frames/s (%.2f x)%s\n",
                    "headless replay (the castle walk), frames a second", skipped[0] / skipped[1],
                    skipped[0] / skipped[2], 6000.0 / (skipped[0] / skipped[2]),
                    SetPixelsSkipped != nullptr ? "" : "  (this build draws every frame)");
    }
    std::printf("%-58s %llu in %zu steady frames (allocating: %d frames, at most %llu in one)   goal 0\n",
                "heap allocations, the walk", static_cast<unsigned long long>(steadyAllocations),
                steady.Count(), allocatingFrames, static_cast<unsigned long long>(worstFrameAllocations));
    std::printf("%-58s %llu in the %zu frames of fades and after them\n", "",
                static_cast<unsigned long long>(transitionAllocations), fades.Count() + afterFades.Count());

    // This process draws every frame and prepares pictures as the window does,
    // with no sound: the window's goal. Headless runs are replays, which skip pixels.
    std::puts("");
    std::printf("%-58s %8.1f MiB   goal <= 150 MiB, as a window\n", "peak memory, every frame drawn (walk and combat)",
                headlessPeak / 1024.0);
    if (skippedRan) {
        std::printf("%-58s %8.1f MiB   goal <= 100 MiB\n", "peak memory, headless replay", skipped[3] / 1024.0);
    }
    if (soundRan) {
        std::printf("%-58s %8.1f MiB   goal <= 80 MiB (the paced session's peak above is the whole session's)\n",
                    "peak memory with a sound device, start-up and 2 s", sound[3] / 1024.0);
    }

    std::printf("\ncombat in the chess room, each effect seen once before, wall (processor) in ms:\n");
    const auto combatRow = [](const char* what, const FrameTimes& times, const char* goal) {
        const Summary wall = Summarise(times.wall);
        const Summary cpu = Summarise(times.cpu);
        std::printf("  %-38s %4zu frames  median %6.3f (%6.3f)  p99 %6.3f (%6.3f)  worst %6.3f (%6.3f)  %s\n", what,
                    times.Count(), wall.median, cpu.median, wall.p99, cpu.p99, wall.worst, cpu.worst, goal);
    };
    combatRow("the warp in (its room change and fade)", chess.arrival, "");
    combatRow("nine pieces hunting", chess.hunting, "goal: median <= 1 ms");
    combatRow("every skill and the pieces' attacks", chess.battle, "goal: median <= 2 ms");
    char mostLabel[64];
    std::snprintf(mostLabel, sizeof mostLabel, "  ... while %d of the five skills run", chess.mostSkills);
    combatRow(mostLabel, chess.allSkills, "goal: median <= 2 ms");
    combatRow("all seven attacks on every slot", chess.overload, "");
    std::printf("  %-38s %llu in %d frames   goal 0\n", "heap allocations in these frames",
                static_cast<unsigned long long>(CombatAllocations), CombatAllocatingFrames);
    std::printf("  the first time (the first sight of each effect and piece):\n");
    combatRow("the warp in (its room change and fade)", first.arrival, "");
    combatRow("every skill and the pieces' attacks", first.battle, "");
    combatRow("all seven attacks on every slot", first.overload, "");
    std::printf("  %-38s %llu in %d frames\n", "heap allocations the first time",
                static_cast<unsigned long long>(firstAllocations), firstAllocatingFrames);
    std::printf("  an idle effect instance drawn: %.2f ns (%.2f ns processor; 1080 a frame: %.4f ms)\n",
                chess.idleInstanceNs, chess.idleInstanceCpuNs, chess.idleInstanceCpuNs * 1080 / 1e6);

    std::puts("\nfirst appearance of effects (a cold start, frames paced at 60 a second, the entrance hall after\n"
              "the opening), worst frame, wall (processor) in ms:");
    std::puts("                                          fire           flame          darkness       storm          ice");
    const auto firstRows = [](const char* when, bool ran, const double (&worst)[23]) {
        if (!ran) {
            std::printf("  %s: the measuring process failed\n", when);
            return;
        }
        std::printf("  %s: the title and the hall before the casts %.2f (%.2f); %.0f of 10 casts launched\n", when, worst[0],
                    worst[11], worst[22]);
        for (int round = 0; round < 2; ++round) {
            std::printf("    %-36s", round == 0 ? "first cast (first appearance)" : "second cast of each");
            for (int i = 1 + round * 5; i <= 5 + round * 5; ++i) std::printf(" %5.2f (%5.2f)", worst[i], worst[11 + i]);
            std::puts("");
        }
    };
    firstRows("after 2 s in the hall", firstAfterWait, afterWait);
    firstRows("at once in the hall", firstAtOnce, atOnce);
    if (preparedAfter >= 1) {
        std::printf("  every prepared picture ready %.0f ms after start-up (frames presented meanwhile)\n",
                    preparedAfter);
    }
    std::printf("\nthe walk ends in room %d at (%d, %d) with %d failed expect lines\n", walkEndRoom, walkEndX,
                walkEndY, walk.failures);
    return 0;
}
