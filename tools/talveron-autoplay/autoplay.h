/** @file autoplay.h Whole games played by the computer, and by random persons, on the real game windows, offscreen. */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cpu/cpustyle.h"

struct AutoplayOptions {
    std::string scenario;  ///< the scenario file; its folder holds talveron.amf
    uint32_t seed = 1;
    int rounds = 0;        ///< 0: as many as the scenario's game takes
    std::string save;      ///< the saved game's file; empty: a temporary one
    bool quiet = false;
    // Empires played by the random clicker instead of the computer; with
    // randomPersons one or two empires chosen by the seed.
    std::vector<int> persons;
    bool randomPersons = false;
    // Levels and personalities by empire; the rest play Standard + Balanced.
    std::vector<std::pair<int, CpuStyle>> styles;
    bool summary = true;  ///< print the game's summary line at its end
    bool drawing = true;  ///< false: the windows draw nothing (the same game, faster)
    // Hosts the game and joins it on loopback as a viewer of empire 1, to
    // measure what a joined player receives (printed at the end).
    bool viewer = false;
    // At the start of empire forkEmpire's turn in round forkRound: the game
    // copied into forkFile as the Expert's planner gets it, and the rolls
    // reseeded with forkSeed (a test plays the copy on and compares).
    int forkRound = 0, forkEmpire = 0;
    uint32_t forkSeed = 0;
    std::string forkFile;
    bool planTimes = false;  ///< print the time each Expert turn's planning took
};

// How the game ended, for programs that gather many games.
struct AutoplayEmpire {
    std::string name;  ///< the short name, UTF-8
    int victoryPoints = 0;
    int areas = 0;         ///< areas held at the end
    int areasAfter10 = 0;  ///< areas held after round 10 (the end, in a shorter game)
};
struct AutoplayResult {
    int rounds = 0;
    std::vector<AutoplayEmpire> empires;  ///< empire 1 first
};

// Plays the game and reports it: 0 the game reached its end, 1 it stopped
// early (an invariant broken, a fatal error, a turn that never ended, a
// question the persons could not answer), 2 the
// scenario could not be read.
// With result, a game that reached its end is described there.
int PlayAutomatically(const AutoplayOptions& options, int argc, char** argv, AutoplayResult* result = nullptr);
