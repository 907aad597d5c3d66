// The chess room: the white pieces wake together, and the white king's defeat
// breaks seal 3.
#include "combat/player.h"
#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "maps/map_state.h"

namespace {
constexpr int kChessRoom = 3;
}  // namespace

void UpdateChessRoom(GimmickWorld& world) {
    if (MenuOpen == 1 || EventRunning == 1 || world.mapState.mapId != kChessRoom) return;
    SpreadAlert(world.enemies);
    GimmickState& seal = world.states[kSealChess];
    if (seal.done == 1 || PlayerOnExit(world.player)) return;
    for (const Enemy& piece : world.enemies) {
        if (piece.kind == kKindKing && piece.active != 1 && world.player.hp > 0) ActivateSeal(seal);  // the king is beaten
    }
}
