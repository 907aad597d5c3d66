// Random numbers from a seedable PCG32 generator owned by the kit, so that a
// replay given the same seed draws the same numbers.
#include "platform/kit.h"
#include "platform/kit_internal.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

std::uint64_t RandomState = 0x853C49E6748FEA9BULL;

std::uint32_t NextRandom() {
    const std::uint64_t old = RandomState;
    RandomState = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

}  // namespace

std::uint64_t& KitRandomState() { return RandomState; }

void SeedRandom(std::uint32_t seed) {
    RandomState = 0;
    NextRandom();
    RandomState += seed;
    NextRandom();
}

// Uniform over 0..max by rejection, so no value is favoured; max <= 0 gives 0.
int RandomInt(int max) {
    if (max <= 0) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(max) + 1U;
    const std::uint32_t threshold = (0U - range) % range;
    for (;;) {
        const std::uint32_t value = NextRandom();
        if (value >= threshold) return static_cast<int>(value % range);
    }
}
