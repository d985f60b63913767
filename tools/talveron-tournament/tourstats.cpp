/** @file tourstats.cpp The tournament's statistics: ranks, shares, intervals and the sign test, as pure functions. */
#include "tourstats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Computes the tournament's figures from plain victory points, with no state kept between calls.
// SummarisePairs leads the way: it picks the seat's entry from both games of a pair, Summarise
// turns those into ranks, wins and shares with their intervals, and the shares then go through
// CountSigns to SignTestP. The t interval rests on a chain of its own, from StudentTQuantile
// through StudentTCdf and RegularizedBeta to BetaFraction. NaN marks a figure that the data cannot
// give.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The continued fraction of the regularized incomplete beta function (modified Lentz).
double BetaFraction(double a, double b, double x) {
    // Takes the place of a c or d that comes out near zero, so that the divisions stay finite.
    constexpr double tiny = 1e-300;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    if (std::fabs(d) < tiny) d = tiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 300; ++m) {
        const double m2 = 2.0 * m;
        // Each pass takes in two terms of the fraction, the even one here and the odd one further
        // down; c and d carry over from one to the next.
        double aa = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        // A factor this close to 1 no longer changes the product noticeably; the limit of 300
        // passes ends the loop if that point is not reached.
        if (std::fabs(step - 1) < 1e-15) break;
    }
    return h;
}

double RegularizedBeta(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // The gamma functions overflow for large arguments, so the factor is put together from
    // logarithms and raised once at the end.
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // The fraction converges quickly only for x below this bound. Above it the symmetry I_x(a, b)
    // = 1 - I_(1-x)(b, a) moves the work to the quick side.
    if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
    return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

// The beta function gives both tails together, and half of it is one tail. For t = 1 and df = 1, x
// is 0.5, the beta value 0.5 and the tail 0.25, so the result is 0.75, or 0.25 for t = -1.
double StudentTCdf(double t, int df) {
    const double tail = 0.5 * RegularizedBeta(df / 2.0, 0.5, df / (df + t * t));
    return t >= 0 ? 1 - tail : tail;
}

}  // namespace

std::vector<int> Ranks(const std::vector<int>& victoryPoints) {
    std::vector<int> ranks;
    for (int vp : victoryPoints)
        ranks.push_back(1 +
                        int(std::count_if(victoryPoints.begin(), victoryPoints.end(), [&](int o) { return o > vp; })));
    return ranks;
}

// Negative points count as zero, which keeps each share within 0..1: 30, 10, -5 and 0 give 0.75,
// 0.25, 0 and 0.
std::vector<double> Shares(const std::vector<int>& victoryPoints) {
    double total = 0;
    for (int vp : victoryPoints) total += std::max(vp, 0);
    std::vector<double> shares;
    for (int vp : victoryPoints)
        shares.push_back(total > 0 ? std::max(vp, 0) / total : 1.0 / double(victoryPoints.size()));
    return shares;
}

// Inverts StudentTCdf by bisection. The negated test also turns away a NaN p, and a p below one
// half is mirrored, so the search needs only t >= 0.
double StudentTQuantile(double p, int df) {
    if (df < 1 || !(p > 0 && p < 1)) return NaN;
    if (p < 0.5) return -StudentTQuantile(1 - p, df);
    // high doubles until the quantile lies between low and high; the halving then keeps it there.
    double low = 0, high = 1;
    while (StudentTCdf(high, df) < p) high *= 2;
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double mid = (low + high) / 2;
        (StudentTCdf(mid, df) < p ? low : high) = mid;
    }
    return (low + high) / 2;
}

// One value has a mean but no spread, so its interval is NaN. For 1, 2 and 3 the mean is 2, the
// variance 2 / 2 = 1 and the standard error 0.577; times 4.303 for 2 degrees of freedom this gives
// about -0.48 to 4.48.
Estimate MeanWithInterval(const std::vector<double>& values) {
    Estimate e;
    e.n = int(values.size());
    if (e.n == 0) return {0, NaN, {NaN, NaN}};
    double sum = 0;
    for (double v : values) sum += v;
    e.value = sum / e.n;
    if (e.n < 2) {
        e.ci = {NaN, NaN};
        return e;
    }
    double squares = 0;
    for (double v : values) squares += (v - e.value) * (v - e.value);
    const double half = StudentTQuantile(0.975, e.n - 1) * std::sqrt(squares / (e.n - 1) / e.n);
    e.ci = {e.value - half, e.value + half};
    return e;
}

// The interval keeps a width even at the extremes: 0 of 10 gives a centre and a half width of
// about 0.139 each, so 0 to 0.28.
Estimate ProportionWithInterval(int successes, int n) {
    if (n <= 0) return {0, NaN, {NaN, NaN}};
    constexpr double z = 1.959963984540054;  // the normal distribution's 97.5 % point
    const double p = double(successes) / n;
    const double centre = (p + z * z / (2.0 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n));
    // Rounding can push an end slightly past 0 or 1, which the limits cut off.
    return {n, p, {std::max(0.0, centre - half), std::min(1.0, centre + half)}};
}

SignCount CountSigns(const std::vector<double>& a, const std::vector<double>& b) {
    SignCount count;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] > b[i])
            ++count.better;
        else if (a[i] < b[i])
            ++count.worse;
        else
            ++count.level;
    }
    return count;
}

// For 8 better and 2 worse the tail is (45 + 10 + 1) / 1024, and doubled about 0.109. An even
// split such as 5 to 5 doubles to more than 1 and is cut to 1.
double SignTestP(int better, int worse) {
    const int n = better + worse;
    if (n <= 0) return 1;
    const int k = std::min(better, worse);
    // The lower tail P(X <= k) for X ~ Binomial(n, 1/2), summed from its largest term down.
    const double logTotal = n * std::log(2.0);
    // Terms are summed relative to the largest and scaled back at the end, since 2^n and the
    // binomial coefficients leave the range of a double for large n.
    const double logLargest = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
    double sum = 0;
    for (int i = k; i >= 0; --i) {
        const double term =
            std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) - logLargest);
        sum += term;
        if (term < 1e-17 * sum) break;
    }
    return std::min(1.0, 2 * std::exp(std::log(sum) + logLargest - logTotal));
}

namespace {

// A seat in one game: the victory points of every empire, and which is the seat's.
struct SeatInGame {
    // Borrowed from the caller's games, which must outlive this entry.
    const std::vector<int>* victoryPoints;
    size_t seat;
};

// Appends to shares in the order of games; SummarisePairs compares its two lists by index and
// relies on that.
SeatSummary Summarise(const std::vector<SeatInGame>& games, std::vector<double>& shares) {
    std::vector<double> ranks;
    int wins = 0;
    for (const SeatInGame& game : games) {
        const int rank = Ranks(*game.victoryPoints)[game.seat];
        wins += rank == 1;
        ranks.push_back(rank);
        shares.push_back(Shares(*game.victoryPoints)[game.seat]);
    }
    return {ProportionWithInterval(wins, int(ranks.size())), MeanWithInterval(ranks), MeanWithInterval(shares)};
}

}  // namespace

SeatSummary SummariseSeat(const std::vector<std::vector<int>>& games, int seat) {
    std::vector<SeatInGame> played;
    for (const std::vector<int>& vp : games)
        if (seat >= 0 && size_t(seat) < vp.size()) played.push_back({&vp, size_t(seat)});
    std::vector<double> shares;
    return Summarise(played, shares);
}

PairSummary SummarisePairs(const std::vector<GamePair>& pairs) {
    std::vector<SeatInGame> withA, withB;
    for (const GamePair& pair : pairs) {
        const size_t seat = size_t(pair.seat);
        // A pair is dropped from both lists or from neither, so equal indices stay the same pair.
        if (pair.seat < 0 || seat >= pair.withA.size() || seat >= pair.withB.size()) continue;
        withA.push_back({&pair.withA, seat});
        withB.push_back({&pair.withB, seat});
    }
    PairSummary summary;
    std::vector<double> sharesA, sharesB;
    summary.pairs = int(withA.size());
    summary.a = Summarise(withA, sharesA);
    summary.b = Summarise(withB, sharesB);
    summary.signs = CountSigns(sharesA, sharesB);
    summary.signP = SignTestP(summary.signs.better, summary.signs.worse);
    return summary;
}
