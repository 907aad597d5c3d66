// Shared set-up of the enemy tests: a fresh enemy of a kind, a living player,
// and random numbers seeded so that the next draws are the ones a case needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "combat/player.h"
#include "enemies/enemy.h"
#include "platform/kit.h"

inline Enemy MakeEnemy(int kind, int x = 320, int y = 320) {
    Enemy enemy;
    ResetEnemySlot(enemy);
    InitEnemy(kind, enemy);
    enemy.x = x;
    enemy.y = y;
    enemy.active = 1;
    return enemy;
}

inline Player MakePlayer(int x, int y) {
    Player player;
    ResetPlayer(player);
    player.x = x;
    player.y = y;
    return player;
}

// Seeds the kit's generator so that RandomInt gives these (max, value) draws
// next, in order: the behaviours' random choices, stubbed through the seed.
//
// Bound to the generator's exact sequence: the search finds a seed among the
// first million for the generator as it is. A change to SeedRandom or RandomInt
// that no seed up to then satisfies fails here by name; one that still finds a
// seed finds another one, and the case still gets the draws it asks for.
inline void SeedDraws(std::initializer_list<std::pair<int, int>> draws) {
    for (std::uint32_t seed = 0; seed < 1000000; ++seed) {
        SeedRandom(seed);
        bool matches = true;
        for (const auto& draw : draws) {
            if (RandomInt(draw.first) != draw.second) {
                matches = false;
                break;
            }
        }
        if (matches) {
            SeedRandom(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed below 1000000 gives the draws asked for: has the random generator "
                     "(SeedRandom, RandomInt) changed its sequence? These tests search its seeds";
}
