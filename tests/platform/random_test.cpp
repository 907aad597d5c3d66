#include <gtest/gtest.h>

#include "platform/kit.h"

TEST(RandomTest, SameSeedSameNumbersAndEveryValueInRange) {
    int first[64];
    SeedRandom(1234);
    for (int& value : first) value = RandomInt(1000);
    SeedRandom(1234);
    for (const int value : first) EXPECT_EQ(RandomInt(1000), value);

    SeedRandom(99);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int value = RandomInt(2);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        ++seen[value];
    }
    for (const int count : seen) EXPECT_GT(count, 800) << "0..max inclusive, evenly";
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(-5), 0);
}
