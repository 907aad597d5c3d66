/*
 * Drives the event scenes from update to update. CheckEventCells moves a scene from idle to armed
 * to requested, and StepEventScene turns a requested scene into a running one and hands it to
 * RunScene through a new SceneSteps. The scene records in events hold this state between calls.
 * CarryPlayer is a step helper that moves a carrier and the player together.
 */
#include "story/scene_machine.h"

#include "frame/mode_flags.h"
#include "maps/collision.h"
#include "maps/tile_layers.h"
#include "story/scene_steps.h"

namespace {

constexpr int kRewardScene = 7;  // the garden's reward starts without stopping the player
constexpr int kPrincessScene = 12;
constexpr int kEndRollScene = 13;
constexpr int kEpilogueScene = 14;
constexpr int kCarryHang = 16;  // the player hangs this far below the carrier

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

}  // namespace

void StepEventScene(EventScene& event, SceneWorld& world) {
    // The start and the first step happen in the same call, so the scene's first step acts in the
    // frame it starts.
    if (event.state == kSceneRequested) {
        event.state = kSceneRunning;
        EventRunning = 1;
        if (event.number != kRewardScene) {
            world.player.stepX = 0;
            world.player.stepY = 0;
            world.player.moving = 0;
        }
    }
    if (event.state != kSceneRunning) return;
    // A new SceneSteps is built on each call, so its cursor starts at 0. The steps are tested
    // again from the first one, and only the first incomplete step acts.
    SceneSteps steps(event, world);
    RunScene(event.number, steps);
}

void CheckEventCells(const Player& player, EventScene (&events)[kSceneCount]) {
    // During a tile step the cell under the step's end is tested, so the scene arms before the
    // player gets there.
    const int pointX = player.moving == 1 ? player.stepTargetX : player.x;
    const int pointY = player.moving == 1 ? player.stepTargetY : player.y;
    const TileGrid& cells = TileLayers[kMapEvent];
    if (BoxTouchesLayer(pointX, pointY, 0, cells) != 0) {
        const int k = BoxCornerValue(cells, player.boxWidth, player.boxHeight, pointX, pointY);
        // Only an idle scene arms, so a running or finished scene is never armed again. A corner
        // value outside 0..kSceneCount-1 arms nothing.
        if (k >= 0 && k < kSceneCount && events[k].state == kSceneIdle) {
            events[k].triggerX = pointX;
            events[k].triggerY = pointY;
            events[k].state = kSceneArmed;
        }
    }
    for (EventScene& event : events) {
        if (event.state == kSceneArmed && player.x == event.triggerX && player.y == event.triggerY) {
            event.state = kSceneRequested;
        }
    }
    // Because of the else-if, at most one of these requests is made per call.
    if (events[kPrincessScene].done != 0 && events[kEndRollScene].state == kSceneIdle) {
        events[kEndRollScene].state = kSceneRequested;
    } else if (events[kEndRollScene].done != 0 && events[kEpilogueScene].state == kSceneIdle) {
        events[kEpilogueScene].state = kSceneRequested;
    }
}

int CarryPlayer(Npc& carrier, Player& player, int targetX, int targetY, int speed) {
    // The direction is fixed only when no flight is under way. The carrier aims 16 pixels above
    // targetY, so that the player hanging below it ends on targetY.
    if (carrier.walking != 1) {
        carrier.stepX = Sign(targetX - carrier.x) * speed;
        carrier.stepY = Sign(targetY - carrier.y - kCarryHang) * speed;
        carrier.walking = 1;
    }
    carrier.x += carrier.stepX;
    carrier.y += carrier.stepY;
    player.x += carrier.stepX;
    player.y += carrier.stepY;
    // Arrival needs an exact match on both axes in the same frame.
    if (player.x == targetX && player.y == targetY) {
        carrier.stepX = 0;
        carrier.stepY = 0;
        carrier.walking = 0;
        return 1;
    }
    return 0;
}
