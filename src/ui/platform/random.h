/** @file random.h The one pseudo-random generator every roll of the game uses. */
#pragma once

#include <cstdint>

// Next number 0..32767.
int Rand15();
// A random integer 0..n-1, always rand * n / 32768 in 32 bits.
inline int RandomN(int n) { return static_cast<int>(static_cast<int32_t>(Rand15()) * n / 32768); }
// A random integer 1..n.
inline int Random1N(int n) { return RandomN(n) + 1; }

// Seeds the generator from the clock, as the program does at start.
void SeedRandomFromClock();
// Seeds the generator for a reproducible sequence; also turns off the idle
// draw so a seeded test is not disturbed by the event loop going idle.
void SeedRandom(uint32_t seed);
// Whether going idle draws and discards a number (on unless a test seeded).
bool IdleDrawEnabled();
