/** @file cplevel.h What a computer empire's level and personality change in its choices. */
#pragma once

#include "cpu/cpustyle.h"

// The kinds of endeavour a personality weighs.
enum class CpuAim : uint8_t { Trade, Attack, Raid, Dip, Rule, Fort, Army, Move };

// Standard + Balanced: the computer's own list, untouched, with its rolls.
bool PlaysAsStandard(short emp);
bool PlaysHard(short emp);  // Hard or Expert

// How much a personality likes an endeavour or a card: 1 is Balanced's.
double AimWeight(CpuPersonality personality, CpuAim aim);
double CardWeight(CpuPersonality personality, short kind);
// How much a level moves an endeavour forward in its list: 1 is Standard's.
double LevelAimWeight(CpuLevel level, CpuAim aim);

// Percent of found choices a level passes over for a poorer one.
int MisjudgeChance(CpuLevel level);
// The extra operations a level buys where the standard player buys `wanted`.
short ExtraOpsForLevel(CpuLevel level, short wanted);
// The chance in 100 of a claim by parley without the Extra Votes card.
int ParleyChance(CpuStyle style);
// Whether a card the empire holds is played in this pass (a roll unless
// Standard + Balanced, which always plays).
bool PlaysCardNow(CpuStyle style, short kind);

// The chance in 100 that a conquest at final rating `rating` (after any
// defence) takes a target held by `defenders` forts and armies, attacking
// with `armies`: the combat's own rolls.
int ConquestChance(int rating, int defenders, int armies);
// The same for a diplomacy at this final rating succeeding at all.
int DipChance(int rating);

// What an area is worth to its holder for a round: victory points and
// taxes.
int AreaWorth(short emp, short area);

// A Hard defender's extra gold (0..3, or 4 for no defence): what the
// area is worth against the chance the attack takes it.
short CpDefenceByStake(short kind, short area, short rating, short military, short left, bool halved);
