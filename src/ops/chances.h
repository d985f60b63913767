/** @file chances.h The chance of an endeavour's or a defence's success, worked out from the rules' own outcome
 * functions with the exact odds of the game's rolls. */
#pragma once

#include <functional>

class TAreaWn;

// The odds that Random1N(n) gives k (1..n), as the generator draws it.
double RollOdds(int n, int k);
// The chance (0..1) that a roll 1..100 makes `wins` true.
double ChanceOfRoll(const std::function<bool(int roll)>& wins);

// The chance that a conquest at rating (after any defence) takes an area of
// `forces` forts and armies from a base of `armies` armies; that a raid at
// rating brings booty.
double ConquestChance(short rating, int forces, int armies);
double RaidChance(short rating);

// The chance that the person's defence of area against a conquest or raid
// (kind) at the attacker's rating holds, with `gold` extra gold: the area is
// not taken, or no booty is carried off.
double DefenceChance(short kind, short area, short base, short rating, short gold);

// With the player's "Show chances" on, writes on the window's gold requester
// each answer's chance, chance(k) for k extra gold, on the buttons' tips and
// in a line above them; else nothing.
void ShowReqChances(TAreaWn* window, const std::function<double(short gold)>& chance);
// The per cent shown for a chance.
int ChancePercent(double chance);
