/** @file report.h The answer to "is A stronger than B": per seat and overall, on the terminal and as CSV. */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tournament.h"
#include "tourstats.h"

struct SeatReport {
    int seat = -1;  ///< from 0; -1 for every seat together
    std::string empire;
    PairSummary summary;
};
struct ScenarioReport {
    std::string scenario;  ///< a scenario's name, or "all scenarios"
    CpuStyle a, b;
    std::vector<SeatReport> seats;  ///< the seats, then every seat together
};

// The pairs each seat played to the end with A style `side`, per scenario;
// with more than one scenario a last report takes every pair of all of them.
std::vector<ScenarioReport> ReportPairs(const std::vector<ScenarioInfo>& scenarios,
                                        const std::vector<TournamentGame>& games, size_t side, CpuStyle a, CpuStyle b);

void PrintReports(std::FILE* out, const std::vector<ScenarioReport>& reports);
bool WriteReportCsv(const std::string& path, const std::vector<ScenarioReport>& reports);
