/*
 * Drives the frame loop from a replay script and records hand-played sessions as scripts.
 * StartReplay loads a script and expands tap and hold; PrepareReplayFrame, before each frame, runs
 * the lines due and leaves the key states in session.keys; FinishReplay drains what is left after
 * the game stops. The recorder writes only changes of the scripted keys and counts unchanged
 * frames into one wait line, which FlushWait writes before the next change, seed or close.
 */
#include "frame/replay.h"

#include "frame/frame_loop.h"
#include "frame/state_dump.h"
#include "frame/state_set.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "story/scenes.h"
#include "platform/kit.h"

#include <cinttypes>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// A script names where its pictures and dumps go; make that folder if it is missing,
// so a fresh build directory needs no preparation.
void MakeParentFolder(const char* path) {
    // The error code is discarded; a folder that cannot be made shows up as the screenshot or dump
    // write failing.
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
}

// The copy keeps the source line number, so a failure in an expanded tap or hold names the line as
// written.
ScriptCommand Primitive(const ScriptCommand& from, ScriptOp op, std::int64_t number) {
    ScriptCommand command = from;
    command.op = op;
    command.number = number;
    return command;
}

// Carries out one command that needs no frame.
void RunInstant(ReplaySession& session, const ScriptCommand& command, GameState& game) {
    switch (command.op) {
        case ScriptOp::kSeed:
            session.seed = static_cast<std::uint32_t>(command.number);
            session.reseeded = true;
            SeedRandom(session.seed);
            break;
        case ScriptOp::kDown:
            session.keys[command.key] = 1;
            break;
        case ScriptOp::kUp:
            session.keys[command.key] = 0;
            break;
        case ScriptOp::kScreenshot:
            MakeParentFolder(command.text);
            if (SaveScreenshot(command.text) != 0) {
                std::fprintf(stderr, "%s:%d: cannot write the screenshot %s\n", session.path, command.line,
                             command.text);
                ++session.failures;
            }
            break;
        case ScriptOp::kDump:
            MakeParentFolder(command.text);
            if (WriteStateDump(game, command.text) != 0) {
                std::fprintf(stderr, "%s:%d: cannot write the dump %s\n", session.path, command.line, command.text);
                ++session.failures;
            }
            break;
        // A mismatch is printed with the frame count and counted, and the replay goes on, so one
        // run reports every failing expect.
        case ScriptOp::kExpect: {
            int actual = 0;
            ReadStateValue(game, command.text, &actual);
            if (actual != command.number) {
                std::fprintf(stderr, "%s:%d: expect %s: expected %" PRId64 ", actual %d (frame %d)\n", session.path,
                             command.line, command.text, command.number, actual, FrameCount);
                ++session.failures;
            }
            break;
        }
        case ScriptOp::kWarp:
            RequestWarp(static_cast<int>(command.number), command.x, command.y);
            break;
        case ScriptOp::kSet:
            WriteStateValue(game, command.text, static_cast<int>(command.number));
            break;
        case ScriptOp::kNewGame:
            StartGameAfterOpening(game, static_cast<int>(command.number));
            break;
        default:
            break;
    }
}

// Only a positive count is written, so key changes in the same frame stay together with no wait 0
// between them.
void FlushWait(ReplayRecorder& recorder) {
    if (recorder.pendingFrames > 0) std::fprintf(recorder.file, "wait %" PRId64 "\n", recorder.pendingFrames);
    recorder.pendingFrames = 0;
}

}  // namespace

void StartGameAfterOpening(GameState& game, int character) {
    // An opening already under way ends where it stands.
    InitScriptRunner(game.messageRunner, kRunnerMessage);
    InitScriptRunner(game.bookRunner, kRunnerBook);
    EventScene& opening = game.events[0];
    opening.state = kSceneFinished;
    opening.done = 1;
    Player& player = game.player;
    player.character = character;
    player.alive = 1;
    player.x = kOpeningEndX;
    player.y = kOpeningEndY;
    player.prevX = player.x;
    player.prevY = player.y;
    player.facing = FacingUp;
    player.frame = FacingUp;
    if (GameMode == kGameModeTitle) StopAllMusic(game.bgm);  // as leaving the title does
    GameMode = kGameModePlaying;
    EventRunning = 0;
    FadeMode = 0;
    GameCamera.focusX = player.x;
    GameCamera.focusY = player.y;
}

bool StartReplay(const char* path, ReplaySession* session, char* error, int errorSize) {
    std::vector<ScriptCommand> parsed;
    // A malformed script returns before the session is touched, so a failed start leaves it as it
    // was.
    if (!LoadReplayScript(path, &parsed, error, errorSize)) return false;
    std::snprintf(session->path, sizeof session->path, "%s", path);
    session->commands.clear();
    for (const ScriptCommand& command : parsed) {
        // tap becomes down, wait 1, up, wait 1: held one frame and released the next, so taps in a
        // row give separate presses under KeyPressed. hold N becomes down, wait N, up with no
        // trailing wait, so the release runs together with the lines after it.
        if (command.op == ScriptOp::kTap) {
            session->commands.push_back(Primitive(command, ScriptOp::kDown, 0));
            session->commands.push_back(Primitive(command, ScriptOp::kWait, 1));
            session->commands.push_back(Primitive(command, ScriptOp::kUp, 0));
            session->commands.push_back(Primitive(command, ScriptOp::kWait, 1));
        } else if (command.op == ScriptOp::kHold) {
            session->commands.push_back(Primitive(command, ScriptOp::kDown, 0));
            session->commands.push_back(Primitive(command, ScriptOp::kWait, command.number));
            session->commands.push_back(Primitive(command, ScriptOp::kUp, 0));
        } else {
            session->commands.push_back(command);
        }
    }
    session->next = 0;
    session->framesLeft = 0;
    session->ended = false;
    session->failures = 0;
    std::memset(session->keys, 0, sizeof session->keys);
    return true;
}

void TakeStartingSeed(ReplaySession& session, std::uint32_t* seed) {
    std::vector<ScriptCommand>& commands = session.commands;
    // Only lines before the first wait or quit run before the first frame, so only those are
    // searched; i moves on only past kept lines, since erase shifts the next line into i.
    for (std::size_t i = session.next; i < commands.size() && commands[i].op != ScriptOp::kWait &&
                                  commands[i].op != ScriptOp::kQuit;) {
        if (commands[i].op == ScriptOp::kSeed) {
            *seed = static_cast<std::uint32_t>(commands[i].number);
            commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool PrepareReplayFrame(ReplaySession& session, GameState& game) {
    // Loops until a wait supplies frames; wait 0 adds none and the loop goes on. Example: with
    // down A and wait 3 ahead, the first call presses A, sets framesLeft to 3 and returns with 2
    // left; the next two calls only decrement, and the fourth runs the lines after the wait.
    while (session.framesLeft == 0) {
        if (session.ended || session.next >= session.commands.size()) {
            session.ended = true;
            return false;
        }
        const ScriptCommand& command = session.commands[session.next++];
        if (command.op == ScriptOp::kQuit) {
            session.ended = true;
            return false;
        }
        if (command.op == ScriptOp::kWait) {
            session.framesLeft = command.number;
        } else {
            RunInstant(session, command, game);
        }
    }
    --session.framesLeft;
    return true;
}

bool ReplayFrameIsShot(const ReplaySession& session) {
    // framesLeft above 0 means more frames of this wait follow. Otherwise the lines ahead run
    // before the following frame, and a screenshot among them, reached before a quit or a wait of
    // one frame or more, captures this one.
    if (session.framesLeft > 0) return false;
    for (std::size_t i = session.next; i < session.commands.size(); ++i) {
        const ScriptCommand& command = session.commands[i];
        if (command.op == ScriptOp::kScreenshot) return true;
        if (command.op == ScriptOp::kQuit || (command.op == ScriptOp::kWait && command.number > 0)) return false;
    }
    return false;
}

void FinishReplay(ReplaySession& session, GameState& game) {
    if (session.ended) return;
    session.ended = true;
    // Only lines needing no frame can still run: the first wait of one frame or more, or any line
    // while a wait is unfinished, is reported as a failure and the rest dropped; a quit ends it
    // quietly.
    while (session.next < session.commands.size()) {
        const ScriptCommand& command = session.commands[session.next++];
        if (command.op == ScriptOp::kQuit) return;
        const bool needsFrame = command.op == ScriptOp::kWait && command.number > 0;
        if (needsFrame || session.framesLeft > 0) {
            std::fprintf(stderr, "%s:%d: the game ended at frame %d, before this line could run\n", session.path,
                         command.line, FrameCount);
            ++session.failures;
            return;
        }
        RunInstant(session, command, game);
    }
}

bool StartRecording(ReplayRecorder* recorder, const char* path, std::uint32_t seed) {
    recorder->file = std::fopen(path, "w");
    if (recorder->file == nullptr) return false;
    // held starts at zero, so each key down in the first frame gets a down line; the seed line
    // comes first, before any frame.
    std::memset(recorder->held, 0, sizeof recorder->held);
    recorder->pendingFrames = 0;
    std::fprintf(recorder->file, "# A session recorded by velmora --record\nseed %" PRIu32 "\n", seed);
    return true;
}

// Example: A held in the first three frames and released in the fourth writes down A, then wait 3
// when the fourth frame flushes, then up A; replayed, that gives three frames with A held. Keys
// outside the script's table are not compared.
void RecordFrame(ReplayRecorder& recorder, const std::uint8_t keys[256]) {
    if (recorder.file == nullptr) return;
    int count = 0;
    const int* codes = ScriptKeyCodes(&count);
    for (int i = 0; i < count; ++i) {
        const int code = codes[i];
        const std::uint8_t now = keys[code] != 0 ? 1 : 0;
        if (now == recorder.held[code]) continue;
        FlushWait(recorder);
        std::fprintf(recorder.file, "%s %s\n", now != 0 ? "down" : "up", ScriptKeyName(code));
        recorder.held[code] = now;
    }
    ++recorder.pendingFrames;
}

void RecordSeed(ReplayRecorder& recorder, std::uint32_t seed) {
    if (recorder.file == nullptr) return;
    // Flushing first puts the seed after the frames already counted, so a replay reseeds at the
    // same point.
    FlushWait(recorder);
    std::fprintf(recorder.file, "seed %" PRIu32 "\n", seed);
}

void FinishRecording(ReplayRecorder& recorder) {
    if (recorder.file == nullptr) return;
    // Frames counted since the last change are written before closing, so the recording keeps its
    // full length.
    FlushWait(recorder);
    std::fclose(recorder.file);
    recorder.file = nullptr;
}
