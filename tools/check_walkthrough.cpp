// The castle walked as the story will play it, driven by the game's own tables:
// the scenes' walks and event cells (story/scene_walks.h), where the characters
// live in each stretch of play (story/character_places.h), what each gimmick is
// and how it is examined (gimmicks/), and the rooms a save can name
// (menus/save_room_names.h). Four rules, each reported with its room and cell:
//
//   walk rule      every scripted walk of a character, the player or an enemy
//                  runs over open floor: no wall, no furniture on mapObs, no
//                  solid object present at that point of the story; a walk that
//                  leaves by a door ends in front of one;
//   reach rule     in every stretch of play, everything present that can be
//                  talked to, examined or read and every live event cell can be
//                  reached on foot from where the stretch begins, and every exit
//                  in some stretch;
//   crossing rule  a scene's cells laid across the way cannot be walked around:
//                  with them closed, no character, object or further exit of
//                  their room can be reached;
//   trap rule      no object the story shows later appears where the player
//                  stands to examine something;
//   cask rule      a cask stands only in a room whose save can be loaded and named.
#include "content_check.h"

#include "combat/player.h"
#include "gimmicks/gimmick_examine.h"
#include "gimmicks/gimmick_table.h"
#include "maps/collision.h"
#include "menus/save_room_names.h"
#include "story/character_places.h"
#include "story/scene_walks.h"

#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kPlayerSpeed = 4;
constexpr int kLongestWalk = 20000;  // frames; a walk that takes longer never arrives
const char* const kMoverNames[kMoverCount] = {"the player", "Carabosse", "Gaugau", "Kanabun", "the butterfly", "enemy slot 0"};
const char* const kNpcNames[kNpcCount] = {"Carabosse", "Gaugau", "Kanabun"};

std::string Cell(int col, int row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

// Reports a message once, however many phases or triggers run into it.
void ReportOnce(const Room& room, const char* layer, int col, int row, const std::string& message) {
    static std::set<std::string> said;
    if (said.insert(room.path + layer + Cell(col, row) + message).second) Report(room.path, layer, col, row, message);
}

// The game's box tests read the process-wide layers: the room in question is
// copied into mapObs before they run.
void UseRoom(const Room& room) {
    static int loaded = -2;
    if (loaded == room.id) return;
    TileGrid& obs = TileLayers[kMapObs];
    ClearTileGrid(obs);
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) SetCell(obs, row * kGridSize + col, room.At(kMapObs, col, row));
    }
    loaded = room.id;
}

// A gimmick instance or a character as it stands at one point of the story.
struct Thing {
    int x = 0;
    int y = 0;
    int number = -1;  // gimmick number, or -1 for a character
    int index = 0;    // instance slot, or the character's kind
    int blocks = 0;
    int wantsVisit = 0;  // can be talked to, examined or read
};

std::string Name(const Thing& thing) {
    if (thing.number < 0) return kNpcNames[thing.index];
    return std::string("the ") + kGimmickKinds[thing.number].name + " (gimmick " + std::to_string(thing.number) +
           ", instance " + std::to_string(thing.index) + ")";
}

// Talking to Carabosse in this room starts a scene, in this stretch of the story.
bool CarabosseTalkStartsScene(int room, const StoryPhase& phase) {
    for (int i = 0; i < kCarabosseTalkSceneCount; ++i) {
        const TalkScene& talk = kCarabosseTalkScenes[i];
        if (talk.room == room) return (phase.scenesDone & (1u << talk.after)) != 0;
    }
    return false;
}

// Everything present in the room during the phase, gimmicks in placement order.
std::vector<Thing> ThingsOf(const Room& room, const StoryPhase& phase) {
    std::vector<Thing> things;
    int placed[kGimmickNumbers] = {};
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) {
            const int number = room.At(kMapGimmick, col, row);
            if (number < 0 || number >= kGimmickNumbers || placed[number] >= kGimmickInstances) continue;
            const int index = placed[number]++;
            if (phase.gone & (1u << number)) continue;
            if (GimmickStartsHidden(number, index) && !(phase.shown & (1u << number))) continue;
            const GimmickKind& kind = kGimmickKinds[number];
            things.push_back({col * kTileSize, row * kTileSize, number, index, kind.solid, kind.examinable || kind.readable});
        }
    }
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) {
            const int kind = room.At(kMapNpc, col, row);
            if (kind < 0 || kind >= kNpcCount || !phase.npcPlaced[kind] || phase.npcRoom[kind] != room.id) continue;
            const int talks = TalkRoomName(room.id) != nullptr || (kind == 0 && CarabosseTalkStartsScene(room.id, phase));
            things.push_back({col * kTileSize, row * kTileSize, -1, kind, 1, talks});
        }
    }
    return things;
}

const Thing* BlockingThing(const std::vector<Thing>& things, int x, int y, bool gimmicksOnly) {
    for (const Thing& thing : things) {
        if (!thing.blocks || (gimmicksOnly && thing.number < 0)) continue;
        if (std::abs(x - thing.x) <= kTileSize - 1 && std::abs(y - thing.y) <= kTileSize - 1) return &thing;
    }
    return nullptr;
}

// TryMove with the records it tests besides the layers: present characters and
// solid gimmicks. A corner blocked on a free diagonal turns the step vertical.
void StepFree(const std::vector<Thing>& things, int x, int y, int dx, int dy, int& canMoveX, int& canMoveY) {
    const TileGrid& obs = TileLayers[kMapObs];
    canMoveX = !BoxTouchesLayer(x + dx, y, 0, obs) && !BlockingThing(things, x + dx, y, false);
    canMoveY = !BoxTouchesLayer(x, y + dy, 0, obs) && !BlockingThing(things, x, y + dy, false);
    if (canMoveX && canMoveY && (BoxTouchesLayer(x + dx, y + dy, 0, obs) || BlockingThing(things, x + dx, y + dy, false))) {
        canMoveX = 0;
    }
}

// The cells from which the player stands in front of the box at (x, y), by the
// game's own facing test.
std::vector<std::pair<int, int>> FrontCells(int x, int y) {
    static const int kSides[4][3] = {{0, 1, 12}, {0, -1, 0}, {1, 0, 4}, {-1, 0, 8}};  // offset, facing toward it
    std::vector<std::pair<int, int>> cells;
    for (const auto& side : kSides) {
        Player player{};
        player.boxWidth = player.boxHeight = kTileSize;
        player.x = x + side[0] * kTileSize;
        player.y = y + side[1] * kTileSize;
        player.facing = side[2];
        if (PlayerFacesGimmick(player, x, y) != 0) cells.push_back({player.x / kTileSize, player.y / kTileSize});
    }
    return cells;
}

// Where the player lands in room `to` after stepping onto exit cell (col, row)
// of room `from`: beyond the arrival run, with the same offset along it.
bool Landing(const Room& from, const Room& to, int col, int row, int* landCol, int* landRow) {
    int firstCol = -1, firstRow = -1, arriveCol = -1, arriveRow = -1;
    for (int r = 0; r < from.height && firstCol < 0; ++r) {
        for (int c = 0; c < from.width && firstCol < 0; ++c) {
            if (from.At(kMapNum, c, r) == to.id) firstCol = c, firstRow = r;
        }
    }
    for (int r = 0; r < to.height && arriveCol < 0; ++r) {
        for (int c = 0; c < to.width && arriveCol < 0; ++c) {
            if (to.At(kMapNum, c, r) == from.id) arriveCol = c, arriveRow = r;
        }
    }
    if (firstCol < 0 || arriveCol < 0) return false;
    const int direction = from.At(kMapOut, col, row);
    *landCol = arriveCol + (direction <= 1 ? col - firstCol : direction == 2 ? -1 : 1);
    *landRow = arriveRow + (direction <= 1 ? (direction == 0 ? -1 : 1) : row - firstRow);
    return *landCol >= 0 && *landRow >= 0 && *landCol < to.width && *landRow < to.height;
}

struct Fill {
    std::vector<char> seen[kMapCount];
    int enteredFrom[kMapCount];
    bool reached[kMapCount] = {};
};

// Every cell the player can walk to in the phase, room by room through the open
// exits, starting where the phase starts. Cells of the scenes in `closed` are
// never stepped on.
void FloodFill(const Room* rooms, const StoryPhase& phase, unsigned closed, Fill& fill) {
    std::vector<Thing> things[kMapCount];
    for (int id = 0; id < kMapCount; ++id) {
        fill.enteredFrom[id] = -1;
        if (rooms[id].id < 0) continue;
        fill.seen[id].assign(static_cast<std::size_t>(rooms[id].width) * rooms[id].height, 0);
        things[id] = ThingsOf(rooms[id], phase);
    }
    struct Spot {
        int room, col, row;
    };
    std::deque<Spot> queue;
    queue.push_back({phase.room, phase.x / kTileSize, phase.y / kTileSize});
    fill.seen[phase.room][queue.back().row * rooms[phase.room].width + queue.back().col] = 1;
    fill.reached[phase.room] = true;
    while (!queue.empty()) {
        const Spot spot = queue.front();
        queue.pop_front();
        const Room& room = rooms[spot.room];
        UseRoom(room);
        const int x = spot.col * kTileSize, y = spot.row * kTileSize;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                int canMoveX = 0, canMoveY = 0;
                StepFree(things[spot.room], x, y, dx * kPlayerSpeed, dy * kPlayerSpeed, canMoveX, canMoveY);
                const int col = spot.col + dx * canMoveX, row = spot.row + dy * canMoveY;
                if ((col == spot.col && row == spot.row) || col < 0 || row < 0 || col >= room.width || row >= room.height) continue;
                const int event = room.At(kMapEvent, col, row);
                if (event >= 0 && event < 32 && (closed & (1u << event))) continue;
                char& seen = fill.seen[spot.room][row * room.width + col];
                if (seen) continue;
                seen = 1;
                const int to = room.At(kMapNum, col, row);
                if (room.At(kMapOut, col, row) < 0) {
                    queue.push_back({spot.room, col, row});
                    continue;
                }
                int landCol = 0, landRow = 0;
                if (to < 0 || to >= kMapCount || rooms[to].id < 0 || !Landing(room, rooms[to], col, row, &landCol, &landRow)) continue;
                if (!fill.reached[to]) fill.enteredFrom[to] = spot.room;
                fill.reached[to] = true;
                char& landed = fill.seen[to][landRow * rooms[to].width + landCol];
                if (!landed) {
                    landed = 1;
                    queue.push_back({to, landCol, landRow});
                }
            }
        }
    }
}

bool SceneDone(const StoryPhase& phase, int scene) { return (phase.scenesDone >> scene) & 1u; }

bool EventLive(const StoryPhase& phase, const EventCellScene& event) {
    if (SceneDone(phase, event.scene)) return false;
    return event.armedAfterScene < 0 || SceneDone(phase, event.armedAfterScene);
}

std::string PhaseText(const StoryPhase& phase) { return std::string("in the phase \"") + phase.name + "\""; }

void CheckReach(const Room* rooms, const StoryPhase& phase, std::vector<char>* exitsReached) {
    Fill fill;
    FloodFill(rooms, phase, 0, fill);
    for (int id = 0; id < kMapCount; ++id) {
        if (!fill.reached[id]) continue;
        const Room& room = rooms[id];
        const std::vector<char>& seen = fill.seen[id];
        const std::vector<Thing> things = ThingsOf(room, phase);
        if (exitsReached[id].empty()) exitsReached[id].assign(seen.size(), 0);
        for (const Thing& thing : things) {
            if (!thing.wantsVisit) continue;
            bool reachable = false;
            for (const auto& cell : FrontCells(thing.x, thing.y)) {
                if (cell.first >= 0 && cell.second >= 0 && cell.first < room.width && cell.second < room.height &&
                    seen[cell.second * room.width + cell.first]) reachable = true;
            }
            if (!reachable) {
                ReportOnce(room, thing.number < 0 ? "mapNpc" : "mapGimmick", thing.x / kTileSize, thing.y / kTileSize,
                           "reach rule: " + Name(thing) + " cannot be reached: no cell in front of it is walkable from where the story leaves the player " +
                               PhaseText(phase));
            }
        }
        for (int e = 0; e < kEventCellSceneCount; ++e) {
            const EventCellScene& event = kEventCellScenes[e];
            if (event.room != id || !EventLive(phase, event)) continue;
            for (int row = 0; row < room.height; ++row) {
                for (int col = 0; col < room.width; ++col) {
                    if (room.At(kMapEvent, col, row) != event.scene || seen[row * room.width + col]) continue;
                    ReportOnce(room, "mapEvent", col, row, "reach rule: this cell of scene " + std::to_string(event.scene) +
                                                                " cannot be stepped on " + PhaseText(phase));
                }
            }
        }
        for (std::size_t cell = 0; cell < seen.size(); ++cell) exitsReached[id][cell] = exitsReached[id][cell] || seen[cell];
    }
}

// An exit may wait behind a seal for several phases, but some phase must reach it.
void CheckExitsReached(const Room* rooms, const std::vector<char>* exitsReached) {
    for (int id = 0; id < kMapCount; ++id) {
        const Room& room = rooms[id];
        if (room.id < 0 || exitsReached[id].empty()) continue;
        for (int row = 0; row < room.height; ++row) {
            for (int col = 0; col < room.width; ++col) {
                if (room.At(kMapOut, col, row) < 0 || exitsReached[id][row * room.width + col]) continue;
                Report(room.path, "mapOut", col, row, "reach rule: the exit to room " + std::to_string(room.At(kMapNum, col, row)) +
                                                          " cannot be reached at any point of the story");
            }
        }
    }
}

void CheckCrossings(const Room* rooms, const StoryPhase& phase) {
    for (int e = 0; e < kEventCellSceneCount; ++e) {
        const EventCellScene& event = kEventCellScenes[e];
        if (!event.crossing || !EventLive(phase, event) || rooms[event.room].id < 0) continue;
        Fill fill;
        FloodFill(rooms, phase, 1u << event.scene, fill);
        if (!fill.reached[event.room]) continue;
        const Room& room = rooms[event.room];
        const std::vector<char>& seen = fill.seen[event.room];
        const std::string how = "crossing rule: scene " + std::to_string(event.scene) + "'s cells can be walked around: " +
                                (fill.enteredFrom[event.room] >= 0 ? "coming in from room " + std::to_string(fill.enteredFrom[event.room])
                                                                   : std::string("from where the phase starts")) +
                                ", the player reaches ";
        bool reported = false;
        for (const Thing& thing : ThingsOf(room, phase)) {
            if (!thing.wantsVisit || reported) continue;
            for (const auto& cell : FrontCells(thing.x, thing.y)) {
                if (reported || cell.first < 0 || cell.second < 0 || cell.first >= room.width || cell.second >= room.height) continue;
                if (!seen[cell.second * room.width + cell.first]) continue;
                ReportOnce(room, "mapEvent", cell.first, cell.second, how + "this cell in front of " + Name(thing) + " without stepping on them");
                reported = true;
            }
        }
        for (int row = 0; row < room.height && !reported; ++row) {
            for (int col = 0; col < room.width && !reported; ++col) {
                const int to = room.At(kMapNum, col, row);
                if (room.At(kMapOut, col, row) < 0 || !seen[row * room.width + col] || to == fill.enteredFrom[event.room]) continue;
                ReportOnce(room, "mapEvent", col, row, how + "this exit to room " + std::to_string(to) + " without stepping on them");
                reported = true;
            }
        }
    }
}

void CheckShownOnExamineCells(const Room& room) {
    int placed[kGimmickNumbers] = {};
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) {
            const int number = room.At(kMapGimmick, col, row);
            if (number < 0 || number >= kGimmickNumbers || placed[number] >= kGimmickInstances) continue;
            const int index = placed[number]++;
            if (!GimmickStartsHidden(number, index) || !kGimmickKinds[number].solid) continue;
            for (int r = 0; r < room.height; ++r) {
                for (int c = 0; c < room.width; ++c) {
                    const int other = room.At(kMapGimmick, c, r);
                    if (other < 0 || other >= kGimmickNumbers || (c == col && r == row)) continue;
                    if (!kGimmickKinds[other].examinable && !kGimmickKinds[other].readable) continue;
                    for (const auto& cell : FrontCells(c * kTileSize, r * kTileSize)) {
                        if (cell.first != col || cell.second != row) continue;
                        Report(room.path, "mapGimmick", col, row,
                               std::string("trap rule: the ") + kGimmickKinds[number].name + " (gimmick " + std::to_string(number) +
                                   ", instance " + std::to_string(index) + ") is shown here later, but this is where the player stands to examine the " +
                                   kGimmickKinds[other].name + " at " + Cell(c, r) + ": it would appear on the player and shut them in");
                    }
                }
            }
        }
    }
}

void CheckCasks(const Room& room) {
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) {
            if (room.At(kMapGimmick, col, row) != kGimmickCask || SaveRoomLoadable(room.id)) continue;
            Report(room.path, "mapGimmick", col, row,
                   "cask rule: a cask in room " + std::to_string(room.id) +
                       (room.id == 0 ? " saves a slot that reads as empty (NO DATA)" : " saves a slot the save page shows without a room name") +
                       "; casks stand only in rooms 2, 5 and 8");
        }
    }
}

// The phase in which a scene plays: the last one before the scene is over.
const StoryPhase& PhaseOfScene(int scene) {
    int found = 0;
    for (int p = 0; p < kStoryPhaseCount; ++p) {
        if (!SceneDone(kStoryPhases[p], scene)) found = p;
    }
    return kStoryPhases[found];
}

struct Pos {
    int x = 0, y = 0;
    bool known = false;
};

// A walk that leaves by a door ends in front of it: the door's cell is at most
// this many cells away along each axis.
constexpr int kDoorReach = 2;

bool NearExit(const Room& room, int col, int row) {
    for (int r = row - kDoorReach; r <= row + kDoorReach; ++r) {
        for (int c = col - kDoorReach; c <= col + kDoorReach; ++c) {
            if (room.At(kMapOut, c, r) >= 0) return true;
        }
    }
    return false;
}

int Sign(int value) { return (value > 0) - (value < 0); }

struct WalkCheck {
    const Room* room;
    const std::vector<Thing>* things;
    std::string what;
    bool failed = false;

    void At(int x, int y) {
        if (failed) return;
        const int right = room->width * kTileSize - kTileSize, bottom = room->height * kTileSize - kTileSize;
        if (x < 0 || y < 0 || x > right || y > bottom) {
            ReportOnce(*room, "mapObs", x / kTileSize, y / kTileSize, what + " leaves the room at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            failed = true;
            return;
        }
        if (BoxTouchesLayer(x, y, 0, TileLayers[kMapObs])) {
            const int cols[2] = {x / kTileSize, (x + kTileSize - 1) / kTileSize};
            const int rows[2] = {y / kTileSize, (y + kTileSize - 1) / kTileSize};
            int col = cols[0], row = rows[0];
            for (int r : rows) {
                for (int c : cols) {
                    if (room->At(kMapObs, c, r) >= 0) col = c, row = r;
                }
            }
            ReportOnce(*room, "mapObs", col, row, what + " crosses the wall or furniture here");
            failed = true;
        } else if (const Thing* thing = BlockingThing(*things, x, y, true)) {
            ReportOnce(*room, "mapGimmick", thing->x / kTileSize, thing->y / kTileSize, what + " runs into " + Name(*thing));
            failed = true;
        }
    }
};

// Runs the scene's moves in order from one trigger position and checks every
// frame of every walk that stays on the ground.
void RunScene(const Room* rooms, int scene, const StoryPhase& phase, Pos trigger) {
    Pos pos[kMoverCount];
    pos[kMoverPlayer] = trigger;
    pos[kMoverEventEnemy] = trigger;
    int currentRoom = -1;
    std::vector<Thing> things;
    for (int i = 0; i < kSceneMoveCount; ++i) {
        const SceneMove& move = kSceneMoves[i];
        if (move.scene != scene) continue;
        if (rooms[move.room].id < 0) return;
        const Room& room = rooms[move.room];
        if (move.room != currentRoom) {
            currentRoom = move.room;
            things = ThingsOf(room, phase);
            UseRoom(room);
            for (int kind = 0; kind < kNpcCount; ++kind) {
                pos[kMoverCarabosse + kind] = Pos{};
                for (int row = 0; row < room.height; ++row) {
                    for (int col = 0; col < room.width; ++col) {
                        if (room.At(kMapNpc, col, row) == kind) pos[kMoverCarabosse + kind] = {col * kTileSize, row * kTileSize, true};
                    }
                }
            }
        }
        const std::string label = "walk rule: scene " + std::to_string(scene) + " step " + std::to_string(move.step) +
                                  (trigger.known ? " (started at " + Cell(trigger.x / kTileSize, trigger.y / kTileSize) + ")" : std::string()) +
                                  ": " + kMoverNames[move.mover];
        const SceneMover originMover = move.origin == kOriginPlayer ? kMoverPlayer : kMoverCarabosse;
        if (move.origin != kOriginWorld && !pos[originMover].known) {
            Report(room.path, nullptr, -1, -1, label + ": its target is taken from " + kMoverNames[originMover] + ", whose place is unknown");
            return;
        }
        const int tx = move.x + (move.origin == kOriginWorld ? 0 : pos[originMover].x);
        const int ty = move.y + (move.origin == kOriginWorld ? 0 : pos[originMover].y);
        Pos& mover = pos[move.mover];
        WalkCheck check{&room, &things, label};
        if (move.kind == kMovePut) {
            check.what = label + " put at (" + std::to_string(tx) + ", " + std::to_string(ty) + ")";
            if (!(move.flags & kMoveFlies)) check.At(tx, ty);
            mover = {tx, ty, true};
            continue;
        }
        if (!mover.known) {
            Report(room.path, nullptr, -1, -1, label + " walks before the scene has put it anywhere");
            return;
        }
        check.what = label + " walking from (" + std::to_string(mover.x) + ", " + std::to_string(mover.y) + ") to (" +
                     std::to_string(tx) + ", " + std::to_string(ty) + ")";
        Pos& player = pos[kMoverPlayer];
        int frames = 0, stepX = 0, stepY = 0, endX = mover.x, endY = mover.y;
        bool walking = false;
        if (move.kind == kMoveCarry) {
            stepX = Sign(tx - mover.x) * move.speed;
            stepY = Sign(ty - mover.y - 16) * move.speed;
        }
        while (++frames < kLongestWalk) {
            if (move.kind == kMoveCarry) {
                if (player.x == tx && player.y == ty) break;
                mover.x += stepX, mover.y += stepY, player.x += stepX, player.y += stepY;
                if (!(move.flags & kMoveFlies)) check.At(mover.x, mover.y), check.At(player.x, player.y);
                continue;
            }
            if (mover.x == tx && mover.y == ty) break;
            if (move.kind == kMoveEnemyWalk) {
                const int dx = tx - mover.x, dy = ty - mover.y;
                mover.x += std::abs(dx) < move.speed ? dx : Sign(dx) * move.speed;
                mover.y += std::abs(dy) < move.speed ? dy : Sign(dy) * move.speed;
            } else {  // a whole tile at a time, both axes together
                if (!walking) {
                    stepX = Sign(tx - mover.x) * move.speed;
                    stepY = Sign(ty - mover.y) * move.speed;
                    endX = mover.x + stepX * (kTileSize / move.speed);
                    endY = mover.y + stepY * (kTileSize / move.speed);
                    walking = true;
                }
                mover.x += stepX, mover.y += stepY;
                if (mover.x == endX && mover.y == endY) walking = false;
            }
            if (!(move.flags & kMoveFlies)) check.At(mover.x, mover.y);
        }
        if (frames >= kLongestWalk) {
            Report(room.path, nullptr, -1, -1, check.what + " never arrives");
            return;
        }
        if ((move.flags & kMoveLeavesByDoor) && !NearExit(room, tx / kTileSize, ty / kTileSize)) {
            ReportOnce(room, "mapOut", tx / kTileSize, ty / kTileSize,
                       check.what + " leaves the room through a door here, but no exit lies within " + std::to_string(kDoorReach) + " cells");
        }
    }
}

void CheckSceneWalks(const Room* rooms) {
    for (int scene = 0; scene < kSceneCount; ++scene) {
        const StoryPhase& phase = PhaseOfScene(scene);
        std::vector<Pos> triggers;
        for (int e = 0; e < kEventCellSceneCount; ++e) {
            const EventCellScene& event = kEventCellScenes[e];
            if (event.scene != scene || rooms[event.room].id < 0) continue;
            const Room& room = rooms[event.room];
            for (int row = 0; row < room.height; ++row) {
                for (int col = 0; col < room.width; ++col) {
                    if (room.At(kMapEvent, col, row) == scene) triggers.push_back({col * kTileSize, row * kTileSize, true});
                }
            }
        }
        if (triggers.empty()) triggers.push_back(Pos{});
        for (const Pos& trigger : triggers) RunScene(rooms, scene, phase, trigger);
    }
}

}  // namespace

void CheckWalkThrough(const Room* rooms) {
    for (int id = 0; id < kMapCount; ++id) {
        if (rooms[id].id < 0) continue;
        CheckCasks(rooms[id]);
        CheckShownOnExamineCells(rooms[id]);
    }
    CheckSceneWalks(rooms);
    std::vector<char> exitsReached[kMapCount];
    for (int p = 0; p < kStoryPhaseCount; ++p) {
        if (rooms[kStoryPhases[p].room].id < 0) continue;  // checked only with the room the phase starts in
        CheckReach(rooms, kStoryPhases[p], exitsReached);
        CheckCrossings(rooms, kStoryPhases[p]);
    }
    CheckExitsReached(rooms, exitsReached);
}
