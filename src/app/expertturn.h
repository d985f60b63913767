/** @file expertturn.h An Expert's turn: the plan it plays, chosen by the planner program's plays ahead. */
#pragma once

#include <QString>
#include <functional>
#include <string>

// How the last Expert turn chose its plan.
struct ExpertPlanOutcome {
    bool planned = false;  ///< the planner answered; else the turn plays as Hard
    int plan = 0;
    double ms = 0;        ///< the time the planner took
    std::string failure;  ///< why it did not answer
};

// At the start of every computer turn (the game's turn has started, its
// endeavours not): an Expert empire sends the game to the planner, which
// plays each candidate plan forward on copies of it, and its turn plays the
// plan answered. A planner that fails, is late or answers nonsense leaves
// the turn to Hard's own list.
void BeforeComputerTurn();
const ExpertPlanOutcome& LastExpertPlan();

// TALVERON_PLANNER when set; else talveron-planner beside the program, or in
// the build's tools folder.
QString PlannerProgram();
// How long a turn waits for the planner's answer.
constexpr int PlannerTimeoutMs = 2500;

// Programs that watch the computer's turns: called at the start of each,
// before an Expert plans (outcome null), and after it planned.
using ComputerTurnObserver = std::function<void(const ExpertPlanOutcome* outcome)>;
void SetComputerTurnObserver(ComputerTurnObserver observer);
