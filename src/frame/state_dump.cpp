/*
 * Turns the game state into named integers for replay dumps and expect lines. kStateNames pairs
 * each name with a reader; a name may be plain or carry one or two '#' index slots.
 * MatchStateName, with ReadIndex, checks a requested name against one pattern and yields a single
 * flat index. ReadStateValue and IsStateName first offer the name to the section names of
 * state_sections, then scan the table in order, and the first match wins. WriteStateDump expands
 * every pattern over its index range, then appends the section lines. Readers draw on the
 * GameState passed in and also on globals such as FrameCount, GameCamera, TileLayers, CurrentMusic
 * and the hot-key tables.
 */
#include "frame/state_dump.h"

#include "audio/bgm_bank.h"
#include "frame/frame_loop.h"
#include "frame/mode_flags.h"
#include "frame/state_sections.h"
#include "gimmicks/gimmick_draw.h"
#include "maps/camera.h"
#include "maps/collision.h"
#include "platform/kit.h"
#include "saves/save_files.h"
#include "saves/save_slot.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Slot s of the current room (every valid room has nine).
const Enemy& RoomEnemy(const GameState& game, int slot) {
    // An out-of-range mapId, such as -1 before any room is entered, falls back to room 0 so the
    // array is never indexed outside its rooms. The slot needs no check here, because the table's
    // count of kEnemySlotCount already bounds it through MatchStateName.
    const int room = game.mapState.mapId >= 0 && game.mapState.mapId < kMapCount ? game.mapState.mapId : 0;
    return game.enemies[room][slot];
}

// The kind is a template argument because StateReader carries only one index. Each kind therefore
// gets its own plain function pointer, and the instance arrives as that index.
template <int Kind>
int PlayerEffectRemaining(const GameState& game, int instance) {
    return game.playerEffects.effects[Kind][instance].remaining;
}

// The enemy attack (5..11) whose cast circle runs for slot s, or 0.
int EnemyCasting(const GameState& game, int slot) {
    // Kinds are scanned upward from 5 and only circle 0 of each kind is looked at. When two casts
    // run at once, the lowest kind is reported: with kinds 7 and 9 both running, the result is 7.
    for (int kind = 5; kind < kEffectKindCount; ++kind) {
        if (game.enemyEffects[slot].circles[kind][0].remaining > 0) return kind;
    }
    // 0 is free to mean "none" because the scan never looks at kinds below 5.
    return 0;
}

// Instance k % 30 of number k / 30, for the names with two indices.
const Gimmick& GimmickAt(const GameState& game, int k) {
    // k is the flat index that MatchStateName builds for entries whose innerCount is
    // kGimmickInstances. With the 30 instances named above, gimmick.14.5.shown gives k 425, which
    // is read back as number 14, instance 5.
    return game.gimmicks[k / kGimmickInstances][k % kGimmickInstances];
}

// One line per name: add a subsystem's values here as its records exist.
constexpr StateName kStateNames[] = {
    {"frame", 0, [](const GameState&, int) { return FrameCount; }},
    {"mode.game", 0, [](const GameState&, int) { return GameMode; }},
    {"mode.fade", 0, [](const GameState&, int) { return FadeMode; }},
    {"mode.menu", 0, [](const GameState&, int) { return MenuOpen; }},
    {"mode.event", 0, [](const GameState&, int) { return EventRunning; }},
    {"mode.casting", 0, [](const GameState&, int) { return PlayerCasting; }},
    {"map.id", 0, [](const GameState& game, int) { return game.mapState.mapId; }},
    {"map.previous", 0, [](const GameState& game, int) { return game.mapState.previousMapId; }},
    {"map.pending", 0, [](const GameState& game, int) { return game.mapState.changePending; }},
    {"map.width", 0, [](const GameState& game, int) { return game.mapState.width; }},
    {"map.height", 0, [](const GameState& game, int) { return game.mapState.height; }},
    {"camera.x", 0, [](const GameState&, int) { return GameCamera.viewX; }},
    {"camera.y", 0, [](const GameState&, int) { return GameCamera.viewY; }},
    {"camera.focusX", 0, [](const GameState&, int) { return GameCamera.focusX; }},
    {"camera.focusY", 0, [](const GameState&, int) { return GameCamera.focusY; }},
    {"player.x", 0, [](const GameState& game, int) { return game.player.x; }},
    {"player.y", 0, [](const GameState& game, int) { return game.player.y; }},
    {"player.hp", 0, [](const GameState& game, int) { return game.player.hp; }},
    {"player.mp", 0, [](const GameState& game, int) { return game.player.mp; }},
    {"player.facing", 0, [](const GameState& game, int) { return game.player.facing; }},
    {"player.character", 0, [](const GameState& game, int) { return game.player.character; }},
    {"player.alive", 0, [](const GameState& game, int) { return game.player.alive; }},
    {"player.moving", 0, [](const GameState& game, int) { return game.player.moving; }},
    {"player.hurtTimer", 0, [](const GameState& game, int) { return game.player.hurtTimer; }},
    // The three script runners: the message window, the book and the ending roll.
    {"message.active", 0, [](const GameState& game, int) { return game.messageRunner.active; }},
    {"message.line", 0, [](const GameState& game, int) { return game.messageRunner.line; }},
    {"message.waiting", 0, [](const GameState& game, int) { return game.messageRunner.waiting; }},
    {"message.choosing", 0, [](const GameState& game, int) { return game.messageRunner.choosing; }},
    {"message.choiceCursor", 0, [](const GameState& game, int) { return game.messageRunner.choiceCursor; }},
    {"message.face", 0, [](const GameState& game, int) { return game.messageRunner.face; }},
    {"book.active", 0, [](const GameState& game, int) { return game.bookRunner.active; }},
    {"book.line", 0, [](const GameState& game, int) { return game.bookRunner.line; }},
    {"endRoll.active", 0, [](const GameState& game, int) { return game.endRollRunner.active; }},
    // The nine enemy slots of the current room.
    {"enemy.#.active", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).active; }},
    {"enemy.#.removed", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).removed; }},
    {"enemy.#.kind", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).kind; }},
    {"enemy.#.hp", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).hp; }},
    {"enemy.#.x", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).x; }},
    {"enemy.#.y", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).y; }},
    {"enemy.#.alert", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).alert; }},
    {"enemy.#.phase", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).aiPhase; }},
    {"enemy.#.facing", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).facingBase; }},
    {"enemy.#.frame", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).frame; }},
    {"enemy.#.moving", kEnemySlotCount, [](const GameState& game, int s) { return RoomEnemy(game, s).moving; }},
    {"enemy.#.hurtTimer", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).hurtTimer; }},
    // The attack requests each behaviour raises, 1 while raised and not yet taken.
    {"enemy.#.attack5", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[5]; }},
    {"enemy.#.attack6", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[6]; }},
    {"enemy.#.attack7", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[7]; }},
    {"enemy.#.attack8", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[8]; }},
    {"enemy.#.attack9", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[9]; }},
    {"enemy.#.attack10", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[10]; }},
    {"enemy.#.attack11", kEnemySlotCount,
     [](const GameState& game, int s) { return RoomEnemy(game, s).attackRequest[11]; }},
    {"enemy.#.casting", kEnemySlotCount, EnemyCasting},
    {"eventEnemy.active", 0, [](const GameState& game, int) { return game.eventEnemy.active; }},
    {"eventEnemy.kind", 0, [](const GameState& game, int) { return game.eventEnemy.kind; }},
    {"eventEnemy.hp", 0, [](const GameState& game, int) { return game.eventEnemy.hp; }},
    {"eventEnemy.x", 0, [](const GameState& game, int) { return game.eventEnemy.x; }},
    {"eventEnemy.y", 0, [](const GameState& game, int) { return game.eventEnemy.y; }},
    {"eventEnemy.alert", 0, [](const GameState& game, int) { return game.eventEnemy.alert; }},
    {"eventEnemy.phase", 0, [](const GameState& game, int) { return game.eventEnemy.aiPhase; }},
    {"eventEnemy.facing", 0, [](const GameState& game, int) { return game.eventEnemy.facingBase; }},
    {"eventEnemy.frame", 0, [](const GameState& game, int) { return game.eventEnemy.frame; }},
    // The scene of the event cell under the player's box, -1 on none.
    {"player.eventCell", 0,
     [](const GameState& game, int) {
         // The event layer is the global TileLayers grid of the loaded room, not part of the
         // GameState passed in.
         const TileGrid& events = TileLayers[kMapEvent];
         // -1 marks a player box that touches no event cell, so a real cell value is only read
         // when there is one.
         if (!BoxTouchesLayer(game.player.x, game.player.y, 0, events)) return -1;
         // The value is taken at a corner of the player's box, using the player's box size and
         // position.
         return BoxCornerValue(events, game.player.boxWidth, game.player.boxHeight, game.player.x, game.player.y);
     }},
    // The three characters (0 Carabosse, 1 Gaugau, 2 Kanabun) and the sixteen scenes.
    {"npc.#.x", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].x; }},
    {"npc.#.y", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].y; }},
    {"npc.#.room", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].room; }},
    {"npc.#.present", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].present; }},
    {"npc.#.facing", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].facing; }},
    {"npc.#.talking", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].talking; }},
    {"npc.#.placedByMap", kNpcCount, [](const GameState& game, int n) { return game.npcs[n].placedByMap; }},
    {"event.#.state", kSceneCount, [](const GameState& game, int k) { return game.events[k].state; }},
    {"event.#.done", kSceneCount, [](const GameState& game, int k) { return game.events[k].done; }},
    {"event.#.result", kSceneCount, [](const GameState& game, int k) { return game.events[k].result; }},
    {"transition.active", 0, [](const GameState& game, int) { return game.transition.active; }},
    {"transition.ramping", 0, [](const GameState& game, int) { return game.transition.ramping; }},
    {"transition.step", 0, [](const GameState& game, int) { return game.transition.step; }},
    {"transition.direction", 0, [](const GameState& game, int) { return game.transition.direction; }},
    {"darkness.alpha", 0, [](const GameState& game, int) { return game.darkness.alpha; }},
    {"music.current", 0, [](const GameState&, int) { return CurrentMusic; }},
    {"music.fadeActive", 0, [](const GameState& game, int) { return game.bgm.fadeActive; }},
    {"music.fadeVolume", 0, [](const GameState& game, int) { return game.bgm.fadeVolume; }},
    // 1 playing, 0 not, -1 not loaded (the kit's answers).
    {"music.#.playing", kMusicTrackCount,
     [](const GameState& game, int track) {
         // IsMidiPlaying takes no track, so every MIDI-kind track reports the same answer, whether
         // or not it is the one sounding. Other kinds ask about their own handle.
         return game.bgm.kind[track] == kMusicKindMidi ? IsMidiPlaying() : IsSoundPlaying(game.bgm.handle[track]);
     }},
    {"sound.#.playing", kSoundEffectCount,
     [](const GameState& game, int sound) { return IsSoundPlaying(game.seBank.handle[sound]); }},
    {"player.sound.#.active", kSoundEffectCount,
     [](const GameState& game, int sound) { return game.player.sounds[sound].active; }},
    {"player.casting", 0, [](const GameState&, int) { return PlayerCasting; }},
    {"skill.#.learned", kSkillCount, [](const GameState& game, int id) { return game.skills[id].learned; }},
    {"hotkey.#", kHotKeyCount + 1, [](const GameState&, int key) { return HotKeySkill[key]; }},
    {"skillkey.#", kSkillCount + 1, [](const GameState&, int code) { return SkillHotKey[code]; }},
    {"item.#.count", kItemCount, [](const GameState& game, int id) { return game.items[id].count; }},
    {"item.#.held", kItemCount, [](const GameState& game, int id) { return game.items[id].held; }},
    // The player's effects, effect.K.I.remaining for kind K, instance I.
    {"effect.0.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<0>},
    {"effect.1.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<1>},
    {"effect.2.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<2>},
    {"effect.3.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<3>},
    {"effect.4.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<4>},
    {"effect.5.#.remaining", kEffectInstanceCount, PlayerEffectRemaining<5>},
    {"circle.#.remaining", kEffectKindCount,
     [](const GameState& game, int kind) { return game.playerEffects.circles[kind][0].remaining; }},
    // The in-game menu: the first open page (-1 closed) and each page's cursor;
    // the title's page and the cursor of that page.
    {"menu.page", 0, [](const GameState&, int) { return FirstOpenMenuPage(); }},
    {"menu.cursor.#", kMenuPageCount, [](const GameState& game, int page) { return game.gameMenu.cursors[page]; }},
    {"title.page", 0, [](const GameState& game, int) { return game.titleMenu.currentPage; }},
    {"title.cursor", 0,
     [](const GameState& game, int) {
         // currentPage can lie outside the cursor array, for example -1 while no title page is
         // open.
         const int page = game.titleMenu.currentPage;
         // An out-of-range page reads 0 instead of indexing cursors, so title.cursor is 0 whenever
         // there is no current page.
         return page >= 0 && page < kMenuPageCount ? game.titleMenu.cursors[page] : 0;
     }},
    // The slot the pages mark "NEW".
    {"save.lastSlot", 0, [](const GameState&, int) { return LastSavedSlot; }},
    // The slots as the pages last read them (slot N is file N + 1).
    {"save.slot.#.mapId", kSaveSlotCount,
     [](const GameState& game, int n) { return game.saveSlots[n].values[save_layout::kMapId]; }},
    {"save.slot.#.x", kSaveSlotCount,
     [](const GameState& game, int n) { return game.saveSlots[n].values[save_layout::kX]; }},
    {"save.slot.#.y", kSaveSlotCount,
     [](const GameState& game, int n) { return game.saveSlots[n].values[save_layout::kY]; }},
    // The files on disk: the size in bytes and the fields at bytes 0, 8, 12, 788
    // and 8108 (-1 for a missing file), and the last-slot file's value.
    {"save.file.#.size", kSaveSlotCount, [](const GameState&, int n) { return SlotFileSize(n); }},
    {"save.file.#.hp", kSaveSlotCount, [](const GameState&, int n) { return SlotFileValue(n, save_layout::kHp); }},
    {"save.file.#.x", kSaveSlotCount, [](const GameState&, int n) { return SlotFileValue(n, save_layout::kX); }},
    {"save.file.#.y", kSaveSlotCount, [](const GameState&, int n) { return SlotFileValue(n, save_layout::kY); }},
    {"save.file.#.mapId", kSaveSlotCount,
     [](const GameState&, int n) { return SlotFileValue(n, save_layout::kMapId); }},
    {"save.file.#.music", kSaveSlotCount,
     [](const GameState&, int n) { return SlotFileValue(n, save_layout::kCurrentMusic); }},
    {"save.lastFile", 0, [](const GameState&, int) { return ReadLastSlotFile(); }},
    // The room objects: gimmick.N.I.* for instance I of number N, and each
    // number's state.
    {"gimmick.#.#.shown", kGimmickNumbers, [](const GameState& game, int k) { return GimmickAt(game, k).shown; },
     kGimmickInstances},
    {"gimmick.#.#.present", kGimmickNumbers,
     [](const GameState& game, int k) { return GimmickAt(game, k).present; }, kGimmickInstances},
    {"gimmick.#.#.imageIndex", kGimmickNumbers,
     [](const GameState& game, int k) { return GimmickAt(game, k).imageIndex; }, kGimmickInstances},
    {"gimmick.#.#.drawn", kGimmickNumbers, [](const GameState& game, int k) { return GimmickPicture(GimmickAt(game, k)) != 0 ? 1 : 0; },
     kGimmickInstances},
    {"gimmickState.#.flag", kGimmickNumbers, [](const GameState& game, int n) { return game.gimmickStates[n].flag; }},
    {"gimmickState.#.done", kGimmickNumbers, [](const GameState& game, int n) { return game.gimmickStates[n].done; }},
    {"gimmickState.#.result", kGimmickNumbers,
     [](const GameState& game, int n) { return game.gimmickStates[n].result; }},
    // The point some numbers keep: the dragons' fire comes from number 13's and
    // lands on number 14's.
    {"gimmickState.#.pointX", kGimmickNumbers,
     [](const GameState& game, int n) { return game.gimmickStates[n].pointX; }},
    {"gimmickState.#.pointY", kGimmickNumbers,
     [](const GameState& game, int n) { return game.gimmickStates[n].pointY; }},
    // The dragons' fire: frames left of its cast and of the fire itself.
    {"wrath.circle.remaining", 0, [](const GameState& game, int) { return game.wrathTrapCircle.remaining; }},
    {"wrath.remaining", 0, [](const GameState& game, int) { return game.wrathTrap.remaining; }},
};

// Reads the decimal index at text, below limit: no sign, no leading zeros
// ("event.03.state" is not a name). Returns where it stopped, or null.
const char* ReadIndex(const char* text, int limit, int* value) {
    // The first character must be a digit. strtol alone would also accept leading spaces and a
    // sign, so " 3" and "-1" are rejected here.
    if (*text < '0' || *text > '9') return nullptr;
    char* rest = nullptr;
    // rest ends up just past the last digit, which is where the caller resumes comparing against
    // the pattern.
    const long parsed = std::strtol(text, &rest, 10);
    // A single "0" is allowed, because it consumes one character. "03" consumes two and starts
    // with '0', so it fails, which keeps exactly one spelling per index.
    if (text[0] == '0' && rest - text > 1) return nullptr;
    // An overflowing number comes back from strtol as LONG_MAX and fails the limit test. A limit
    // of 0 accepts no index at all.
    if (parsed < 0 || parsed >= limit) return nullptr;
    *value = static_cast<int>(parsed);
    // The caller gets back the text after the digits, so ".state" is what remains of "3.state".
    return rest;
}

}  // namespace

// index is written only on success, apart from plain patterns, which set it to 0 before comparing.
bool MatchStateName(const char* pattern, int count, const char* name, int* index, int innerCount) {
    const char* hash = std::strchr(pattern, '#');
    // Without '#', the pattern matches only a plain entry (count 0) spelled exactly the same. A
    // '#'-free pattern with a nonzero count never matches.
    if (hash == nullptr) {
        *index = 0;
        return count == 0 && std::strcmp(pattern, name) == 0;
    }
    const auto prefixLength = static_cast<std::size_t>(hash - pattern);
    // strncmp stops at the end of name, so a name shorter than the prefix fails here instead of
    // reading past it.
    if (std::strncmp(pattern, name, prefixLength) != 0) return false;
    int first = 0;
    // The first index must be below count. For event.#.state and "event.3.state", the prefix
    // "event." matches, 3 is read, and rest points at ".state".
    const char* rest = ReadIndex(name + prefixLength, count, &first);
    if (rest == nullptr) return false;
    // The second '#' is only looked for when innerCount is above 0. With innerCount 0, any later
    // '#' in the pattern is compared as plain text.
    const char* secondHash = innerCount > 0 ? std::strchr(hash + 1, '#') : nullptr;
    if (secondHash == nullptr) {
        // The whole remainder must equal the pattern's tail exactly, so "event.3.stateX" and
        // "event.3" both fail.
        if (std::strcmp(rest, hash + 1) != 0) return false;
        *index = first;
        return true;
    }
    // The middle is the text between the two hashes, such as "." in gimmick.#.#.shown.
    const auto middleLength = static_cast<std::size_t>(secondHash - (hash + 1));
    if (std::strncmp(rest, hash + 1, middleLength) != 0) return false;
    int second = 0;
    // The second index is bounded by innerCount. The remainder after it must equal the tail
    // following the second '#'.
    rest = ReadIndex(rest + middleLength, innerCount, &second);
    if (rest == nullptr || std::strcmp(rest, secondHash + 1) != 0) return false;
    *index = first * innerCount + second;
    return true;
}

namespace {

// Adapts one table entry to MatchStateName, passing its innerCount so that two-index names are
// parsed.
bool Matches(const StateName& entry, const char* name, int* index) {
    return MatchStateName(entry.name, entry.count, name, index, entry.innerCount);
}

}  // namespace

// value may be null, which turns this into an existence check that still runs the reader. On a
// miss, value is left untouched.
bool ReadStateValue(const GameState& game, const char* name, int* value) {
    if (name == nullptr) return false;
    // Section names are asked first. A name carrying a section prefix with a label after it is
    // answered there and never reaches the table.
    if (ReadSectionState(game, name, value)) return true;
    // This is a linear scan in table order, and the first matching entry decides the answer. A
    // name matching two entries takes the earlier one.
    for (const StateName& entry : kStateNames) {
        int index = 0;
        if (Matches(entry, name, &index)) {
            // The reader receives the flat index, that is, first × innerCount + second for
            // two-index names.
            if (value != nullptr) *value = entry.read(game, index);
            return true;
        }
    }
    return false;
}

// Gives the same answers as ReadStateValue on name existence but calls no reader. Checking a name
// therefore asks the kit nothing and reads no save file.
bool IsStateName(const char* name) {
    if (name == nullptr) return false;
    if (IsSectionStateName(name)) return true;
    for (const StateName& entry : kStateNames) {
        int index = 0;
        if (Matches(entry, name, &index)) return true;
    }
    return false;
}

int WriteStateDump(const GameState& game, const char* path) {
    // "w" truncates an existing file, so a dump always replaces the previous one at that path.
    std::FILE* file = std::fopen(path, "w");
    // When the file cannot be opened, nothing is written and -1 is returned.
    if (file == nullptr) return -1;
    for (const StateName& entry : kStateNames) {
        const char* hash = std::strchr(entry.name, '#');
        if (hash == nullptr) {
            // Plain entries are read with index 0, matching the 0 that MatchStateName stores for
            // them.
            std::fprintf(file, "%s %d\n", entry.name, entry.read(game, 0));
            continue;
        }
        // The prefix length is kept as an int because it feeds the %.*s precision, which prints
        // only the text before the '#'.
        const int prefixLength = static_cast<int>(hash - entry.name);
        const char* secondHash = entry.innerCount > 0 ? std::strchr(hash + 1, '#') : nullptr;
        if (secondHash == nullptr) {
            // Writes one line per index, from event.0.state up to index count - 1, each formed
            // from prefix, index and tail.
            for (int i = 0; i < entry.count; ++i) {
                std::fprintf(file, "%.*s%d%s %d\n", prefixLength, entry.name, i, hash + 1, entry.read(game, i));
            }
            continue;
        }
        // The middle text between the hashes is printed with its own %.*s, so the name is rebuilt
        // around both indices.
        const int middleLength = static_cast<int>(secondHash - (hash + 1));
        for (int i = 0; i < entry.count; ++i) {
            // The inner index varies fastest, giving gimmick.0.0, then gimmick.0.1, and so on. The
            // flat index i × innerCount + j is the one a matching read would compute.
            for (int j = 0; j < entry.innerCount; ++j) {
                std::fprintf(file, "%.*s%d%.*s%d%s %d\n", prefixLength, entry.name, i, middleLength, hash + 1, j,
                             secondHash + 1, entry.read(game, i * entry.innerCount + j));
            }
        }
    }
    // Section lines come after the table. They appear only for active runners that have a current
    // label, and they read back as 1 through ReadSectionState.
    WriteSectionStates(game, file);
    // The result of fclose decides success, so a failure while flushing at close gives -1 even
    // after all the lines were handed to fprintf.
    return std::fclose(file) == 0 ? 0 : -1;
}
