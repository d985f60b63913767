/** @file program.h Building and taking down the program's windows for tests that play on them. */
#pragma once

#include <cstdint>

class QString;
class QTemporaryDir;

// Puts back the game flags a run of the program leaves behind.
void ResetProgramGlobals();
// Builds the game state and the windows as start-up does, on fresh flags,
// and seeds the rolls.
void BuildProgram(uint32_t seed);
// Takes the windows down as closing the program does, so nothing of one
// test's game reaches the next.
void TakeDownProgram();

// Copies the committed map and the 1100 scenario of the tests
// (tests/fixtures/1100.SCN, the starting positions their turns are tied to)
// into `dir` and makes it the working folder, as `make run` does with data/;
// oldDir gets the folder to return to.
void UseDataFolder(const QTemporaryDir& dir, QString& oldDir);
