#include "frame/game_run.h"

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "platform/kit.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

int RunGame(const LaunchOptions& options) {
    const bool replaying = options.replayPath[0] != '\0';
    const bool recording = options.recordPath[0] != '\0';
    ReplaySession replay;
    if (replaying) {
        char error[1024];
        if (!StartReplay(options.replayPath, &replay, error, sizeof error)) {
            std::fprintf(stderr, "velmora: %s\n", error);
            return 2;
        }
    }

    // Said in a message box as well when the game was to have a window: started
    // from a desktop entry, nobody reads the standard error stream.
    char searched[4096];
    if (FindDataFolder(searched, sizeof searched) != 0) {
        char text[sizeof searched + 64];
        std::snprintf(text, sizeof text, "cannot find the game's data folder; looked in:\n%s", searched);
        ShowStartError(text, !options.headless);
        return -1;
    }
    if (StartKit(options.headless) != 0) {
        ShowStartError(KitStartError(), !options.headless);
        return -1;
    }

    // A replay starts from a known seed (its script may set another); a game
    // played by hand from the clock, written into its recording.
    std::uint32_t seed = replaying ? 0U : static_cast<std::uint32_t>(std::time(nullptr));
    if (options.hasSeed) seed = options.seed;
    if (replaying) TakeStartingSeed(replay, &seed);
    SeedRandom(seed);
    ReplayRecorder recorder;
    if (recording && !StartRecording(&recorder, options.recordPath, seed)) {
        std::fprintf(stderr, "velmora: %s: cannot write the recording\n", options.recordPath);
        EndKit();
        return 2;
    }

    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    // Made once, large and fixed-size; it outlives the loop.
    auto game = std::make_unique<GameState>();
    // Headless replays draw no pixels outside the frames a screenshot reads, so
    // start-up prepares no picture for them either.
    if (replaying && options.headless) SetPixelsSkipped(1);
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);

    for (;;) {
        if (replaying && !PrepareReplayFrame(replay, *game)) break;
        if (recording && replay.reseeded) RecordSeed(recorder, replay.seed);
        replay.reseeded = false;
        // Headless, only the frames a screenshot reads need their pixels.
        if (replaying && options.headless) SetPixelsSkipped(ReplayFrameIsShot(replay) ? 0 : 1);
        const FrameResult result = RunFrame(*game, replaying ? replay.keys : nullptr);
        if (result == FrameResult::kLeftAtHead) break;
        if (recording) RecordFrame(recorder, KeyState);
        if (result == FrameResult::kQuit) break;
    }
    if (replaying) FinishReplay(replay, *game);
    if (recording) FinishRecording(recorder);

    EndKit();
    return replaying && replay.failures > 0 ? 1 : 0;
}
