/*
 * Gives the scene records their new-game state.
 */
#include "story/event_scene.h"

#include <cstring>

namespace {

constexpr int kOpeningScene = 0;
constexpr int kGardenCheckScene = 8;

}  // namespace

void ResetEventScenes(EventScene (&events)[kSceneCount]) {
    // Zeroing makes every state kSceneIdle, which is 0, and clears done, triggers and counters
    // before the numbers are written.
    std::memset(events, 0, sizeof events);
    for (int k = 0; k < kSceneCount; ++k) events[k].number = k;
    events[kOpeningScene].state = kSceneRequested;
    events[kGardenCheckScene].state = kSceneParked;
}
