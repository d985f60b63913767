/** @file savegame_ranges.h The ranges a scenario or saved game must keep before it is played. */
#pragma once

#include <string>
#include <vector>

// Where the values come from, for the checks that differ by file: a scenario
// holds no points yet; a saved game of version 2 holds the history whose sum
// its TotalVP is (a version-1 file holds no history).
struct ScenFileOrigin {
    bool scenario;
    bool history;
};

// Checks the game state a file was just read into against every range the
// records define. On the first value out of range it describes it in fault
// ("area 4: Links = 86 is outside 1..85") and returns false.
bool ScenValuesInRange(std::string& fault, ScenFileOrigin origin);
// The same for the file the game would write now: its own kind, version 2.
bool ScenValuesInRange(std::string& fault);

// The same walk over the game state about to be saved: every value out of
// range is set to its nearest legal value, and each is described ("area 4:
// CurSS = 3 is above NormSS + 2 = 1; set to 1"). Empty when all held, as
// they always should: any line is a fault of the game's own rules.
std::vector<std::string> MendValuesOutOfRange();
