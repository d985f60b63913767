/** @file tournament.h The games a tournament plays and what came of them. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay.h"
#include "cpu/cpustyle.h"

struct ScenarioInfo {
    std::string path;
    std::string name;                  ///< the file's name, as the reports show it
    std::vector<std::string> empires;  ///< short names, empire 1 first
};

struct TournamentGame {
    size_t scenario = 0;
    uint32_t seed = 0;
    int seat = -1;        ///< the seat A plays, from 0; -1: every seat B (or every seat Standard)
    size_t side = 0;      ///< which of the A styles plays the seat
    bool played = false;  ///< the game reached its end
    AutoplayResult result;
    std::string failure;  ///< what went wrong, when it did not
};

// Victory points of every empire, empire 1 first.
std::vector<int> VictoryPoints(const AutoplayResult& result);
