// The frame loop: one call of RunFrame is one frame of the game.
#pragma once

#include "frame/game_state.h"

#include <cstdint>

enum class FrameResult {
    kContinue,    // the frame ran; run the next
    kQuit,        // the frame ran to its end and the game chose to quit
    kLeftAtHead,  // the window was closed or the kit failed: the frame did not run
};

// Frames that got past the loop head since start-up, reset frames included.
extern int FrameCount;

// One frame. replayKeys, when not null, replaces the keyboard as the source of
// KeyState for this frame (a replay); the frame is otherwise the same.
FrameResult RunFrame(GameState& game, const std::uint8_t* replayKeys);

// The playing frame's three parts, in frame_playing.cpp.
void UpdateWorld(GameState& game);
void DrawWorld(GameState& game);
void RunAlwaysSteps(GameState& game);
