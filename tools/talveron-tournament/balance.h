/** @file balance.h How the scenarios' empires fare when every one plays Standard: winners, victory points, survivors.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tournament.h"
#include "tourstats.h"

struct EmpireBalance {
    std::string empire;
    int wins = 0;
    SeatSummary summary;
    Estimate victoryPoints;
    int holdingAfter10 = 0;  ///< games in which it held land after round 10
    int holdingAtEnd = 0;
};

struct Range {
    double low = 0, high = 0, mean = 0;
};

struct ScenarioBalance {
    std::string scenario;
    int games = 0;  ///< played to the end
    Range rounds, winnerVictoryPoints, lastVictoryPoints, standingAfter10, standingAtEnd;
    std::vector<EmpireBalance> empires;
};

std::vector<ScenarioBalance> ReportBalance(const std::vector<ScenarioInfo>& scenarios,
                                           const std::vector<TournamentGame>& games);
void PrintBalance(std::FILE* out, const std::vector<ScenarioBalance>& balances);
bool WriteBalanceCsv(const std::string& path, const std::vector<ScenarioBalance>& balances);
