/** @file autos.h Automatic increases of forts, social states and populations, the spread of heresy and conversions. */
#pragma once

#include <cstdint>

// Chance in per cent that an independent area gains a fort, by PopVal 1..3
// (row) and Forts 0..2 (column).
int NeutralFortChance(int popVal, int forts);
// Chance in per cent that an independent area's social state rises.
int NeutralSSChance(int normSS, int curSS);

void DoAutoIncreases();
void SpreadOfHeresy();
// The area converts after 5 rounds rather than 10.
bool IsConversionAuto(short emp, short area);
void AutoConversion();
