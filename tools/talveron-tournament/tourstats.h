/** @file tourstats.h The tournament's statistics: ranks, shares, intervals and the sign test, as pure functions. */
#pragma once

#include <vector>

// A 95 % confidence interval; both ends NaN when too few values give none.
struct Interval {
    double low = 0;
    double high = 0;
};

struct Estimate {
    int n = 0;
    double value = 0;  ///< the mean, or the proportion
    Interval ci;
};

// The rank of each empire by victory points: 1 for the most, and empires
// level on points share the better rank (1, 2, 2, 4).
std::vector<int> Ranks(const std::vector<int>& victoryPoints);
// Each empire's part of all the victory points (0..1); all equal when nobody has any.
std::vector<double> Shares(const std::vector<int>& victoryPoints);

// The mean with Student's t interval at 95 %.
Estimate MeanWithInterval(const std::vector<double>& values);
// A proportion with Wilson's score interval at 95 %.
Estimate ProportionWithInterval(int successes, int n);
// The p quantile of Student's t distribution with df degrees of freedom.
double StudentTQuantile(double p, int df);

// Pairs compared one by one: a better than b, worse, or level.
struct SignCount {
    int better = 0;
    int worse = 0;
    int level = 0;
};
SignCount CountSigns(const std::vector<double>& a, const std::vector<double>& b);
// The exact two-sided binomial test of better against worse at one half,
// the level pairs left out: the chance of a split at least this uneven.
double SignTestP(int better, int worse);

// One seat over many games: how often it won (rank 1, level winners each
// counted), its mean rank and its mean share of the victory points.
struct SeatSummary {
    Estimate wins;
    Estimate rank;
    Estimate share;
};
// games: the victory points of every empire in each game; seat counts from 0.
SeatSummary SummariseSeat(const std::vector<std::vector<int>>& games, int seat);

// A seat's game with that seat played by A, and the game on the same seed
// with every seat played by B.
struct GamePair {
    int seat = 0;  ///< from 0
    std::vector<int> withA;
    std::vector<int> withB;
};
struct PairSummary {
    int pairs = 0;
    SeatSummary a;    ///< the seat when A plays it
    SeatSummary b;    ///< the same seat in the same seeds' games of B alone
    SignCount signs;  ///< the seat's share of the victory points, A's game against B's
    double signP = 1;
};
PairSummary SummarisePairs(const std::vector<GamePair>& pairs);
