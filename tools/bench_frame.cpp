// Measures whole playing frames of the real game: start-up, then a walk around
// the entrance hall and through its door into the great hall and back, frame by
// frame through the same RunFrame the game runs (headless, so nothing waits for
// the display). Prints the start-up time and the mean, 99th percentile and
// worst frame, with and without the frames that change rooms. Then it warps into
// the chess room, the busiest room with enemies, wakes all nine pieces and
// times the frames while they hunt the player.
//
//   bench_frame [--help]
//
// Run it from the project root (the game reads data/ from there), from a
// Release build. Times move 10-20 % between runs on shared machines.
#include "combat/effect_draw.h"
#include "combat/skills.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Leg {
    int key;     // scan code held, or 0 for none
    int frames;  // how long
};

// From the new game's start (288, 608) in room 0: a loop about the hall back to
// the start, then up the nave through the door into room 1 and straight back.
constexpr Leg kRoute[] = {
    {kKeyLeft, 32}, {kKeyUp, 32}, {kKeyRight, 64}, {kKeyDown, 32}, {kKeyLeft, 32},
    {kKeyUp, 129},  {0, 24},      {kKeyDown, 1},   {0, 24},        {kKeyDown, 64},
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void PrintFrames(const char* label, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double time : times) sum += time;
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("%-28s %5zu frames  mean %.3f ms  p99 %.3f ms  worst %.3f ms\n", label, times.size(),
                sum / static_cast<double>(times.size()), p99, times.back());
}

double RunTimedFrame(GameState& game, const std::uint8_t* keys) {
    const Clock::time_point begin = Clock::now();
    RunFrame(game, keys);
    return Milliseconds(Clock::now() - begin);
}

bool EverySkillRuns(const GameState& game) {
    const EffectGroup& effects = game.playerEffects;
    const auto mineOrBlast = [&effects](int i) {
        return effects.effects[2][i].remaining > 0 || effects.effects[3][i].remaining > 0;
    };
    int blocks = 0;
    for (int k = 0; k < 7; ++k) blocks += effects.effects[5][k].remaining > 0 ? 1 : 0;
    return effects.effects[0][0].remaining > 0 && effects.effects[1][0].remaining > 0 && mineOrBlast(0) &&
           mineOrBlast(1) && effects.effects[4][0].remaining > 0 && blocks > 0;
}

// The chess room: idle frames, then the staged battle.
void BenchChessRoom(GameState& game) {
    std::uint8_t keys[256] = {};
    RequestWarp(3, 352, 288);
    for (int frame = 0; frame < 30; ++frame) RunFrame(game, keys);
    std::vector<double> plain;
    for (int frame = 0; frame < 120; ++frame) plain.push_back(RunTimedFrame(game, keys));
    PrintFrames("chess room, plain", plain);

    for (Skill& skill : game.skills) skill.learned = 1;
    BindHotKey(1, kSkillStorm);
    BindHotKey(2, kSkillDarkness);
    BindHotKey(3, kSkillIceBlock);
    BindHotKey(4, kSkillFlame);
    // Each cast once the last has ended, longest-lived first, then the fireball
    // while all the others still run.
    const int castKeys[] = {kKeyA, kKeyS, kKeyS, kKeyD, kKeyF};
    int nextCast = 0;
    bool fired = false;
    std::vector<double> battle;
    std::vector<double> allSkills;
    for (int frame = 0; frame < 400; ++frame) {
        std::memset(keys, 0, sizeof keys);
        if (PlayerCasting == 0 && nextCast < 5 && frame % 2 == 0) {
            keys[castKeys[nextCast]] = 1;
            ++nextCast;
        } else if (nextCast == 5 && PlayerCasting == 0 && !fired && game.playerEffects.effects[1][0].remaining > 0) {
            BindHotKey(1, kSkillFire);
            keys[kKeyA] = 1;
            fired = true;
        }
        // The attacks chess pieces have: the red burst of the queen, the bishops
        // and the rooks, the green fan of the pawns.
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
            if (enemy.active != 1) continue;
            if (enemy.kind == kKindQueen || enemy.kind == kKindBishop || enemy.kind == kKindRook) {
                enemy.attackRequest[7] = 1;
            }
            if (enemy.kind == kKindPawn) enemy.attackRequest[10] = 1;
        }
        game.player.hp = game.player.maxHp;  // the player outlives the battle
        const double time = RunTimedFrame(game, keys);
        battle.push_back(time);
        if (EverySkillRuns(game)) allSkills.push_back(time);
    }
    PrintFrames("chess room, every attack", battle);
    // The same frames with every attack of every kind on all nine slots, far
    // more than any room holds: the heaviest the effect tables can draw.
    std::vector<double> overload;
    for (int frame = 0; frame < 200; ++frame) {
        std::memset(keys, 0, sizeof keys);
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) {
            for (int attack = 5; attack <= 11; ++attack) enemy.attackRequest[attack] = 1;
        }
        game.player.hp = game.player.maxHp;
        overload.push_back(RunTimedFrame(game, keys));
    }
    PrintFrames("  ... with all five skills", allSkills);
    PrintFrames("all seven attacks on every slot", overload);

    // An idle effect instance, drawn: the two tests of its circle and itself.
    static EffectGroup idle;
    ResetEffectGroup(idle, EffectSide::kEnemy);
    constexpr int kRounds = 2000;
    const Clock::time_point begin = Clock::now();
    for (int round = 0; round < kRounds; ++round) DrawEffectGroup(idle, game.effectSheets, GameCamera);
    const double perInstance = Milliseconds(Clock::now() - begin) * 1e6 / (kRounds * 108.0);
    std::printf("an idle effect instance drawn: %.2f ns (1080 a frame: %.4f ms)\n", perInstance,
                perInstance * 1080 / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::puts("bench_frame: times start-up and whole playing frames of the real game, headless.\n"
                  "Run from the project root; takes no arguments.");
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    const Clock::time_point started = Clock::now();
    if (StartKit(true) != 0) {
        std::fputs("bench_frame: the kit did not start\n", stderr);
        return 1;
    }
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    std::printf("start-up to the first frame: %.1f ms\n", Milliseconds(Clock::now() - started));

    // Leave the title the way a player does.
    std::uint8_t keys[256] = {};
    RunFrame(*game, keys);
    keys[kKeySpace] = 1;
    RunFrame(*game, keys);
    keys[kKeySpace] = 0;

    std::vector<double> steady;
    std::vector<double> roomChanges;
    for (const Leg& leg : kRoute) {
        for (int frame = 0; frame < leg.frames; ++frame) {
            std::memset(keys, 0, sizeof keys);
            if (leg.key != 0) keys[leg.key] = 1;
            // A change is pending from the frame that finds the exit to the one that
            // loads the new room; the ramps either side are ordinary frames.
            const bool changing = game->mapState.changePending == 1;
            const Clock::time_point begin = Clock::now();
            RunFrame(*game, keys);
            const double time = Milliseconds(Clock::now() - begin);
            (changing || game->mapState.changePending == 1 ? roomChanges : steady).push_back(time);
        }
    }
    PrintFrames("playing frames", steady);
    PrintFrames("frames around a room change", roomChanges);
    std::printf("the walk ends in room %d at (%d, %d)\n", game->mapState.mapId, game->player.x,
                game->player.y);

    // The chess room with its nine pieces all hunting; the player cannot die,
    // so every frame is a full one.
    constexpr int kChessRoom = 3;
    constexpr int kHuntFrames = 600;
    std::memset(keys, 0, sizeof keys);
    RequestWarp(kChessRoom, 608, 288);
    for (int frame = 0; frame < 30; ++frame) RunFrame(*game, keys);
    game->player.maxHp = 1 << 30;
    game->player.hp = 1 << 30;
    int awake = 0;
    for (Enemy& enemy : game->enemies[kChessRoom]) {
        if (enemy.active != 1) continue;
        enemy.alert = kMaxAlert;
        ++awake;
    }
    std::vector<double> hunting;
    for (int frame = 0; frame < kHuntFrames; ++frame) {
        const Clock::time_point begin = Clock::now();
        RunFrame(*game, keys);
        hunting.push_back(Milliseconds(Clock::now() - begin));
    }
    char label[64];
    std::snprintf(label, sizeof label, "room %d, %d enemies hunting", game->mapState.mapId, awake);
    PrintFrames(label, hunting);
    BenchChessRoom(*game);
    EndKit();
    return 0;
}
