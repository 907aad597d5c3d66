/*
 * Checks a save slot's values against the ranges the game's rules allow and reports the first
 * value that breaks one as text in reason. The range table is checked first, then the facing step,
 * each item count against that item's own stored maximum, and last the position against the size
 * of the saved room. Room sizes are read from the map files the first time a room is asked about
 * and stay cached in RoomSizes for the rest of the run, for RoomSizeInTiles callers as well.
 */
#include "saves/save_check.h"

#include "audio/bgm_bank.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "maps/map_loader.h"
#include "maps/map_state.h"
#include "maps/map_text.h"
#include "maps/tile_layers.h"
#include "platform/kit.h"
#include "story/character_places.h"
#include "story/event_scene.h"

#include <cstdio>
#include <cstring>

namespace {

namespace layout = save_layout;

// The most any rule of the game lets a save hold.
constexpr int kMostHp = 100;  // the player's maxHp; a slot stores no maximum
constexpr int kMostMp = 100;
constexpr int kMostCharacter = 2;  // 0 none chosen yet, 1 male, 2 female
constexpr int kMostFacing = 28;    // the eight codes 0, 4, ..., 28
constexpr int kFacingStep = 4;
constexpr int kMostEventState = 5;
// A number's flag is a phase or the answer of one of its script sections:
// small numbers. A wider value can only come from a damaged file.
constexpr int kMostGimmickFlag = 99;
constexpr int kMostImageIndex = kGimmickImageCount - 1;
constexpr int kMostShown = kHiddenForGood;
constexpr int kMostCarried = 5;  // the potion after the bottle puzzle; the others 1
constexpr int kMostMusic = kMusicTrackCount - 1;

// A run of count fields from offset that must each lie in least..most.
struct FieldRange {
    const char* name;
    int offset;
    int count;
    int least;
    int most;
};

// item maxCount is bounded here before the item counts are compared with it below.
constexpr FieldRange kFieldRanges[] = {
    {"hp", layout::kHp, 1, 0, kMostHp},
    {"mp", layout::kMp, 1, 0, kMostMp},
    {"facing", layout::kFacing, 1, 0, kMostFacing},
    {"character", layout::kCharacter, 1, 0, kMostCharacter},
    {"enemy removed", layout::kEnemyRemoved, kMapCount * kEnemySlotCount, 0, 1},
    {"event state", layout::kEventState, kSceneCount, 0, kMostEventState},
    {"event done", layout::kEventDone, kSceneCount, 0, 1},
    {"gimmick flag", layout::kGimmickFlag, kGimmickNumbers, 0, kMostGimmickFlag},
    {"gimmick done", layout::kGimmickDone, kGimmickNumbers, 0, 1},
    {"mapId", layout::kMapId, 1, 0, kMapCount - 1},
    {"character placedByMap", layout::kNpcPlacedByMap, kNpcCount, 0, 1},
    {"character room", layout::kNpcRoom, kNpcCount, 0, kMapCount - 1},
    {"gimmick imageIndex", layout::kGimmickImageIndex, kGimmickNumbers * kGimmickInstances, 0, kMostImageIndex},
    {"gimmick shown", layout::kGimmickShown, kGimmickNumbers * kGimmickInstances, 0, kMostShown},
    {"skill learned", layout::kSkillLearned, kSkillCount, 0, 1},
    {"item maxCount", layout::kItemMaxCount, kItemCount, 0, kMostCarried},
    {"potion held", layout::kPotionHeld, 1, 0, 1},
    {"HotKeySkill", layout::kHotKeySkill, kHotKeyCount + 1, 0, kSkillCount},
    {"SkillHotKey", layout::kSkillHotKey, kSkillCount + 1, 0, kHotKeyCount},
    {"CurrentMusic", layout::kCurrentMusic, 1, 0, kMostMusic},
};

// The skill hot key run must end where CurrentMusic begins and the gimmick shown run where skill
// learned begins; a layout change that breaks this stops the build.
static_assert(layout::kSkillHotKey + kSkillCount + 1 == layout::kCurrentMusic);
static_assert(layout::kGimmickShown + kGimmickNumbers * kGimmickInstances == layout::kSkillLearned);

struct RoomSize {
    bool read;
    int width;
    int height;
};

// Filled lazily by RoomSizeInTiles, one entry per map, and never refreshed.
RoomSize RoomSizes[kMapCount];

// As the map reader takes it: the last line naming "orientation" holds the size.
void ReadRoomSize(int mapId, RoomSize& size) {
    // read is set before the file is opened, so a missing map file is cached as 0 x 0 and not
    // retried.
    size = RoomSize{true, 0, 0};
    const int file = OpenFile(kMapFileNames[mapId]);
    if (file == 0) return;
    char line[1024];
    while (IsEndOfFile(file) != 1 && ReadLine(line, sizeof line, file) >= 0) {
        if (std::strstr(line, "orientation") == nullptr) continue;
        int value = 0;
        // Each "orientation" line overwrites, so the last wins; a size outside 0..kGridSize
        // becomes 0.
        if (ReadAttribute(line, "width", &value)) size.width = value < 0 || value > kGridSize ? 0 : value;
        if (ReadAttribute(line, "height", &value)) size.height = value < 0 || value > kGridSize ? 0 : value;
    }
    CloseFile(file);
}

// Positions run from 0 to the last tile's start: a room 20 tiles wide allows 0..19 * kTileSize,
// and a room of 0 tiles rejects every position.
bool InsideRoom(int position, int tiles) { return position >= 0 && position <= (tiles - 1) * kTileSize; }

}  // namespace

void RoomSizeInTiles(int mapId, int* width, int* height) {
    *width = 0;
    *height = 0;
    // Out-of-range maps report 0 x 0, which InsideRoom then rejects.
    if (mapId < 0 || mapId >= kMapCount) return;
    RoomSize& size = RoomSizes[mapId];
    if (!size.read) ReadRoomSize(mapId, size);
    *width = size.width;
    *height = size.height;
}

bool CheckSaveSlot(const SaveSlot& slot, char (&reason)[kSaveCheckReasonSize]) {
    reason[0] = '\0';
    // An empty slot has nothing to check and passes.
    if (SaveSlotIsEmpty(slot)) return true;
    const std::int32_t* values = slot.values;
    for (const FieldRange& range : kFieldRanges) {
        for (int i = 0; i < range.count; ++i) {
            const std::int32_t value = values[range.offset + i];
            if (value >= range.least && value <= range.most) continue;
            if (range.count == 1) {
                // reason is a reference to an array, so sizeof gives the whole
                // kSaveCheckReasonSize.
                std::snprintf(reason, sizeof reason, "%s %d is outside %d..%d", range.name, value, range.least,
                              range.most);
            } else {
                std::snprintf(reason, sizeof reason, "%s %d of entry %d is outside %d..%d", range.name, value, i,
                              range.least, range.most);
            }
            return false;
        }
    }
    // With 0..kMostFacing already checked, 6 fails here while 8 passes.
    if (values[layout::kFacing] % kFacingStep != 0) {
        std::snprintf(reason, sizeof reason, "facing %d is not a direction", values[layout::kFacing]);
        return false;
    }
    for (int item = 0; item < kItemCount; ++item) {
        const std::int32_t count = values[layout::kItemCount + item];
        const std::int32_t most = values[layout::kItemMaxCount + item];
        // most is this slot's own maxCount, already held to 0..kMostCarried, so a count of 3 fails
        // against a stored maximum of 1.
        if (count < 0 || count > most) {
            std::snprintf(reason, sizeof reason, "item %d count %d is outside 0..%d", item, count, most);
            return false;
        }
    }
    const int mapId = values[layout::kMapId];
    int width = 0;
    int height = 0;
    // mapId is already within 0..kMapCount - 1 from the table, so a 0 x 0 size here comes from a
    // missing map file or a size outside 0..kGridSize.
    RoomSizeInTiles(mapId, &width, &height);
    const std::int32_t x = values[layout::kX];
    const std::int32_t y = values[layout::kY];
    if (!InsideRoom(x, width) || !InsideRoom(y, height)) {
        std::snprintf(reason, sizeof reason, "position (%d, %d) is outside room %d of %d x %d tiles", x, y, mapId,
                      width, height);
        return false;
    }
    return true;
}
