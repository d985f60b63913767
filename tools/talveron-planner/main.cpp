/** @file main.cpp talveron-planner: answers which plan an Expert's turn should play, from the game on standard input.
 */
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/playersettings.h"
#include "cpu/cpplan.h"
#include "planner.h"
#include "toolargs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/pacing.h"

namespace {

// Picks the plan for one turn: main fills a PlannerOptions, sets Qt up to run offscreen without
// drawing, reads the whole snapshot from standard input and lets PlanTurn play it forward. The
// answer goes to standard output and errors to standard error, so a calling program can read the
// first line alone. Exit code 1 means no plan was scored, 2 a refused command line or unopened
// input.
int Usage() {
    std::fprintf(stderr,
                 "usage: talveron-planner [--personality NAME] [--seeds K] [--plans N] [--quiet]\n"
                 "                        [--replay PLAN SEED --save FILE]  < SNAPSHOT\n"
                 "  reads the game as an Expert's turn starts (the game sends it), plays each\n"
                 "  plan forward K times to the end of the next round and prints \"plan N\",\n"
                 "  the best, then every plan's score\n"
                 "  --replay: one play of that plan and seed to the end of the game, its round\n"
                 "  ends saved to FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The last argument 1 replaces any platform set in the environment. This has to come before
    // QApplication, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    PlannerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long n = 0;
        if (arg == "--personality" && i + 1 < argc) {
            const auto p = CpuPersonalityFromName(argv[++i]);
            if (!p) return Usage();
            options.personality = *p;
        } else if (arg == "--seeds" && i + 1 < argc && ParseNumber(argv[i + 1], 1, 100, n)) {
            options.seeds = int(n), ++i;
        } else if (arg == "--plans" && i + 1 < argc && ParseNumber(argv[i + 1], 1, CpuPlanCount(), n)) {
            options.plans = int(n), ++i;
        } else if (arg == "--replay" && i + 2 < argc && ParseNumber(argv[i + 1], 0, CpuPlanCount() - 1, n)) {
            // Plans count from 0, so 0 is a real choice and the default of -1 means no replay. The
            // plan is stored before n is reused for the seed.
            options.replayPlan = int(n);
            if (!ParseNumber(argv[i + 2], 0, 0xFFFFFFFFL, n)) return Usage();
            options.replaySeed = uint32_t(n);
            i += 2;
        } else if (arg == "--save" && i + 1 < argc) {
            options.saveTo = argv[++i];
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            return Usage();
        }
    }
    // Installed before QApplication so that notes printed during its construction are filtered
    // too.
    qInstallMessageHandler(QuietOffscreenNotes);
    UseGameFontConfiguration();
    QApplication app(argc, argv);
    UseGameStyle();
    SetPacing(Pacing::Instant);
    SetDrawingSkipped(true);
    // The player's settings are read, never written: the copy writes no file.
    KeepPlayerSettingsInMemory(false, false);
    SetHintsWanted(false);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 2;
    // readAll returns only at the end of input, so the sender must close its end before planning
    // starts.
    const QByteArray snapshot = in.readAll();
    std::string error;
    const std::vector<PlanScore> scores = PlanTurn(snapshot, options, error);
    if (scores.empty()) {
        std::fprintf(stderr, "talveron-planner: %s\n", error.empty() ? "no plan played" : error.c_str());
        return 1;
    }
    // The scores come sorted from high to low, and equal ones keep the lower plan number first
    // because the sort is stable.
    std::printf("plan %d\n", scores.front().plan);
    if (!options.quiet)
        for (const PlanScore& s : scores) std::printf("%d %s %.5f\n", s.plan, CpuPlanAt(s.plan).name, s.score);
    return 0;
}
