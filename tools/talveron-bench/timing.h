/** @file timing.h Medians of repeated runs and the report lines, as ratios to one anchor. */
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double MicrosSince(BenchClock::time_point start);

// Median of the values; 0 for none.
double Median(std::vector<double> values);

// Runs prepare (untimed) then body, `runs` times, and gives the median of
// body's time in microseconds.
double MedianMicros(int runs, const std::function<void()>& body, const std::function<void()>& prepare = {});

// One line of the report: name, median, ratio to the anchor, and a note.
void ReportLine(const std::string& name, double micros, double anchorMicros, const std::string& note = {});
