/** @file autoplay.h Whole games played by the computer, and by random persons, on the real game windows, offscreen. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // Hosts the game and joins it on loopback as a viewer of empire 1, to
    // measure what a joined player receives (printed at the end).
    bool viewer = false;
};

// Plays the game and reports it: 0 the game reached its end, 1 it stopped
// early (an invariant broken, a fatal error, a turn that never ended, a
// question the persons could not answer), 2 the
// scenario could not be read.
int PlayAutomatically(const AutoplayOptions& options, int argc, char** argv);
