/** @file timing.cpp Medians of repeated runs and the report lines. */
#include "timing.h"

#include <algorithm>
#include <cstdio>

// A duration held as a double keeps fractions of a microsecond.
double MicrosSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::micro>(BenchClock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    // Sorts its own copy, so the caller's list keeps its order.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count takes the mean of the middle two: 1, 2, 3, 10 gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianMicros(int runs, const std::function<void()>& body, const std::function<void()>& prepare) {
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        // An empty function tests false, so leaving the argument out skips this step.
        if (prepare) prepare();
        const auto start = BenchClock::now();
        body();
        times.push_back(MicrosSince(start));
    }
    return Median(times);
}

void ReportLine(const std::string& name, double micros, double anchorMicros, const std::string& note) {
    // An anchor of 0 gives a ratio of 0 instead of a division by zero.
    const double ratio = anchorMicros > 0 ? micros / anchorMicros : 0;
    std::printf("  %-44s %10.1f us %9.2f x copy%s%s\n", name.c_str(), micros, ratio, note.empty() ? "" : "   ",
                note.c_str());
}
