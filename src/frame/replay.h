// The replay harness: a script stands in for the keyboard and acts between
// frames (screenshots, dumps, expect lines); a recorder writes the keys of a
// session played by hand as such a script. Both drive the ordinary frame loop.
#pragma once

#include "frame/game_state.h"
#include "frame/launch_options.h"
#include "frame/replay_script.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct ReplaySession {
    char path[kMaxLaunchPath] = {};
    std::vector<ScriptCommand> commands;  // tap and hold already turned into down, wait, up
    std::size_t next = 0;
    std::int64_t framesLeft = 0;          // of the wait in progress
    bool ended = false;
    int failures = 0;                     // expect mismatches and files that could not be written
    std::uint8_t keys[256] = {};          // the keyboard snapshot the script holds
    bool reseeded = false;                // a seed line ran since the last frame
    std::uint32_t seed = 0;               // the seed it set
};

// A new game in the state the opening leaves it (the replay command "newgame"):
// the opening over, the character chosen (1 male, 2 female), the player at the
// door of the entrance hall facing up, playing, nothing running. Like warp, a
// test's set-up that only replays and tests reach.
void StartGameAfterOpening(GameState& game, int character);

// Reads the script; false with "FILE:LINE: reason" when it is malformed.
bool StartReplay(const char* path, ReplaySession* session, char* error, int errorSize);

// The seed lines before the script's first frame, taken out of the script so
// that the caller seeds the game before its start-up, as a recording was. The
// last of them wins; *seed is left alone when there is none.
void TakeStartingSeed(ReplaySession& session, std::uint32_t* seed);

// Carries out the commands due before the next frame. True when a frame is to
// run with session.keys; false once the script has ended or quit.
bool PrepareReplayFrame(ReplaySession& session, GameState& game);

// True when the frame about to run is the one a screenshot line reads: the last
// frame before the script's next screenshot with no frame between them.
bool ReplayFrameIsShot(const ReplaySession& session);

// After the game left the loop by itself: carries out the lines that need no
// frame and reports any that could not run.
void FinishReplay(ReplaySession& session, GameState& game);

struct ReplayRecorder {
    std::FILE* file = nullptr;
    std::uint8_t held[256] = {};
    std::int64_t pendingFrames = 0;
};

bool StartRecording(ReplayRecorder* recorder, const char* path, std::uint32_t seed);
// Called after each frame that ran, with the snapshot that frame read.
void RecordFrame(ReplayRecorder& recorder, const std::uint8_t keys[256]);
// A reseed between frames (a replay being recorded again), in its place.
void RecordSeed(ReplayRecorder& recorder, std::uint32_t seed);
void FinishRecording(ReplayRecorder& recorder);
