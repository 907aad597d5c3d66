/*
 * Takes and restores a StateSnapshot in three steps. First the GameState is copied whole. Then
 * EachPiece copies every process-wide flag, key array, counter and the camera from one fixed list.
 * Last, the kit saves or puts back its own rewind state. The same list serves both directions, and
 * the callback passed in sets which way: live into snapshot when taking, snapshot into live when
 * restoring.
 */
#include "frame/state_snapshot.h"

#include "audio/bgm_bank.h"
#include "frame/frame_loop.h"
#include "frame/mode_flags.h"
#include "saves/save_slot.h"
#include "screen/darkness.h"
#include "story/scenes.h"

#include <cstring>

namespace {

// Both directions name each piece once, so none is taken and left unrestored.
template <typename Copy>
void EachPiece(StateSnapshot& s, Copy copy) {
    // Each size is taken from the live variable, so the snapshot field paired with it must be at
    // least that large.
    copy(&s.gameMode, &GameMode, sizeof GameMode);
    copy(&s.resetRequest, &ResetRequest, sizeof ResetRequest);
    copy(&s.loadPending, &LoadPending, sizeof LoadPending);
    copy(&s.loadSlot, &LoadSlot, sizeof LoadSlot);
    copy(&s.menuOpen, &MenuOpen, sizeof MenuOpen);
    copy(&s.eventRunning, &EventRunning, sizeof EventRunning);
    copy(&s.eventRunningPrev, &EventRunningPrev, sizeof EventRunningPrev);
    copy(&s.playerCasting, &PlayerCasting, sizeof PlayerCasting);
    copy(&s.fadeMode, &FadeMode, sizeof FadeMode);
    copy(&s.frameCount, &FrameCount, sizeof FrameCount);
    copy(s.keyState, KeyState, sizeof KeyState);
    copy(s.prevKeyState, PrevKeyState, sizeof PrevKeyState);
    copy(s.castRequest, CastRequest, sizeof CastRequest);
    copy(s.hotKeySkill, HotKeySkill, sizeof HotKeySkill);
    copy(s.skillHotKey, SkillHotKey, sizeof SkillHotKey);
    copy(s.menuPageOpen, MenuPageOpen, sizeof MenuPageOpen);
    copy(&s.currentMusic, &CurrentMusic, sizeof CurrentMusic);
    copy(&s.darknessTarget, &DarknessTarget, sizeof DarknessTarget);
    copy(&s.darknessFrames, &DarknessFrames, sizeof DarknessFrames);
    copy(&s.darknessChanging, &DarknessChanging, sizeof DarknessChanging);
    copy(&s.endCaptionShown, &EndCaptionShown, sizeof EndCaptionShown);
    copy(&s.lastSavedSlot, &LastSavedSlot, sizeof LastSavedSlot);
    copy(&s.camera, &GameCamera, sizeof GameCamera);
}

}  // namespace

void TakeSnapshot(const GameState& game, StateSnapshot* snapshot) {
    snapshot->game = game;
    EachPiece(*snapshot, [](void* kept, const void* live, std::size_t size) { std::memcpy(kept, live, size); });
    TakeKitRewindState(&snapshot->kit);
}

void RestoreSnapshot(const StateSnapshot& snapshot, GameState* game) {
    *game = snapshot.game;
    // EachPiece takes a non-const snapshot because the same list is used for taking; this lambda
    // only reads from the snapshot side.
    EachPiece(const_cast<StateSnapshot&>(snapshot),
              [](const void* kept, void* live, std::size_t size) { std::memcpy(live, kept, size); });
    PutKitRewindState(snapshot.kit);
}
