/** @file cpplan.cpp The candidate plans an Expert weighs for its turn, and the plan its turn plays. */
#include "cpu/cpplan.h"

#include <algorithm>

#include "ops/goldops.h"
#include "state/areadef.h"

namespace {

// Trade, Attack, Raid, Dip, Rule, Fort, Army, Move. Each plan bends Hard's
// list one way, so whatever Hard becomes the plans follow it.
constexpr CpuPlan plans[] = {
    {"Hard", {1, 1, 1, 1, 1, 1, 1, 1}, false, 0},
    {"conquest", {0.7, 3, 1.5, 0.7, 0.5, 0.8, 2, 1.5}, false, 0},
    {"build and defend", {0.8, 0.5, 0.5, 0.8, 1, 3, 2, 1}, true, 0},
    {"diplomacy and trade", {2, 0.6, 0.5, 3, 1, 0.8, 0.8, 1}, false, 0},
    {"Hard, one more operation", {1, 1, 1, 1, 1, 1, 1, 1}, false, 1},
    {"conquest, one more operation", {0.7, 3, 1.5, 0.7, 0.5, 0.8, 2, 1.5}, false, 1},
    {"guard the borders", {1, 1, 1, 1, 1, 1, 1, 1}, true, 0},
    {"rule last, no extra operation", {1, 1, 1, 1, 0.25, 1, 1, 1}, false, -1},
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

short PlanExtraOps(short emp, short wanted, short gold) {
    const int more = CpuPlanAt(TurnPlan(emp)).extraOps;
    if (more < 0) return 0;
    if (more == 0) return wanted;
    // One more than Hard buys, keeping a few gold: the command takes only what is paid for.
    short buy = std::min<short>(static_cast<short>(wanted + more), 3);
    while (buy > wanted && ExtraOpsCost(buy) > gold - 4) --buy;
    return buy;
}
