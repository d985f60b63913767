/** @file main.cpp talveron-tournament: many whole games in parallel, measuring one computer style against another. */
#include <unistd.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/filetext.h"
#include "balance.h"
#include "chart.h"
#include "format.h"
#include "pool.h"
#include "report.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "toolargs.h"
#include "tournament.h"
#include "worker.h"

namespace {

// Runs a batch of whole games in worker processes and reports on them. Unless it was started as a
// worker itself, main parses the options, reads each scenario for its empires' names and lets
// PlanGames list the games. The vectors games and jobs run in parallel: RunJobs hands back an
// index, and the callback stores the outcome in the game with that index. WriteFiles then makes
// the tables, the CSV and the chart. Seats count from 0 in the order of the scenario's empires,
// and a seat of -1 means that no single seat is singled out.
struct Options {
    std::vector<std::string> scenarios;
    std::vector<CpuStyle> as;  ///< each against B
    CpuStyle b{};
    bool haveB = false;
    int balance = 0;  ///< seeds of the balance run; 0: a tournament
    int seeds = 50;   ///< per seat, in a tournament
    uint32_t firstSeed = 1;
    int rounds = 0;
    int jobs = 0;
    int timeout = 300;
    bool drawing = false;
    std::string csv, png;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: talveron-tournament --a STYLE[,STYLE...] --b STYLE [--seeds N] [options] SCENARIO...\n"
                 "       talveron-tournament --balance N [options] SCENARIO...\n"
                 "  STYLE: a level (Novice, Easy, Standard, Hard, Expert), with a personality after a slash\n"
                 "         (Balanced, Conqueror, Diplomat, Merchant, Builder, Zealot): Hard, Hard/Zealot\n"
                 "  --a, --b: for each seat, N seeds with that seat A and every other seat B, each paired with\n"
                 "         the same seed played by B alone (--seeds N, default 50, per seat); several A\n"
                 "         styles each play the seat on the same seeds against the same games of B\n"
                 "  --balance N: N seeds of each scenario with every empire Standard\n"
                 "  --first-seed S (1)  --rounds R (the scenario's)  --jobs N (every core)\n"
                 "  --timeout SECONDS (300, a game that lasts longer counts as stopped)\n"
                 "  --csv FILE, --png FILE: the results as a table and as a chart\n"
                 "  --drawing: the games draw their windows as the game does (the same games, slower)\n");
    return 2;
}

// Returns false both for errors it has already explained and for those it leaves to the usage
// text; main prints the usage in either case.
bool ParseArguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if ((arg == "--a" || arg == "--b") && hasValue) {
            const std::string list = argv[++i];
            std::vector<CpuStyle> styles;
            // The <= lets the loop visit the piece after a trailing comma, and an empty list as
            // one empty piece, so styles has at least one entry when the loop ends. For
            // "Hard,Easy" the pieces start at 0 and 5, and the next start, 10, lies past the size
            // of 9.
            for (size_t start = 0; start <= list.size();) {
                const size_t comma = std::min(list.find(',', start), list.size());
                const std::string text = list.substr(start, comma - start);
                const std::optional<CpuStyle> style = ParseStyle(text);
                if (!style) {
                    std::fprintf(stderr, "talveron-tournament: %s is no style (\"Hard\", \"Hard/Zealot\")\n",
                                 text.c_str());
                    return false;
                }
                styles.push_back(*style);
                start = comma + 1;
            }
            if (arg == "--b" && styles.size() != 1) {
                std::fprintf(stderr, "talveron-tournament: --b takes one style\n");
                return false;
            }
            // A repeated --a adds to the list, while a later --b replaces the earlier one.
            if (arg == "--a") o.as.insert(o.as.end(), styles.begin(), styles.end());
            if (arg == "--b") o.b = styles[0], o.haveB = true;
        } else if (arg == "--balance" && hasValue && ParseNumber(argv[i + 1], 1, 1000000, n)) {
            // The value is consumed only once ParseNumber has accepted it. After a refusal the
            // option falls through to the last branch, which ends the parsing.
            o.balance = int(n), ++i;
        } else if (arg == "--seeds" && hasValue && ParseNumber(argv[i + 1], 1, 1000000, n)) {
            o.seeds = int(n), ++i;
        } else if (arg == "--first-seed" && hasValue && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFL, n)) {
            o.firstSeed = uint32_t(n), ++i;
        } else if (arg == "--rounds" && hasValue && ParseNumber(argv[i + 1], 1, 100, n)) {
            o.rounds = int(n), ++i;
        } else if (arg == "--jobs" && hasValue && ParseNumber(argv[i + 1], 1, 1024, n)) {
            o.jobs = int(n), ++i;
        } else if (arg == "--timeout" && hasValue && ParseNumber(argv[i + 1], 1, 86400, n)) {
            o.timeout = int(n), ++i;
        } else if (arg == "--drawing") {
            o.drawing = true;
        } else if (arg == "--csv" && hasValue) {
            o.csv = argv[++i];
        } else if (arg == "--png" && hasValue) {
            o.png = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            o.scenarios.push_back(arg);
        } else {
            return false;
        }
    }
    if (o.scenarios.empty()) return false;
    if (o.balance > 0 && (!o.as.empty() || o.haveB)) {
        std::fprintf(stderr, "talveron-tournament: --balance plays Standard alone; it takes no --a or --b\n");
        return false;
    }
    // A tournament needs both sides; haveB tells a style that was given from the default in b.
    return o.balance > 0 || (!o.as.empty() && o.haveB);
}

// The scenario's empires, read as the game reads them; empty when it cannot be.
bool ReadScenario(const std::string& path, ScenarioInfo& info) {
    // The game's reader works on global data, so scenarios are read one at a time and the names
    // are copied into info before FreeAreas.
    AllocGlobalData();
    NumAreas = MaxAreas;
    ResumedGame = 0;
    const int16_t result = ReadScenFile(path);
    if (result != ScenReadOk) {
        std::fprintf(stderr, "talveron-tournament: %s: %d (%s)\n", path.c_str(), result, ScenReadResultText(result));
        FreeAreas();
        return false;
    }
    // An absolute path does not depend on the directory a worker runs in.
    info.path = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    info.name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    // Empires is read from 1 while info.empires starts at 0, so seat 0 stands for Empires[1].
    for (int e = 1; e <= NumPlayers; ++e) info.empires.push_back(DisplayText(Empires[e].ShortName).toStdString());
    FreeAreas();
    return !info.empires.empty();
}

// The styles begin with one default entry, so the style for empire index e lands at e + 1, in step
// with the numbering of Empires. A seat of -1 matches no index and gives every empire style b.
GameSetup Setup(const ScenarioInfo& scenario, const Options& o, uint32_t seed, int seat, CpuStyle a, CpuStyle b) {
    GameSetup setup{scenario.path, seed, o.rounds, {CpuStyle{}}, o.drawing};
    for (size_t e = 0; e < scenario.empires.size(); ++e) setup.styles.push_back(int(e) == seat ? a : b);
    return setup;
}

// The games to play, each as its worker's arguments: in a tournament each
// seat's seeds are its own, and each seed's games with A are followed by
// their pair, the game of B alone.
void PlanGames(const Options& o, const std::vector<ScenarioInfo>& scenarios, std::vector<TournamentGame>& games,
               std::vector<std::vector<std::string>>& jobs) {
    const CpuStyle standard{};
    for (size_t s = 0; s < scenarios.size(); ++s) {
        // Adds to both vectors together, which keeps games[i] and jobs[i] about the same game;
        // main's callback depends on it.
        const auto add = [&](uint32_t seed, int seat, size_t side, CpuStyle a, CpuStyle b) {
            TournamentGame game;
            game.scenario = s;
            game.seed = seed;
            game.seat = seat;
            game.side = side;
            games.push_back(game);
            jobs.push_back(WorkerArguments(Setup(scenarios[s], o, seed, seat, a, b)));
        };
        if (o.balance > 0) {
            for (int i = 0; i < o.balance; ++i) add(o.firstSeed + uint32_t(i), -1, 0, standard, standard);
            continue;
        }
        const int seats = int(scenarios[s].empires.size());
        for (int seat = 0; seat < seats; ++seat)
            for (int i = 0; i < o.seeds; ++i) {
                // Each seat has its own block of seeds: with firstSeed 1 and 50 seeds, seat 0 uses
                // 1 to 50 and seat 1 uses 51 to 100. The blocks start again for the next scenario.
                const uint32_t seed = o.firstSeed + uint32_t(seat * o.seeds + i);
                // The A styles share the one game of B that follows them. Five seats, 50 seeds and
                // two A styles make 5 * 50 * 3 = 750 games, where a separate B game for each A
                // would take 1000.
                for (size_t side = 0; side < o.as.size(); ++side) add(seed, seat, side, o.as[side], o.b);
                add(seed, -1, 0, o.b, o.b);
            }
    }
}

// Qt's notes about the offscreen platform say nothing of the results.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("QStandardPaths:") || message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

std::string Describe(const TournamentGame& g, const std::vector<ScenarioInfo>& scenarios, const Options& o) {
    std::string text = scenarios[g.scenario].name + " seed " + std::to_string(g.seed);
    // In a balance run every game has the same styles, so scenario and seed are enough to name it.
    if (o.balance == 0)
        text += g.seat < 0 ? " (every seat " + StyleText(o.b) + ")"
                           : " (" + scenarios[g.scenario].empires[size_t(g.seat)] + " " + StyleText(o.as[g.side]) + ")";
    return text;
}

// The worker's last lines say why it stopped.
std::string LastLines(const std::string& output, int lines) {
    size_t start = output.size();
    while (start > 0 && output[start - 1] == '\n') --start;
    // Each turn moves start back by one newline. With the lines a, b, c and d, each ended by a
    // newline, and three wanted, start goes from 7 to 5, 3 and 1; the tail is then b, c and d once
    // its leading newline is gone.
    for (int n = 0; n < lines && start > 0; ++n) {
        start = output.rfind('\n', start - 1);
        // There are fewer lines than asked for, so the whole output is the tail.
        if (start == std::string::npos) {
            start = 0;
            break;
        }
    }
    std::string tail = output.substr(start);
    while (!tail.empty() && (tail.front() == '\n')) tail.erase(0, 1);
    return tail;
}

// Reports whatever games were played, also after an interruption. A file that cannot be written
// clears ok, and the remaining output is still attempted.
void WriteFiles(const Options& o, const std::vector<ScenarioInfo>& scenarios, const std::vector<TournamentGame>& games,
                int argc, char** argv, bool& ok) {
    std::unique_ptr<QGuiApplication> app;
    std::vector<ChartPanel> panels;
    std::vector<std::string> series;
    std::string title;
    if (o.balance > 0) {
        const std::vector<ScenarioBalance> balances = ReportBalance(scenarios, games);
        PrintBalance(stdout, balances);
        if (!o.csv.empty() && !WriteBalanceCsv(o.csv, balances)) {
            std::fprintf(stderr, "talveron-tournament: cannot write %s\n", o.csv.c_str());
            ok = false;
        }
        series = {"Standard"};
        title = "Every empire Standard";
        for (const ScenarioBalance& b : balances) {
            ChartPanel panel{b.scenario, {}};
            for (const EmpireBalance& e : b.empires) panel.groups.push_back({e.empire, {e.summary.share}});
            panels.push_back(panel);
        }
    } else {
        std::vector<std::vector<ScenarioReport>> bySide;
        std::vector<ScenarioReport> all;
        // Reports are printed for one A style at a time but collected in all, so that a single CSV
        // holds every style.
        for (size_t side = 0; side < o.as.size(); ++side) {
            bySide.push_back(ReportPairs(scenarios, games, side, o.as[side], o.b));
            PrintReports(stdout, bySide.back());
            all.insert(all.end(), bySide.back().begin(), bySide.back().end());
        }
        if (!o.csv.empty() && !WriteReportCsv(o.csv, all)) {
            std::fprintf(stderr, "talveron-tournament: cannot write %s\n", o.csv.c_str());
            ok = false;
        }
        // The chart's bars in the order of the levels, B's among them.
        std::vector<int> order;  // indices into o.as, and -1 for B
        // B goes in first, so the stable sort puts it before an A of the same style.
        for (int side = -1; side < int(o.as.size()); ++side) order.push_back(side);
        const auto styleOf = [&](int side) { return side < 0 ? o.b : o.as[size_t(side)]; };
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            return std::pair(styleOf(x).level, styleOf(x).personality) <
                   std::pair(styleOf(y).level, styleOf(y).personality);
        });
        for (int side : order) series.push_back(StyleText(styleOf(side)) + (side < 0 ? " (B)" : " (A)"));
        title = "A seat played by A, and the same seat with every seat B, on the same seeds";
        // The first A style sets the chart's scenarios and seats, and r and s then index the other
        // styles' reports too, so ReportPairs must return the same layout for each. The first
        // report exists because ParseArguments insists on an A style here.
        for (size_t r = 0; r < bySide[0].size(); ++r) {
            ChartPanel panel{bySide[0][r].scenario, {}};
            for (size_t s = 0; s < bySide[0][r].seats.size(); ++s) {
                const SeatReport& seat = bySide[0][r].seats[s];
                ChartGroup group{seat.seat < 0 ? "all" : seat.empire, {}};
                // The bars follow the same order as the series names, or they would carry another
                // style's colour. B's bar is taken from the first A style's report.
                for (int side : order)
                    group.bars.push_back(side < 0 ? seat.summary.b.share
                                                  : bySide[size_t(side)][r].seats[s].summary.a.share);
                panel.groups.push_back(group);
            }
            panels.push_back(panel);
        }
    }
    if (o.png.empty()) return;
    // This must come before QGuiApplication is constructed, which is when Qt picks its platform.
    // Offscreen needs no display, and a platform already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt gets the program name alone and so does not see this tool's options.
    char* qtArgs[] = {argv[0], nullptr};
    int qtArgc = 1;
    (void)argc;
    qInstallMessageHandler(QuietQtNotes);
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgs);
    if (!DrawShareChart(o.png, title, series, panels)) {
        std::fprintf(stderr, "talveron-tournament: cannot write %s\n", o.png.c_str());
        ok = false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // This check comes before ParseArguments because RunJobs starts this same program again as the
    // worker, with arguments of another form.
    if (IsWorkerCall(argc, argv)) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return RunWorker(argc, argv);
    }
    Options o;
    if (!ParseArguments(argc, argv, o)) return Usage();
    std::vector<ScenarioInfo> scenarios;
    for (const std::string& path : o.scenarios) {
        ScenarioInfo info;
        if (!ReadScenario(path, info)) return 2;
        scenarios.push_back(info);
    }
    std::vector<TournamentGame> games;
    std::vector<std::vector<std::string>> jobs;
    PlanGames(o, scenarios, games, jobs);

    PoolOptions pool;
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
    pool.parallel = o.jobs > 0 ? o.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    pool.timeoutSeconds = o.timeout;
    // The bar redraws its own line, which makes sense only on a terminal.
    pool.progress = isatty(STDERR_FILENO);
    const std::string program = OwnProgram();
    int failed = 0;
    // RunJobs calls this from its own loop on this thread, so games and failed need no lock.
    // Outcomes arrive as games end, not in the planned order.
    const bool complete = RunJobs(program, jobs, pool, [&](size_t index, const JobOutcome& outcome) {
        TournamentGame& g = games[index];
        // Exit status 0 is not enough: output that does not parse also makes the game a failed
        // one.
        g.played = outcome.exitStatus == 0 && ParseWorkerOutput(outcome.output, g.result);
        if (g.played) return;
        g.failure = outcome.timedOut
                        ? "still playing after " + std::to_string(o.timeout) + " s"
                        : "exit " + std::to_string(outcome.exitStatus) + ": " + LastLines(outcome.output, 3);
        ++failed;
        // On a terminal the control sequence first wipes the progress bar, so the message starts
        // on an empty line.
        std::fprintf(stderr, "%s%s: %s\n", pool.progress ? "\r\033[K" : "", Describe(g, scenarios, o).c_str(),
                     g.failure.c_str());
    });
    int played = 0;
    // Games cut off by an interruption have no outcome, so played and failed can add up to less
    // than the total.
    for (const TournamentGame& g : games) played += g.played;
    std::printf("%d of %zu games played to the end%s%s\n", played, games.size(),
                failed ? (", " + std::to_string(failed) + " stopped early").c_str() : "",
                complete ? "" : "; stopped by the user");
    bool ok = true;
    WriteFiles(o, scenarios, games, argc, argv, ok);
    // 130 is 128 + 2, the shell's convention for an end by SIGINT. It takes precedence over 1,
    // which stands for a failed game or an unwritten file.
    if (!complete) return 130;
    return failed || !ok ? 1 : 0;
}
