/** @file startup.h Start-up to the first paint of "Startup Options", against a minimal Qt window. */
#pragma once

#include <string>

// In a child process: starts the game (kind "game") or a plain 640 x 480
// window (kind "minimal") and ends at its first paint of that dialog or window.
int RunStartupChild(const std::string& kind, int argc, char** argv);

// Starts both children `runs` times each, alternately, from the folder
// `dataDir`, and prints the median times, peak memory and their ratios.
void BenchStartup(const char* self, const std::string& dataDir, int runs);
