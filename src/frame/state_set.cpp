#include "frame/state_set.h"

#include "frame/mode_flags.h"
#include "frame/state_dump.h"
#include "menus/menu_state.h"

namespace {

// The menu as a player opens it: any value but 0 opens its main page, as Tab
// does, and 0 closes every page. The menu's step keeps MenuOpen in line with
// its pages, so the flag alone would not outlast a frame.
void SetMenuOpen(int value) {
    for (int& open : MenuPageOpen) open = 0;
    if (value != 0) MenuPageOpen[kMainPage] = 1;
    MenuOpen = value != 0 ? 1 : 0;
}

Enemy& RoomEnemy(GameState& game, int slot) {
    const int room = game.mapState.mapId >= 0 && game.mapState.mapId < kMapCount ? game.mapState.mapId : 0;
    return game.enemies[room][slot];
}

// Moving the player carries a step under way along, so that it still ends.
void SetPlayerX(GameState& game, int x) {
    Player& player = game.player;
    player.stepTargetX += x - player.x;
    player.x = x;
    player.prevX = x;
}

void SetPlayerY(GameState& game, int y) {
    Player& player = game.player;
    player.stepTargetY += y - player.y;
    player.y = y;
    player.prevY = y;
}

template <int Attack>
void SetAttackRequest(GameState& game, int slot, int value) {
    RoomEnemy(game, slot).attackRequest[Attack] = value;
}

// One line per name.
constexpr SettableName kSettableNames[] = {
    {"mode.menu", 0, [](GameState&, int, int v) { SetMenuOpen(v); }},
    {"mode.event", 0, [](GameState&, int, int v) { EventRunning = v; }},
    {"player.hp", 0, [](GameState& game, int, int v) { game.player.hp = v; }},
    {"player.mp", 0, [](GameState& game, int, int v) { game.player.mp = v; }},
    {"player.x", 0, [](GameState& game, int, int v) { SetPlayerX(game, v); }},
    {"player.y", 0, [](GameState& game, int, int v) { SetPlayerY(game, v); }},
    {"player.hurtTimer", 0, [](GameState& game, int, int v) { game.player.hurtTimer = v; }},
    // An enemy's place, for one standing still (a step under way keeps its end point).
    {"enemy.#.x", kEnemySlotCount, [](GameState& game, int s, int v) { RoomEnemy(game, s).x = v; }},
    {"enemy.#.y", kEnemySlotCount, [](GameState& game, int s, int v) { RoomEnemy(game, s).y = v; }},
    {"enemy.#.alert", kEnemySlotCount, [](GameState& game, int s, int v) { RoomEnemy(game, s).alert = v; }},
    {"enemy.#.hp", kEnemySlotCount, [](GameState& game, int s, int v) { RoomEnemy(game, s).hp = v; }},
    {"enemy.#.hurtTimer", kEnemySlotCount,
     [](GameState& game, int s, int v) { RoomEnemy(game, s).hurtTimer = v; }},
    {"enemy.#.removed", kEnemySlotCount, [](GameState& game, int s, int v) { RoomEnemy(game, s).removed = v; }},
    // An enemy's request for one of its attacks, as its behaviour raises it.
    {"enemy.#.attack5", kEnemySlotCount, SetAttackRequest<5>},
    {"enemy.#.attack6", kEnemySlotCount, SetAttackRequest<6>},
    {"enemy.#.attack7", kEnemySlotCount, SetAttackRequest<7>},
    {"enemy.#.attack8", kEnemySlotCount, SetAttackRequest<8>},
    {"enemy.#.attack9", kEnemySlotCount, SetAttackRequest<9>},
    {"enemy.#.attack10", kEnemySlotCount, SetAttackRequest<10>},
    {"enemy.#.attack11", kEnemySlotCount, SetAttackRequest<11>},
    {"player.character", 0, [](GameState& game, int, int v) { game.player.character = v; }},
    {"npc.#.room", kNpcCount, [](GameState& game, int n, int v) { game.npcs[n].room = v; }},
    {"npc.#.placedByMap", kNpcCount, [](GameState& game, int n, int v) { game.npcs[n].placedByMap = v; }},
    {"event.#.state", kSceneCount, [](GameState& game, int k, int v) { game.events[k].state = v; }},
    {"event.#.done", kSceneCount, [](GameState& game, int k, int v) { game.events[k].done = v; }},
    {"skill.#.learned", kSkillCount, [](GameState& game, int id, int v) { game.skills[id].learned = v; }},
    // Binds as the menu does, so both hot-key tables stay consistent; a skill
    // code outside 0..5 changes nothing.
    {"hotkey.#", kHotKeyCount + 1, [](GameState&, int key, int code) { BindHotKey(key, code); }},
    {"item.#.count", kItemCount, [](GameState& game, int id, int v) { game.items[id].count = v; }},
    {"item.#.held", kItemCount, [](GameState& game, int id, int v) { game.items[id].held = v; }},
    // Back to the title through a reset frame, as the game over does (any value).
    {"title.return", 0,
     [](GameState&, int, int) {
         ResetRequest = 1;
         GameMode = kGameModeTitle;
     }},
    // Showing or hiding a room object; presence follows in the next update.
    {"gimmick.#.#.shown", kGimmickNumbers,
     [](GameState& game, int k, int v) { game.gimmicks[k / kGimmickInstances][k % kGimmickInstances].shown = v; },
     kGimmickInstances},
    {"gimmickState.#.flag", kGimmickNumbers, [](GameState& game, int n, int v) { game.gimmickStates[n].flag = v; }},
    {"gimmickState.#.done", kGimmickNumbers, [](GameState& game, int n, int v) { game.gimmickStates[n].done = v; }},
    {"gimmickState.#.result", kGimmickNumbers,
     [](GameState& game, int n, int v) { game.gimmickStates[n].result = v; }},
};

const SettableName* FindSettable(const char* name, int* index) {
    if (name == nullptr) return nullptr;
    for (const SettableName& entry : kSettableNames) {
        if (MatchStateName(entry.name, entry.count, name, index, entry.innerCount)) return &entry;
    }
    return nullptr;
}

}  // namespace

bool IsSettableName(const char* name) {
    int index = 0;
    return FindSettable(name, &index) != nullptr;
}

bool WriteStateValue(GameState& game, const char* name, int value) {
    int index = 0;
    const SettableName* entry = FindSettable(name, &index);
    if (entry == nullptr) return false;
    entry->write(game, index, value);
    return true;
}
