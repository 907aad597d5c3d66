// A save slot file of any bytes, read as the load page reads it and, when the
// page would offer it, loaded through a reset frame followed by a playing
// frame. Besides what the sanitizers catch: a slot either shows as empty or
// holds only fields within their ranges, and a loaded game stands inside its
// room with its tables in range.
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "fuzz_input_file.h"
#include "platform/kit.h"
#include "saves/save_check.h"
#include "saves/save_files.h"
#include "saves/save_game.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The input is served as the first slot's file; the other files do not exist.
constexpr char kFuzzSaveRoot[] = "/velmora-fuzz-saves";
constexpr char kFuzzSlotPath[] = "/velmora-fuzz-saves/save/savedata1.dat";

GameState* Game = nullptr;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

// The system libraries keep caches of their own for the life of the process
// (font matching, the desktop bus), which the leak check of each run would
// report; the game's own allocations are still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A signal that ends the run must reach libFuzzer, not become a closed
    // window that the next frame would take for a failure of the load.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    if (InitKit() != 0) std::abort();
    SetPixelsSkipped(1);
    SetSaveRoot(kFuzzSaveRoot);
    SetFuzzInputPath(kFuzzSlotPath);
    Game = new GameState();
    ResetGameState(*Game, ResetForm::kStartUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameState& game = *Game;
    SetFuzzInput(data, size);
    Check(ReadSaveSlots(game.saveSlots) == 0);
    char reason[kSaveCheckReasonSize];
    for (const SaveSlot& slot : game.saveSlots) Check(CheckSaveSlot(slot, reason));
    for (int n = 1; n < kSaveSlotCount; ++n) Check(SaveSlotIsEmpty(game.saveSlots[n]));
    if (SaveSlotIsEmpty(game.saveSlots[0])) return 0;

    // The load page's choice, then the reset frame and one playing frame.
    ResetRequest = 1;
    LoadPending = 1;
    LoadSlot = 0;
    GameMode = kGameModePlaying;
    const std::uint8_t keys[256] = {};
    RunFrame(game, keys);
    Check(LoadPending == 0 && ResetRequest == 0);
    Check(game.mapState.mapId == game.saveSlots[0].values[save_layout::kMapId]);
    Check(game.player.x == game.saveSlots[0].values[save_layout::kX]);
    RunFrame(game, keys);
    Check(game.mapState.mapId >= 0 && game.mapState.mapId < kMapCount);
    Check(CurrentMusic >= 0 && CurrentMusic <= 10);
    return 0;
}
