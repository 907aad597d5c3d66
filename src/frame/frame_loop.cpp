#include "frame/frame_loop.h"

#include "audio/bgm_bank.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "menus/title_screen.h"
#include "platform/kit.h"

#include <cstring>

int FrameCount = 0;

namespace {

void RunTitleFrame(GameState& game) {
    // 3.1 If the title music (track 2 of bgm) is not playing, PlayMusic (2).
    KeepTitleMusicPlaying(game.bgm);
    // 3.2 TitleStep.
    TitleStep(game.fonts, game.titleMenu, game.player, game.items, game.skills, game.saveSlots);
    // 3.3 If GameMode is no longer the title, StopAllMusic.
    if (GameMode != kGameModeTitle) StopAllMusic(game.bgm);
}

void RunPlayingFrame(GameState& game) {
    UpdateWorld(game);
    if (FadeMode != 4) DrawWorld(game);
    RunAlwaysSteps(game);
}

}  // namespace

FrameResult RunFrame(GameState& game, const std::uint8_t* replayKeys) {
    // 1. Loop head.
    if (PresentFrame() != 0) return FrameResult::kLeftAtHead;
    if (PumpMessages() != 0) return FrameResult::kLeftAtHead;
    if (ClearScreen() != 0) return FrameResult::kLeftAtHead;
    if (ReadAllKeys(KeyState) != 0) return FrameResult::kLeftAtHead;
    if (replayKeys != nullptr) std::memcpy(KeyState, replayKeys, sizeof KeyState);
    ++FrameCount;

    // 2. Reset frame: draws nothing, keeps PrevKeyState, does not test for quitting,
    //    so a key held through it is not a new press afterwards.
    if (ResetRequest == 1) {
        ResetGameState(game, ResetForm::kReset);
        ResetRequest = 0;
        return FrameResult::kContinue;
    }

    if (GameMode == kGameModeTitle) {
        // 3. Title frame.
        RunTitleFrame(game);
    } else if (GameMode == kGameModePlaying && LoadPending != 1) {
        // 5. Playing frame. (4: any other mode, or a load waiting for its reset
        //    frame, updates and draws nothing.)
        RunPlayingFrame(game);
    }

    // 6. Frame end.
    std::memcpy(PrevKeyState, KeyState, sizeof PrevKeyState);
    return GameMode == kGameModeQuit ? FrameResult::kQuit : FrameResult::kContinue;
}
