// Finds keys that win a fight of the whole-game replays (Carabosse's last
// fight in the great hall): plays the replay's lines up to the fight once, in
// this process, then searches key sequences from snapshots of that moment.
//
// Every frame before a fight moves the random numbers that the enemy chooses
// its spells with, so a change anywhere earlier in a replay (or in what the game
// draws random numbers for) changes the fight, and its keys must be found anew.
//
// The search is a beam over time: every state in the beam is tried with each
// short action a player has (a step in eight directions, the Flame, the Fire,
// the Darkness mine, the potion, a short wait); the results are kept in
// buckets of eight frames, and of each bucket the best states go on, scored by
// the health she lost, the player's health with the potions left, and magic.
// Dead players are dropped. The first state in which her health reaches 0 wins.
// With --tidy the winning path then loses the steps it can do without (a step
// and its way back, then single steps, each kept out only while the rest still
// wins as well). The keys are written as ordinary replay lines, with a comment
// whenever she changes what she does and an expect of her health now and then.
//
//   build/tools/fight_search --tidy --before "# The last fight." --out fight.txt tests/replays/playthrough.txt
//
// plays the replay up to the line that starts with "# The last fight." (all of
// it without --before). Run it from the project root (the game's data/ is read
// from there). The hot keys are those the whole-game replay binds: A Flame,
// S Fire, F Darkness, G the potion. The playthrough's fight took about two
// minutes and 220 000 tried actions with a beam of 40.
#include "combat/effect.h"
#include "combat/items.h"
#include "enemies/enemy.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "frame/state_snapshot.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kBucketFrames = 8;

enum ActionId {
    kUp, kDown, kLeft, kRight, kUpLeft, kUpRight, kDownLeft, kDownRight,
    kFlame, kFire, kMine, kDrink, kWait, kActionCount
};

struct Step {
    const char* first;
    const char* second;  // a diagonal holds two keys
    int key1;
    int key2;
};
constexpr Step kSteps[8] = {
    {"UP", nullptr, kKeyUp, 0},          {"DOWN", nullptr, kKeyDown, 0},
    {"LEFT", nullptr, kKeyLeft, 0},      {"RIGHT", nullptr, kKeyRight, 0},
    {"UP", "LEFT", kKeyUp, kKeyLeft},    {"UP", "RIGHT", kKeyUp, kKeyRight},
    {"DOWN", "LEFT", kKeyDown, kKeyLeft}, {"DOWN", "RIGHT", kKeyDown, kKeyRight},
};

struct Options {
    std::string out;
    std::vector<std::string> prefix;
    int beam = 40;
    int maxFrames = 9000;
    int slot = 0;
    double herWeight = 3.0;
    double mpWeight = 0.3;
    bool tidy = false;
    std::string before;  // the prefix ends at the first line that starts so
};

Enemy& Boss(GameState& game, int slot) { return game.enemies[game.mapState.mapId][slot]; }

void Frame(GameState& game, const std::uint8_t keys[256]) { RunFrame(game, keys); }

void Frames(GameState& game, const std::uint8_t keys[256], int count) {
    for (int i = 0; i < count; ++i) Frame(game, keys);
}

// A tap: held one frame, released one.
void Tap(GameState& game, int key) {
    std::uint8_t keys[256] = {};
    keys[key] = 1;
    Frame(game, keys);
    keys[key] = 0;
    Frame(game, keys);
}

// After a cast key's tap: frames with no key until the cast pose ends, and at
// least to the end of the bucket; how many.
int WaitOutCast(GameState& game) {
    constexpr int kLongestCast = 200;
    const std::uint8_t none[256] = {};
    int frames = 0;
    while ((PlayerCasting == 1 && frames < kLongestCast) || frames < kBucketFrames - 2) {
        Frame(game, none);
        ++frames;
    }
    return frames;
}

// Plays one action from the live state; false when a player could not take it
// now (nothing is played then). *frames: how long a step was held or a wait
// ran, or the wait after a tap.
bool Play(GameState& game, int action, int* frames) {
    Player& player = game.player;
    const EffectGroup& mine = game.playerEffects;
    const std::uint8_t none[256] = {};
    if (player.moving == 1 || PlayerCasting == 1) return false;
    *frames = kBucketFrames;
    if (action < 8) {
        const Step& step = kSteps[action];
        std::uint8_t keys[256] = {};
        keys[step.key1] = 1;
        if (step.key2 != 0) keys[step.key2] = 1;
        Frames(game, keys, kBucketFrames);
        return true;
    }
    switch (action) {
        case kFlame: {
            const Effect& flame = mine.effects[kKindFlame][0];
            if (player.mp < flame.cost || flame.remaining >= 1 || mine.circles[kKindFlame][0].remaining >= 1) {
                return false;
            }
            Tap(game, kKeyA);
            *frames = WaitOutCast(game);
            return true;
        }
        case kFire:
            if (mine.effects[kKindFire][0].remaining >= 1) return false;
            Tap(game, kKeyS);
            Frames(game, none, kBucketFrames - 2);
            *frames = kBucketFrames - 2;
            return true;
        case kMine: {
            const Effect& first = mine.effects[kKindDarknessMine][0];
            const bool free0 = first.remaining < 1 && mine.effects[kKindDarknessExplosion][0].remaining < 1;
            const bool free1 = mine.effects[kKindDarknessMine][1].remaining < 1 &&
                               mine.effects[kKindDarknessExplosion][1].remaining < 1;
            if (player.mp < first.cost || !(free0 || free1)) return false;
            Tap(game, kKeyF);
            *frames = WaitOutCast(game);
            return true;
        }
        case kDrink: {
            const Item& potion = game.items[kPotion];
            if (potion.count <= 0 || player.hp > player.maxHp - potion.heal) return false;
            Tap(game, kKeyG);
            Frames(game, none, kBucketFrames - 2);
            *frames = kBucketFrames - 2;
            return true;
        }
        default:
            Frames(game, none, kBucketFrames);
            return true;
    }
}

struct Node {
    std::unique_ptr<StateSnapshot> state;
    int parent = -1;   // index into the history
    int history = -1;  // this node's own entry in the history
    double score = 0;
    int frame = 0;
};

// What was played, as a tree: each entry an action and the state after it.
struct Entry {
    int parent;
    int action;
    int frames;
    int frame;
    int herHp;
    int herPhase;
    int playerHp;
    int playerX;
    int playerY;
    int herX;
    int herY;
};

double Score(GameState& game, const Options& options, int startHp) {
    const Enemy& boss = Boss(game, options.slot);
    const Player& player = game.player;
    const Item& potion = game.items[kPotion];
    const int herLost = startHp - std::max(boss.hp, 0);
    const int health = player.hp + potion.heal * potion.count;
    double score = options.herWeight * herLost + health + options.mpWeight * player.mp;
    // Close to one hit from death with nothing to drink.
    if (player.hp <= 50 && potion.count == 0) score -= 40;
    return score;
}

// Two states that look alike to the fight keep only the better one, so the beam
// holds different positions rather than many copies of one.
std::tuple<int, int, int, int, int, int, int, int, int, int> Likeness(GameState& game, const Options& options) {
    const Enemy& boss = Boss(game, options.slot);
    const Player& player = game.player;
    return {FrameCount, player.x, player.y, player.facing, player.hp, player.mp / 4, boss.hp, boss.x, boss.y,
            game.items[kPotion].count};
}

bool PlayPrefix(const Options& options, GameState& game) {
    // The prefix files one after another, without their screenshots and dumps.
    std::string text;
    for (const std::string& path : options.prefix) {
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "fight_search: cannot read %s\n", path.c_str());
            return false;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (!options.before.empty() && line.rfind(options.before, 0) == 0) break;
            if (line.rfind("screenshot ", 0) == 0 || line.rfind("dump ", 0) == 0) line = "# " + line;
            text += line + "\n";
        }
    }
    char scratch[] = "/tmp/fight-search-XXXXXX";
    if (mkdtemp(scratch) == nullptr) return false;
    const std::string script = std::string(scratch) + "/prefix.txt";
    std::ofstream(script) << text;
    setenv("VELMORA_USER_DIR", scratch, 1);

    ReplaySession session;
    char error[1024];
    if (!StartReplay(script.c_str(), &session, error, sizeof error)) {
        std::fprintf(stderr, "fight_search: %s\n", error);
        return false;
    }
    if (StartKit(true) != 0) return false;
    std::uint32_t seed = 0;
    TakeStartingSeed(session, &seed);
    SeedRandom(seed);
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    SetPixelsSkipped(1);
    ResetGameState(game, ResetForm::kStartUp);
    while (PrepareReplayFrame(session, game)) {
        if (RunFrame(game, session.keys) != FrameResult::kContinue) break;
    }
    if (session.failures > 0) {
        std::fprintf(stderr, "fight_search: the prefix failed %d expect lines\n", session.failures);
        return false;
    }
    return true;
}

const char* PhaseWords(int phase) {
    switch (phase) {
        case 0: return "she chooses";
        case 1: return "she walks toward the player";
        case 2: return "she casts the sword ring: keep moving so the swords miss";
        case 3: return "she casts the bubble charge: step off her line";
        case 4: return "she casts the red burst: stand between its six shots";
        default: return "she waits";
    }
}

// The keys of one action or of a run of like actions, as replay lines.
struct Group {
    int action = -1;
    int frames = 0;
};

std::string GroupLines(const Group& group) {
    char line[160];
    if (group.action < 0) return "";
    if (group.action < 8) {
        const Step& step = kSteps[group.action];
        if (step.second == nullptr) {
            std::snprintf(line, sizeof line, "hold %s %d\n", step.first, group.frames);
        } else {
            std::snprintf(line, sizeof line, "down %s\ndown %s\nwait %d\nup %s\nup %s\n", step.first, step.second,
                          group.frames, step.first, step.second);
        }
        return line;
    }
    if (group.action == kWait) {
        std::snprintf(line, sizeof line, "wait %d\n", group.frames);
        return line;
    }
    const char* key = group.action == kFlame ? "A" : group.action == kFire ? "S" : group.action == kMine ? "F" : "G";
    std::snprintf(line, sizeof line, "tap %s\nwait %d\n", key, group.frames);
    return line;
}

// The path to `last` as replay lines. Like actions in a row become one line (a
// key released and held again between two frames is held all through, so the
// frames are the same); a comment says what she does whenever that changes, and
// her health is expected after every 40 or so she loses.
std::string WriteKeys(const std::vector<Entry>& history, int last, int startHp) {
    std::vector<int> path;
    for (int at = last; at >= 0; at = history[at].parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    std::string out;
    Group group;
    int phase = -1;
    int expectedDown = startHp;
    for (const int at : path) {
        const Entry& entry = history[at];
        if (entry.parent < 0) continue;
        const Entry& before = history[entry.parent];
        if (before.herPhase != phase && before.herPhase != 0) {
            phase = before.herPhase;
            out += GroupLines(group);
            group = Group{};
            char line[240];
            std::snprintf(line, sizeof line, "# %s (her hp %d; she is at (%d, %d), the player at (%d, %d)).\n",
                          PhaseWords(phase), before.herHp, before.herX, before.herY, before.playerX, before.playerY);
            out += line;
        }
        const bool sameStep = entry.action < 8 && entry.action == group.action;
        const bool waitAfter = entry.action == kWait && group.action >= 8;
        if (sameStep || waitAfter) {
            group.frames += entry.frames;
        } else {
            out += GroupLines(group);
            group = Group{entry.action, entry.frames};
        }
        if (entry.herHp <= expectedDown - 40 || (entry.herHp <= 0 && expectedDown > 0)) {
            out += GroupLines(group);
            group = Group{};
            char line[120];
            std::snprintf(line, sizeof line, "expect enemy.0.hp %d\nexpect player.hp %d\n", entry.herHp,
                          entry.playerHp);
            out += line;
            expectedDown = entry.herHp;
        }
    }
    out += GroupLines(group);
    return out;
}

// How a fixed list of actions plays out from a snapshot.
struct Outcome {
    bool won = false;
    std::size_t length = 0;  // the actions played until she fell
    int playerHp = 0;
};

Outcome PlayOut(GameState& game, const StateSnapshot& from, const std::vector<int>& actions, std::size_t first,
                int slot) {
    RestoreSnapshot(from, &game);
    Outcome outcome;
    for (std::size_t i = first; i < actions.size(); ++i) {
        int frames = 0;
        if (!Play(game, actions[i], &frames)) return outcome;
        if (game.player.hp <= 0 || game.player.alive != 1) return outcome;
        if (Boss(game, slot).hp <= 0) {
            outcome.won = true;
            outcome.length = i + 1;
            outcome.playerHp = game.player.hp;
            return outcome;
        }
    }
    return outcome;
}

bool Opposite(int a, int b) {
    if (a >= 8 || b >= 8) return false;
    const auto key = [](int step, int k) { return k == 0 ? kSteps[step].key1 : kSteps[step].key2; };
    const auto reverse = [](int key) {
        return key == kKeyUp ? kKeyDown : key == kKeyDown ? kKeyUp : key == kKeyLeft ? kKeyRight
                                                                   : key == kKeyRight ? kKeyLeft : 0;
    };
    const bool plain = kSteps[a].key2 == 0 && kSteps[b].key2 == 0 && reverse(key(a, 0)) == key(b, 0);
    const bool diagonal = kSteps[a].key2 != 0 && kSteps[b].key2 != 0 && reverse(key(a, 0)) == key(b, 0) &&
                          reverse(key(a, 1)) == key(b, 1);
    return plain || diagonal;
}

// Takes needless steps out of a winning path, as a player who stands still
// unless he must: a step and its way back in a row become waits, then any
// single step becomes a wait, each kept only while the rest of the path still
// wins with the player as healthy at the end. The path is shortened to where
// she falls.
std::vector<int> Tidy(GameState& game, const StateSnapshot& start, std::vector<int> path, int slot) {
    Outcome best = PlayOut(game, start, path, 0, slot);
    if (!best.won) return path;
    path.resize(best.length);
    auto before = std::make_unique<StateSnapshot>();
    for (int pass = 0; pass < 2; ++pass) {
        int kept = 0;
        RestoreSnapshot(start, &game);
        for (std::size_t i = 0; i < path.size(); ++i) {
            TakeSnapshot(game, before.get());
            const bool pair = pass == 0 && i + 1 < path.size() && Opposite(path[i], path[i + 1]);
            const bool single = pass == 1 && path[i] < 8;
            if (pair || single) {
                std::vector<int> candidate = path;
                candidate[i] = kWait;
                if (pair) candidate[i + 1] = kWait;
                const Outcome outcome = PlayOut(game, *before, candidate, i, slot);
                if (outcome.won && outcome.playerHp >= best.playerHp) {
                    path = candidate;
                    path.resize(outcome.length);
                    best = outcome;
                    ++kept;
                }
                RestoreSnapshot(*before, &game);
            }
            int frames = 0;
            Play(game, path[i], &frames);
        }
        std::fprintf(stderr, "tidy pass %d: %d steps taken out; %zu actions\n", pass + 1, kept, path.size());
    }
    return path;
}

bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options->out = argv[++i];
        } else if (arg == "--beam" && hasValue) {
            options->beam = std::atoi(argv[++i]);
        } else if (arg == "--max-frames" && hasValue) {
            options->maxFrames = std::atoi(argv[++i]);
        } else if (arg == "--her-weight" && hasValue) {
            options->herWeight = std::atof(argv[++i]);
        } else if (arg == "--before" && hasValue) {
            options->before = argv[++i];
        } else if (arg == "--tidy") {
            options->tidy = true;
        } else if (arg == "--mp-weight" && hasValue) {
            options->mpWeight = std::atof(argv[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            options->prefix.push_back(arg);
        }
    }
    return !options->out.empty() && !options->prefix.empty() && options->beam > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fputs("usage: fight_search --out FILE [--beam N] [--max-frames N] [--her-weight W] [--mp-weight W]"
                   " [--tidy] [--before LINE] PREFIX...\n",
                   stderr);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto started = std::chrono::steady_clock::now();
    auto game = std::make_unique<GameState>();
    if (!PlayPrefix(options, *game)) return 1;
    Enemy& boss = Boss(*game, options.slot);
    if (boss.active != 1 || GameMode != kGameModePlaying || EventRunning != 0) {
        std::fprintf(stderr, "fight_search: the prefix does not end in a fight (enemy slot %d active %d)\n",
                     options.slot, boss.active);
        return 1;
    }
    const int startHp = boss.hp;
    const int startFrame = FrameCount;
    std::fprintf(stderr, "prefix played to frame %d: her hp %d, player hp %d at (%d, %d); snapshot %zu bytes\n",
                 FrameCount, boss.hp, game->player.hp, game->player.x, game->player.y, sizeof(StateSnapshot));

    std::vector<Entry> history;
    history.push_back({-1, kWait, 0, FrameCount, boss.hp, boss.aiPhase, game->player.hp, game->player.x, game->player.y,
                       boss.x, boss.y});
    std::vector<std::vector<Node>> buckets(static_cast<std::size_t>(options.maxFrames / kBucketFrames + 64));
    auto rootState = std::make_unique<StateSnapshot>();
    TakeSnapshot(*game, rootState.get());
    {
        Node root;
        root.state = std::make_unique<StateSnapshot>();
        TakeSnapshot(*game, root.state.get());
        root.history = 0;
        root.frame = FrameCount;
        buckets[0].push_back(std::move(root));
    }
    auto prune = [&](std::vector<Node>& bucket, std::size_t keep) {
        std::sort(bucket.begin(), bucket.end(), [](const Node& a, const Node& b) { return a.score > b.score; });
        if (bucket.size() > keep) bucket.resize(keep);
    };

    long long states = 0;
    int won = -1;
    int bestHer = startHp;
    for (std::size_t b = 0; b < buckets.size() && won < 0; ++b) {
        std::vector<Node> current = std::move(buckets[b]);
        if (current.empty()) continue;
        // Best first, one of each likeness, at most the beam.
        std::sort(current.begin(), current.end(), [](const Node& a, const Node& c) { return a.score > c.score; });
        std::vector<Node> kept;
        std::set<std::tuple<int, int, int, int, int, int, int, int, int, int>> seen;
        for (Node& node : current) {
            if (static_cast<int>(kept.size()) >= options.beam) break;
            RestoreSnapshot(*node.state, game.get());
            if (!seen.insert(Likeness(*game, options)).second) continue;
            kept.push_back(std::move(node));
        }
        current.clear();
        for (Node& node : kept) {
            for (int action = 0; action < kActionCount && won < 0; ++action) {
                RestoreSnapshot(*node.state, game.get());
                int frames = 0;
                if (!Play(*game, action, &frames)) continue;
                ++states;
                Enemy& her = Boss(*game, options.slot);
                const Player& player = game->player;
                if (player.hp <= 0 || player.alive != 1) continue;
                history.push_back({node.history, action, frames, FrameCount, her.hp, her.aiPhase, player.hp, player.x, player.y,
                                   her.x, her.y});
                const int entry = static_cast<int>(history.size()) - 1;
                if (her.hp <= 0) {
                    won = entry;
                    break;
                }
                bestHer = std::min(bestHer, her.hp);
                const std::size_t target = static_cast<std::size_t>((FrameCount - startFrame) / kBucketFrames);
                if (target >= buckets.size()) continue;
                Node child;
                child.parent = node.history;
                child.history = entry;
                child.frame = FrameCount;
                child.score = Score(*game, options, startHp);
                std::vector<Node>& bucket = buckets[target];
                if (bucket.size() >= static_cast<std::size_t>(options.beam) * 3) {
                    prune(bucket, static_cast<std::size_t>(options.beam) * 2);
                    if (child.score <= bucket.back().score) continue;
                }
                child.state = std::make_unique<StateSnapshot>();
                TakeSnapshot(*game, child.state.get());
                bucket.push_back(std::move(child));
            }
        }
        if (b % 25 == 0 && !kept.empty()) {
            RestoreSnapshot(*kept.front().state, game.get());
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::fprintf(stderr, "frame +%zu: beam %zu, best: her hp %d, player hp %d, potions %d, mp %d; lowest her hp %d; "
                         "%lld states, %.0f s\n",
                         b * kBucketFrames, kept.size(), Boss(*game, options.slot).hp, game->player.hp,
                         game->items[kPotion].count, game->player.mp, bestHer, states, seconds);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (won < 0) {
        std::fprintf(stderr, "fight_search: no win within %d frames (her lowest hp %d; %lld states, %.0f s)\n",
                     options.maxFrames, bestHer, states, seconds);
        EndKit();
        return 1;
    }
    std::fprintf(stderr, "won at frame %d (+%d): player hp %d; %lld states, %.0f s\n", history[won].frame,
                 history[won].frame - startFrame, history[won].playerHp, states, seconds);
    std::vector<int> path;
    for (int at = won; history[at].parent >= 0; at = history[at].parent) path.push_back(history[at].action);
    std::reverse(path.begin(), path.end());
    buckets.clear();
    if (options.tidy) path = Tidy(*game, *rootState, path, options.slot);
    // Played once more from the start, for the lines and their comments.
    RestoreSnapshot(*rootState, game.get());
    std::vector<Entry> played;
    played.push_back(history[0]);
    for (const int action : path) {
        int frames = 0;
        Play(*game, action, &frames);
        const Enemy& her = Boss(*game, options.slot);
        played.push_back({static_cast<int>(played.size()) - 1, action, frames, FrameCount, her.hp, her.aiPhase,
                          game->player.hp, game->player.x, game->player.y, her.x, her.y});
    }
    if (played.back().herHp > 0) {
        std::fprintf(stderr, "fight_search: the keys no longer win when played again\n");
        EndKit();
        return 1;
    }
    std::ofstream(options.out) << WriteKeys(played, static_cast<int>(played.size()) - 1, startHp);
    std::fprintf(stderr, "%zu actions, player hp %d at the end; keys in %s\n", path.size(), played.back().playerHp,
                 options.out.c_str());
    EndKit();
    return 0;
}
