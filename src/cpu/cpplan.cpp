/** @file cpplan.cpp The candidate plans an Expert weighs for its turn, and the plan its turn plays. */
#include "cpu/cpplan.h"

#include "state/areadef.h"

namespace {

// Trade, Attack, Raid, Dip, Rule, Fort, Army, Move. Each plan bends Hard's
// list one way, so whatever Hard becomes the plans follow it.
constexpr CpuPlan plans[] = {
    {"Hard", {1, 1, 1, 1, 1, 1, 1, 1}, false},
    {"conquest", {0.7, 3, 1.5, 0.7, 0.5, 0.8, 2, 1.5}, false},
    {"build and defend", {0.8, 0.5, 0.5, 0.8, 1, 3, 2, 1}, true},
    {"diplomacy and trade", {2, 0.6, 0.5, 3, 1, 0.8, 0.8, 1}, false},
    {"guard the borders", {1, 1, 1, 1, 1, 1, 1, 1}, true},
    {"rule last", {1, 1, 1, 1, 0.25, 1, 1, 1}, false},
};
constexpr int planCount = int(sizeof plans / sizeof plans[0]);

int planEmpire = 0, planRound = 0, chosen = 0;

bool Valid(int plan) { return plan >= 0 && plan < planCount; }

}  // namespace

int CpuPlanCount() { return planCount; }

const CpuPlan& CpuPlanAt(int plan) { return plans[Valid(plan) ? plan : 0]; }

void SetTurnPlan(int empire, int round, int plan) {
    planEmpire = empire;
    planRound = round;
    chosen = Valid(plan) ? plan : 0;
}

void ClearTurnPlan() { SetTurnPlan(0, 0, 0); }

int TurnPlan(short emp) { return emp != 0 && emp == planEmpire && Round == planRound && emp == ActiveEmp ? chosen : 0; }

double PlanAimWeight(short emp, CpuAim aim) { return CpuPlanAt(TurnPlan(emp)).aimWeights[int(aim) % 8]; }

bool PlanGuards(short emp) { return CpuPlanAt(TurnPlan(emp)).guards; }
