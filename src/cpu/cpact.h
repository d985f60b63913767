/** @file cpact.h The computer player's view of a turn and its choices outside the endeavours. */
#pragma once

// At the start of every player turn: the active empire's enemies and friends
// from its ratings, the victory points, and the empires that lead it.
void InitCPTurn();

// The computer's new court for emp: its area of its own religion and
// language with the highest social state, the first of equals; area is left
// as it is when there is none.
void cpSelectCourt(short emp, short& area);
