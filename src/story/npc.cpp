#include "story/npc.h"

#include <cstring>

namespace {

struct NpcLooks {
    int cellWidth;
    int cellHeight;
    float scale;
    int spriteSet;
    int frameLayout;
};

// Carabosse is a small sprite drawn twice its size; Kanabun shares the red
// beetle's sheet.
constexpr NpcLooks kNpcLooks[kNpcCount] = {
    {20, 28, 2.0f, 0, 0},
    {61, 47, 1.0f, 1, 2},
    {41, 36, 1.0f, 3, 1},
};

constexpr int kNpcBodySize = 32;

}  // namespace

void InitNpc(Npc& npc, int kind) {
    if (kind < 0 || kind >= kNpcCount) return;
    std::memset(&npc, 0, sizeof npc);
    const NpcLooks& looks = kNpcLooks[kind];
    npc.kind = kind;
    npc.bodyWidth = kNpcBodySize;
    npc.bodyHeight = kNpcBodySize;
    npc.cellWidth = looks.cellWidth;
    npc.cellHeight = looks.cellHeight;
    npc.scale = looks.scale;
    npc.spriteSet = looks.spriteSet;
    npc.placedByMap = kNpcStarts[kind].placedByMap;
    npc.room = kNpcStarts[kind].room;
    npc.angle = 0.0;
    BuildFrameTable(looks.frameLayout, npc.frameTable);
}
