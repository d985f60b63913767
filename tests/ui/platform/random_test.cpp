/** @file random_test.cpp The 15-bit generator and the derived rolls. */
#include <gtest/gtest.h>

#include <vector>

#include "ui/platform/random.h"

namespace {

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    SeedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) first.push_back(Rand15());
    SeedRandom(1234);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rand15(), first[i]);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
    EXPECT_FALSE(IdleDrawEnabled());  // a seeded test is not disturbed by idle draws
}

TEST(Random, RollsScaleTheDrawWithoutOverflow) {
    SeedRandom(99);
    int draw = Rand15();
    SeedRandom(99);
    EXPECT_EQ(RandomN(100), draw * 100 / 32768);
    SeedRandom(99);
    EXPECT_EQ(Random1N(6), draw * 6 / 32768 + 1);
    bool seen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        int r = Random1N(6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen[r - 1] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    SeedRandom(1);
}

}  // namespace
