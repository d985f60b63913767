/** @file rebel.h Rebellion: how restless an area is, the outcome roll, breaking away, the loss of a court and
 * reversion. */
#pragma once

#include <cstdint>

class TAreaWn;

constexpr int MaxRebVal = 13;  // rebellion values run 0..13
// Per cent thresholds of a roll 1..100 by rebellion value: at or below the
// first, unrest; above it and at or below the second, independence.
extern const int16_t RebUnrestUpTo[MaxRebVal + 1];
extern const int16_t RebIndependenceUpTo[MaxRebVal + 1];

enum RebelResult : short { RebNothing = 0, RebUnrest = 1, RebIndependence = 2 };

// How restless an owned area is, 0..13, with the caller's modifier added
// before the forts and ties count; 0 for an area no empire owns.
short CalcRebVal(short area, short modifier);

// Rolls 1..100 for the outcome at a rebellion value (clamped to 0..13);
// RebelResultForRoll is the same for a given roll.
short GetRebelResult(short value);
short RebelResultForRoll(short value, int roll);

// The area breaks away from its owner and may revert to an empire with the
// only tie and a claim there. True when it was its owner's court, which
// then had to move; wn is the area window that shows the court change.
bool MakeIndependant(short area, TAreaWn* wn);

// The court of emp is lost: a new one is chosen among its areas of its own
// religion and language, or the empire goes into exile. A person picks on
// the map; the program closing while it waits leaves the empire in exile.
void ChangeCourt(short emp, TAreaWn* wn);

// Gives an area without owner back to the one empire that holds a tie there,
// when it also holds a claim, unless the former owner still holds a tie.
void ChkReversion(short area, short formerOwner);

// The rebellion an operation sets off: the area's army fights the rebels and
// is lost, or without one the area breaks away. True when the court moved.
bool Rebellion(short area, TAreaWn* wn);
