/** @file random.h The one pseudo-random generator every roll of the game uses. */
#pragma once

#include <cstdint>
#include <initializer_list>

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

// Tests: numbers Rand15 gives next, in order, before the seeded sequence goes
// on (the idle draw goes off, as with a seed); how many are still waiting;
// dropping those left.
void ScriptRandom(std::initializer_list<int> numbers);
int ScriptedRandomLeft();
void ClearScriptedRandom();
// The number that makes RandomN(n) give k (0..n-1): the first of its band.
constexpr int RandFor(int n, int k) { return (k * 32768 + n - 1) / n; }
