/** @file expertturn.cpp An Expert's turn: the plan it plays, chosen by the planner program's plays ahead. */
#include "app/expertturn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "app/gamewin.h"
#include "app/turnsnapshot.h"
#include "cpu/cpplan.h"
#include "cpu/cpustyle.h"
#include "state/areadef.h"
#include "ui/platform/helperprogram.h"

namespace {

// Lets an Expert empire's turn follow a plan chosen by a separate planner program.
// BeforeComputerTurn sends it a snapshot of the game, reads back one line and sets the plan it
// names; any failure leaves no plan set and is kept as text in the outcome. That outcome is shared
// and is overwritten by the next Expert turn.
ExpertPlanOutcome last;
ComputerTurnObserver observer;
bool warned = false;

// "plan N" on the answer's first line, N one of the plans.
int ParseAnswer(const QByteArray& answer) {
    const QList<QByteArray> lines = answer.split('\n');
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    bool ok = false;
    // "plan 3" gives 3 if there are more than three plans; "plan 3 x" or "plan x" gives -1.
    const int plan = words.size() == 2 && words[0] == "plan" ? words[1].toInt(&ok) : -1;
    return ok && plan >= 0 && plan < CpuPlanCount() ? plan : -1;
}

}  // namespace

QString PlannerProgram() {
    const QString set = qEnvironmentVariable("TALVERON_PLANNER");
    if (!set.isEmpty()) return set;
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& path : {dir + "/talveron-planner", dir + "/tools/talveron-planner/talveron-planner",
                                dir + "/../talveron-planner/talveron-planner"})
        if (QFileInfo(path).isExecutable()) return path;
    // Returned even though it was not found executable, so the caller still has a path to try.
    return dir + "/talveron-planner";
}

void BeforeComputerTurn() {
    if (observer) observer(nullptr);
    const CpuStyle style = GetCpuStyle(ActiveEmp);
    if (style.level != CpuLevel::Expert || !GameWin) return;
    // Dropped before the planner is asked, so a failure cannot leave an earlier plan in force.
    ClearTurnPlan();
    last = ExpertPlanOutcome{};
    QElapsedTimer clock;
    clock.start();
    const QStringList args{"--personality", CpuPersonalityName(style.personality)};
    const auto answer =
        RunHelperProgram(PlannerProgram(), args, GameWin->TakeTurnSnapshot().Bytes(), PlannerTimeoutMs, last.failure);
    last.ms = double(clock.nsecsElapsed()) / 1e6;
    const int plan = answer ? ParseAnswer(*answer) : -1;
    // Replaces the reason only when an answer came but could not be read, quoting at most 40 bytes
    // of it.
    if (answer && plan < 0) last.failure = "the planner's answer is no plan: " + answer->left(40).toStdString();
    if (plan < 0 && !warned) {
        warned = true;  // once: every turn after fails alike
        std::fprintf(stderr, "talveron: Expert plays as Hard: %s\n", last.failure.c_str());
    }
    if (plan >= 0) {
        last.planned = true;
        last.plan = plan;
        SetTurnPlan(ActiveEmp, Round, plan);
    }
    if (observer) observer(&last);
}

const ExpertPlanOutcome& LastExpertPlan() { return last; }

void SetComputerTurnObserver(ComputerTurnObserver o) { observer = std::move(o); }
