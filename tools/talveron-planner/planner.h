/** @file planner.h The Expert's planner: candidate plans for a turn played forward on copies of the game. */
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "cpu/cpustyle.h"

struct PlannerOptions {
    CpuPersonality personality = CpuPersonality::Balanced;  ///< the Expert's
    int seeds = 5;                                          ///< forward plays of each plan
    int plans = 0;                                          ///< the first this many plans; 0: all
    bool quiet = false;
    // One play of this plan and seed instead, to the end of the game, its
    // round ends saved to saveTo (a test compares them with the game's own).
    int replayPlan = -1;
    uint32_t replaySeed = 0;
    std::string saveTo;
};

// What the plays of one plan gave: the Expert's mean score.
struct PlanScore {
    int plan = 0;
    double score = 0;
};

// Plays from the snapshot; the best plan first. Empty when the snapshot
// cannot be played (error says why).
std::vector<PlanScore> PlanTurn(const QByteArray& snapshot, const PlannerOptions& options, std::string& error);
