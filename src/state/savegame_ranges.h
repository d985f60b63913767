/** @file savegame_ranges.h The ranges a scenario or saved game must keep before it is played. */
#pragma once

#include <string>

// Checks the game state a file was just read into against every range the
// records define. On the first value out of range it describes it in fault
// ("area 4: Links = 86 is outside 1..85") and returns false.
bool ScenValuesInRange(std::string& fault);
