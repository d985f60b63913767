/** @file worker.h One game of the tournament, played in a process of its own, and what it tells the tournament. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay.h"
#include "cpu/cpustyle.h"

struct GameSetup {
    std::string scenario;
    uint32_t seed = 1;
    int rounds = 0;                ///< 0: the scenario's own
    std::vector<CpuStyle> styles;  ///< by empire, index 0 unused
    bool drawing = false;          ///< the windows drawn, as in the game (slower; the same results)
};

// "Hard" or "Hard/Zealot", in any case; the personality defaults to Balanced.
std::optional<CpuStyle> ParseStyle(std::string_view text);
// "Hard" for Balanced, else "Hard/Zealot".
std::string StyleText(CpuStyle style);

// The arguments after the program's name that make it play this game.
std::vector<std::string> WorkerArguments(const GameSetup& game);
bool IsWorkerCall(int argc, char** argv);
// Plays the game the arguments name and prints its result; the exit status
// is talveron-autoplay's.
int RunWorker(int argc, char** argv);
// The result among the worker's output; false when it printed none.
bool ParseWorkerOutput(const std::string& output, AutoplayResult& result);
