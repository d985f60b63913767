/** @file cpplan.h The candidate plans an Expert weighs for its turn, and the plan its turn plays. */
#pragma once

#include <array>

#include "cpu/cplevel.h"

// A variant of Hard's own list: how far each endeavour moves forward (as the
// personalities' weights do, on top of them), and whether the guard against
// the neighbours' replies comes first, and the extra operations it buys
// beside Hard's (+1: one more where the gold allows, -1: none).
struct CpuPlan {
    const char* name;
    std::array<double, 8> aimWeights;  ///< by CpuAim
    bool guards;
    int extraOps;
};

// Plan 0 is Hard as it is: the plan an Expert plays when none was chosen.
int CpuPlanCount();
const CpuPlan& CpuPlanAt(int plan);

// The plan empire's turn of this round plays; any other turn plays plan 0.
void SetTurnPlan(int empire, int round, int plan);
void ClearTurnPlan();
// The plan of the turn under way for emp: 0 unless one was set for it.
int TurnPlan(short emp);

// What the chosen plan of emp's turn adds to the list's weights.
double PlanAimWeight(short emp, CpuAim aim);
bool PlanGuards(short emp);
// The extra operations emp buys by its plan where Hard buys `wanted`.
short PlanExtraOps(short emp, short wanted, short gold);
