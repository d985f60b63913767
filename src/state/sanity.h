/** @file sanity.h The checker of the game state's invariants, run by tests after every load and phase. */
#pragma once

#include <string>
#include <vector>

// A stature of 0 stands in scenarios and in games read from files; a new game
// rolls every 0 away before its first round, and no later rule gives one.
enum class StatureZero { Allowed, Rolled };

// Every invariant of the game state that does not hold, one readable line
// each ("area 12 Wessex: CurSS 3 above NormSS 0 + 2"); empty when all hold.
// Reads the records only, changes nothing and is cheap enough for every phase.
std::vector<std::string> CheckInvariants(StatureZero statures = StatureZero::Allowed);
