/** @file tourstats_test.cpp The tournament's statistics against values worked out by hand and in published tables. */
#include "tourstats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TournamentStatistics, RanksShareTheBetterPlaceAndSharesCountNoNegativePoints) {
    EXPECT_EQ(Ranks({30, 10, 30, 5}), (std::vector<int>{1, 3, 1, 4}));
    const std::vector<double> shares = Shares({30, 10, 0, -5});
    ASSERT_EQ(shares.size(), 4u);
    EXPECT_DOUBLE_EQ(shares[0], 0.75);
    EXPECT_DOUBLE_EQ(shares[3], 0.0);
    EXPECT_EQ(Shares({0, 0}), (std::vector<double>{0.5, 0.5}));
}

TEST(TournamentStatistics, StudentQuantilesAndMeanIntervals) {
    // Student's t at 97.5 %, as the tables give it.
    const struct {
        int df;
        double t;
    } quantiles[] = {
        {1, 12.7062047362}, {4, 2.7764451052}, {9, 2.2621571628}, {30, 2.0422724563}, {1000, 1.9623390808}};
    for (const auto& q : quantiles) EXPECT_NEAR(StudentTQuantile(0.975, q.df), q.t, 1e-8) << "df " << q.df;
    EXPECT_NEAR(StudentTQuantile(0.025, 9), -2.2621571628, 1e-8);

    const Estimate e = MeanWithInterval({1, 2, 3, 4, 5});
    EXPECT_EQ(e.n, 5);
    EXPECT_DOUBLE_EQ(e.value, 3);
    EXPECT_NEAR(e.ci.low, 1.0367568385, 1e-8);
    EXPECT_NEAR(e.ci.high, 4.9632431615, 1e-8);
    EXPECT_TRUE(std::isnan(MeanWithInterval({7}).ci.low));  // one game gives no interval
}

TEST(TournamentStatistics, WilsonIntervals) {
    const struct {
        int successes, n;
        double low, high;
    } cases[] = {{9, 10, 0.5958499732, 0.9821237869}, {0, 8, 0.0, 0.3244075649}, {3, 7, 0.1582198553, 0.7495416355}};
    for (const auto& c : cases) {
        const Estimate e = ProportionWithInterval(c.successes, c.n);
        EXPECT_DOUBLE_EQ(e.value, double(c.successes) / c.n);
        EXPECT_NEAR(e.ci.low, c.low, 1e-9) << c.successes << " of " << c.n;
        EXPECT_NEAR(e.ci.high, c.high, 1e-9) << c.successes << " of " << c.n;
    }
}

TEST(TournamentStatistics, SignTestIsTheExactTwoSidedBinomial) {
    const struct {
        int better, worse;
        double p;
    } cases[] = {{9, 1, 0.021484375},
                 {1, 9, 0.021484375},
                 {15, 5, 0.04138946533203125},
                 {60, 40, 0.05688793364098079},
                 {300, 200, 8.940066542253267e-06},
                 {5, 5, 1.0},
                 {0, 0, 1.0},
                 {10, 0, 0.001953125}};
    for (const auto& c : cases)
        EXPECT_NEAR(SignTestP(c.better, c.worse) / c.p, 1.0, 1e-9) << c.better << " against " << c.worse;
}

// Four pairs of three-empire games: the seat, its game with A and the same
// seed's game with B. A wins the first two (the first level on points in
// B's), loses the third's share and levels the fourth.
TEST(TournamentStatistics, PairsGiveWinsRanksSharesAndSigns) {
    const std::vector<GamePair> pairs{{0, {50, 30, 20}, {40, 40, 20}},
                                      {1, {10, 60, 30}, {30, 30, 40}},
                                      {2, {40, 40, 20}, {25, 25, 50}},
                                      {0, {20, 20, 60}, {20, 20, 60}}};
    const PairSummary s = SummarisePairs(pairs);
    EXPECT_EQ(s.pairs, 4);
    EXPECT_DOUBLE_EQ(s.a.wins.value, 0.5);
    EXPECT_DOUBLE_EQ(s.b.wins.value, 0.5);
    EXPECT_DOUBLE_EQ(s.a.rank.value, 1.75);
    EXPECT_NEAR(s.a.rank.ci.low, 0.2265208, 1e-6);
    EXPECT_NEAR(s.a.rank.ci.high, 3.2734792, 1e-6);
    EXPECT_DOUBLE_EQ(s.b.rank.value, 1.5);
    EXPECT_DOUBLE_EQ(s.a.share.value, 0.375);
    EXPECT_DOUBLE_EQ(s.b.share.value, 0.35);
    EXPECT_EQ(s.signs.better, 2);
    EXPECT_EQ(s.signs.worse, 1);
    EXPECT_EQ(s.signs.level, 1);
    EXPECT_DOUBLE_EQ(s.signP, 1.0);

    // The same games seat by seat, as the balance report counts them.
    const SeatSummary first = SummariseSeat({pairs[0].withA, pairs[3].withA}, 0);
    EXPECT_DOUBLE_EQ(first.wins.value, 0.5);
    EXPECT_DOUBLE_EQ(first.rank.value, 1.5);
    EXPECT_DOUBLE_EQ(first.share.value, 0.35);
}

}  // namespace
