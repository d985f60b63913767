/** @file program.h Building and taking down the program's windows for tests that play on them. */
#pragma once

#include <cstdint>

// Puts back the game flags a run of the program leaves behind.
void ResetProgramGlobals();
// Builds the game state and the windows as start-up does, on fresh flags,
// and seeds the rolls.
void BuildProgram(uint32_t seed);
// Takes the windows down as closing the program does, so nothing of one
// test's game reaches the next.
void TakeDownProgram();
