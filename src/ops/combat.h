/** @file combat.h Fighting and taking areas: effectiveness, the defence, the combat, a change of owner and a court's return. */
#pragma once

#include <cstdint>

class TAreaWn;

// Combat kinds, the move command's numbers.
enum CombatKind : short { CombatRaid = 4, CombatConquest = 5 };

// Ratings of a conquest or raid by empire emp from base on target, with the
// route cost between them (halved at 2).
short CalcConqEff(short emp, short base, short target, short routeCost);
short CalcRaidEff(short emp, short base, short target, short routeCost);

// Whether the target could be defended; stature gets the military stature
// of the side that would defend (0 when nobody would).
bool AreaCanBeDefended(short kind, short area, short& stature);

// The target's owner may buy a defence, which lowers rating; payer gets the
// empire that paid, 0 when none did. A person answers through the target
// window's gold requester, the computer by its rule. May wait.
void Defend(short area, short kind, short& rating, short& payer);

// The combat between base and target, with both area windows open: losses,
// booty, social states and, for a conquest, the taking of the target. May
// wait (a court changing hands).
void ResolveCombat(short kind, short base, short target, short rating);

// The rolls of a combat at rating (0..8), each roll 1..100: the defender's
// losses among its forces, the attacker's among its armies, whether a raid's
// roll for booty wins, and the booty of a draw 1..7.
int DefenderLossOf(short rating, int roll, int forces, bool raid);
int AttackerLossOf(short rating, int roll, int armies, bool raid);
bool BootyRollWins(short rating, int roll);
int BootyOf(int draw);
// The computer's defence gold (or NoDefence) against rating.
short CpDefenceChoice(short kind, short rating, short military, short left);

// Hands area to who (an empire when > 0, minor power -who when < 0), shown in
// wnd: enemy ratings, the claim of a sole tied conqueror, route costs, the
// loss of the previous owner's court and the return of the new owner's. May
// wait.
void AreaConquered(TAreaWn* wnd, short area, short who, bool unrest);

// After emp gains area: the offer to bring back the court it lost there, and
// a new court for an empire in exile where the area is of its own kind.
void ChkRelocation(short emp, short area);
// The timed announcement of a restored court.
void RestoreCourtMsg(short emp, short area);

// The computer's defence: extra gold 0..3, or 4 for no defence, from the
// attack's rating, the defender's military stature and the gold it would have
// left after the basic cost.
short CpDefenceChoice(short kind, short rating, short military, short left);
