/*
 * Holds the story's placement tables as constant data: each character's start, Carabosse's
 * seal-driven moves, the talks that start scenes, the room names of talk sections, and the phases
 * of free play. The gone masks are built one on another, each constant holding every bit of the
 * one before it. So a phase's gone set keeps everything that earlier puzzles removed.
 */
#include "story/character_places.h"

#include "gimmicks/gimmick_table.h"

namespace {

// The mask of gimmick or scene n; n must stay below 32 for the unsigned shift.
constexpr unsigned Bit(int n) { return 1u << n; }

// What is gone for good after each puzzle, accumulated phase by phase.
constexpr unsigned kGreenSealBurnt = Bit(kGimmickGreenSeal);
constexpr unsigned kHookUsed = kGreenSealBurnt | Bit(kGimmickHook) | Bit(kGimmickStandCandle) | Bit(kGimmickCandleStand);
constexpr unsigned kSeal2 = kHookUsed | Bit(2);
constexpr unsigned kSeal3 = kSeal2 | Bit(3);
constexpr unsigned kSeal4 = kSeal3 | Bit(4) | Bit(kGimmickDarkTome) | Bit(kGimmickBook);
constexpr unsigned kSeal5 = kSeal4 | Bit(5) | Bit(kGimmickFirePlates);
constexpr unsigned kSeal6 = kSeal5 | Bit(6) | Bit(kGimmickIceTome);
constexpr unsigned kFlowersEaten = kSeal6 | Bit(kGimmickFlowers);
constexpr unsigned kLockOpen = kFlowersEaten | Bit(kGimmickLock) | Bit(kGimmickStaff);
constexpr unsigned kSeal7 = kLockOpen | Bit(7);

constexpr unsigned kCandleShown = Bit(kGimmickCandles);
constexpr unsigned kRewardShown = kCandleShown | Bit(kGimmickReward);
constexpr unsigned kWindowShown = kRewardShown | Bit(kGimmickBrokenWindow);

// Sets bits 0..last: (2 << last) - 1, so last 4 gives 32 - 1 = 31, scenes 0 to 4.
constexpr unsigned Scenes(int last) { return (2u << last) - 1; }  // scenes 0..last

}  // namespace

// Indexed by character kind: the starting room and placedByMap that InitNpc copies into each
// record.
const NpcStart kNpcStarts[kNpcCount] = {{1, 1}, {6, 1}, {7, 0}};

// In room r the done flag of seal gimmick s sends her to nextRoom. The chain takes her from room 2
// to room 6, one room per seal.
const CarabosseMove kCarabosseMoves[] = {{2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}};
// Taken from sizeof, so an added entry is counted without further edits.
const int kCarabosseMoveCount = static_cast<int>(sizeof kCarabosseMoves / sizeof kCarabosseMoves[0]);

// Scene 9 brings her back to the great hall from the garden, scene 11 sends her
// to the princess's room; before that the talk starts nothing.
const TalkScene kCarabosseTalkScenes[] = {{1, 10, 9}, {9, 12, 11}};
const int kCarabosseTalkSceneCount = static_cast<int>(sizeof kCarabosseTalkScenes / sizeof kCarabosseTalkScenes[0]);

// Only rooms 2 to 7 have names. Any other id gives nullptr, which a caller must test before
// building a section name.
const char* TalkRoomName(int mapId) {
    switch (mapId) {
        case 2: return "dining";
        case 3: return "chess";
        case 4: return "library";
        case 5: return "sweet";
        case 6: return "gaugau";
        case 7: return "garden";
        default: return nullptr;
    }
}

// Each row holds a name, the player's room and pixel position, each character's room and
// placedByMap, and then the gone, shown and scenesDone masks. The rows run in story order, and the
// gone masks never lose a bit from one row to the next. For example, Scenes(4) in the Gaugau row
// marks scenes 0 to 4 as finished.
const StoryPhase kStoryPhases[] = {
    {"a new game: the green seal closes the entrance hall", 0, 288, 608, {1, 6, 7}, {1, 1, 0}, 0, 0, Scenes(0)},
    {"the green seal burnt", 0, 288, 320, {1, 6, 7}, {1, 1, 0}, kGreenSealBurnt, 0, Scenes(0)},
    {"Carabosse met in the great hall (scene 1)", 1, 544, 640, {2, 6, 7}, {1, 1, 0}, kGreenSealBurnt, 0, Scenes(1)},
    {"the hook has taken the candle", 1, 32, 576, {2, 6, 7}, {1, 1, 0}, kHookUsed, kCandleShown, Scenes(1)},
    {"seal 2 broken by the four candles", 1, 32, 576, {3, 6, 7}, {1, 1, 0}, kSeal2, kCandleShown, Scenes(1)},
    {"seal 3 broken by the white king's fall", 3, 512, 96, {4, 6, 7}, {1, 1, 0}, kSeal3, kCandleShown, Scenes(1)},
    {"seal 4 broken by the six buttons", 4, 96, 96, {5, 6, 7}, {1, 1, 0}, kSeal4, kCandleShown, Scenes(1)},
    {"seal 5 broken by the dragons", 5, 640, 288, {6, 6, 7}, {1, 1, 0}, kSeal5, kCandleShown, Scenes(1)},
    {"Carabosse gone to the garden (scene 2)", 6, 512, 320, {7, 6, 7}, {1, 1, 0}, kSeal5, kCandleShown, Scenes(2)},
    {"Gaugau friendly again, seal 6 broken (scenes 3, 4)", 6, 320, 288, {7, 6, 7}, {1, 1, 0}, kSeal6,
     kCandleShown | Bit(kGimmickIceTome), Scenes(4)},
    {"Kanabun arrived, Carabosse a butterfly (scenes 5, 6)", 7, 672, 320, {7, 6, 7}, {1, 1, 0}, kSeal6, kCandleShown,
     Scenes(6)},
    {"the flowers eaten, the circle of light shown (scene 7)", 7, 672, 320, {7, 6, 7}, {1, 1, 0}, kFlowersEaten,
     kRewardShown, Scenes(7)},
    {"carried to the fairy's room (scenes 8, 9)", 8, 288, 192, {1, 9, 9}, {1, 1, 0}, kFlowersEaten, kWindowShown,
     Scenes(9)},
    {"the lock open, the staff gone", 8, 224, 384, {1, 9, 9}, {1, 1, 0}, kLockOpen, kWindowShown, Scenes(9)},
    // Seal 7 breaks as the last fight ends, before her defeat's scene walks her
    // out through its door.
    {"the last fight won, seal 7 broken (scene 10)", 1, 544, 352, {1, 9, 9}, {1, 1, 0}, kSeal7, kWindowShown,
     Scenes(10)},
    {"Carabosse defeated, seal 7 broken (scenes 10, 11)", 1, 544, 256, {9, 9, 9}, {1, 1, 0}, kSeal7, kWindowShown,
     Scenes(11)},
};

// Taken from sizeof, like the other counts.
const int kStoryPhaseCount = static_cast<int>(sizeof kStoryPhases / sizeof kStoryPhases[0]);
