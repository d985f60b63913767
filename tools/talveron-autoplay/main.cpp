/** @file main.cpp talveron-autoplay: plays whole games, each empire played by the computer or by a random person. */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QStringList>

#include "autoplay.h"
#include "toolargs.h"

namespace {

// Turns the command line into one AutoplayOptions record and passes it to PlayAutomatically, whose
// return value becomes the exit code. main walks the arguments once from left to right;
// ParsePersons and ParseStyle append to the lists they are given and report bad text by returning
// false. A refused command line ends with code 2, after this usage text or a message of the
// option's own. No game starts until the whole line has been accepted.
int Usage() {
    std::fprintf(stderr, "usage: talveron-autoplay SCENARIO [--seed N] [--rounds R] [--save FILE] [--quiet]\n"
                 "                         [--no-drawing] [--viewer]\n"
                 "                         [--persons E[,E...]|random]\n"
                 "  --viewer: hosts the game and measures what a joined player receives\n"
                 "  --persons: these empires (1..8) are played by a seeded random person who\n"
                 "  presses and types on whatever the game shows; random: one or two by the seed\n"
                 "  --no-drawing: the windows draw nothing; the same game, faster\n"
                 "  --level E=LEVEL[/PERSONALITY]: empire E plays at that level (Novice, Easy,\n"
                 "  Standard, Hard, Expert) and personality (Balanced, Conqueror, Diplomat,\n"
                 "  Merchant, Builder, Zealot); may be repeated, E may be \"all\"\n"
                 "  --plan-times: prints how long each Expert turn's planning took\n"
                 "  --fork ROUND:EMPIRE:SEED:FILE: the game as that turn starts copied to FILE,\n"
                 "  as the planner gets it, and the rolls from there seeded with SEED\n");
    return 2;
}

// "1,3": empire numbers 1..8.
bool ParsePersons(const std::string& text, std::vector<int>& out) {
    // With "1,3" start goes 0, 2, 4, and 4 is past the size of 3, so the loop ends. The <= also
    // lets an empty last piece through to ParseNumber, which refuses it: "" and "1," both fail
    // instead of passing unnoticed.
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        long n = 0;
        if (!ParseNumber(text.substr(start, comma - start).c_str(), 1, 8, n)) return false;
        out.push_back(int(n));
        start = comma + 1;
    }
    return !out.empty();
}

// "3=Hard/Zealot" or "all=Easy".
bool ParseStyle(const std::string& text, std::vector<std::pair<int, CpuStyle>>& out) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    const std::string who = text.substr(0, equals), what = text.substr(equals + 1);
    const size_t slash = what.find('/');
    // Without a slash, find gives npos and substr(0, npos) is the whole text, so "Easy" is looked
    // up as it stands and the personality stays Balanced.
    const auto level = CpuLevelFromName(what.substr(0, slash));
    if (!level) return false;
    CpuStyle style{*level, CpuPersonality::Balanced};
    if (slash != std::string::npos) {
        const auto personality = CpuPersonalityFromName(what.substr(slash + 1));
        if (!personality) return false;
        style.personality = *personality;
    }
    long n = 0;
    if (who == "all") {
        // "all" appends eight entries, one for each empire; entries from earlier --level options
        // stay in the list ahead of them.
        for (int e = 1; e <= 8; ++e) out.push_back({e, style});
        return true;
    }
    if (!ParseNumber(who.c_str(), 1, 8, n)) return false;
    out.push_back({int(n), style});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A platform already named in the environment is kept; offscreen is only the default. Qt reads
    // the variable when the application object is constructed, so it is set before anything else.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AutoplayOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long n = 0;
        if (arg == "--viewer") {
            options.viewer = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--no-drawing") {
            options.drawing = false;
        } else if (arg == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFL, n)) {
            // The number was tested in the condition, so a missing or bad one matches no branch
            // and ends in Usage. The upper limit there is the largest uint32_t, so the cast loses
            // nothing.
            options.seed = static_cast<uint32_t>(n);
            ++i;
        } else if (arg == "--rounds" && i + 1 < argc && ParseNumber(argv[i + 1], 1, 100, n)) {
            // Round 100 is the last a game can reach; its end is the game's end.
            options.rounds = static_cast<int>(n);
            ++i;
        } else if (arg == "--persons" && i + 1 < argc) {
            const std::string list = argv[++i];
            if (list == "random") {
                options.randomPersons = true;
            } else if (!ParsePersons(list, options.persons)) {
                std::fprintf(stderr, "talveron-autoplay: --persons takes empire numbers 1..8 (\"1,3\") or random\n");
                return 2;
            }
        } else if (arg == "--level" && i + 1 < argc) {
            if (!ParseStyle(argv[++i], options.styles)) {
                std::fprintf(stderr, "talveron-autoplay: --level takes E=LEVEL[/PERSONALITY] (\"3=Hard/Zealot\")\n");
                return 2;
            }
        } else if (arg == "--fork" && i + 1 < argc) {
            // ROUND:EMPIRE:SEED:FILE
            const QString fork = QString::fromLocal8Bit(argv[++i]);
            // Exactly four parts are needed, so a FILE containing a colon is refused.
            // "3:2:77:a.tl" gives round 3, empire 2, seed 77 and file a.tl; with any other count
            // the three flags stay false and the message below is printed.
            const QStringList parts = fork.split(':');
            bool r = false, e = false, s = false;
            if (parts.size() == 4) {
                options.forkRound = parts[0].toInt(&r);
                options.forkEmpire = parts[1].toInt(&e);
                options.forkSeed = parts[2].toUInt(&s);
                options.forkFile = parts[3].toStdString();
            }
            if (!r || !e || !s || options.forkFile.empty()) {
                std::fprintf(stderr, "talveron-autoplay: --fork takes ROUND:EMPIRE:SEED:FILE\n");
                return 2;
            }
        } else if (arg == "--plan-times") {
            options.planTimes = true;
        } else if (arg == "--save" && i + 1 < argc) {
            options.save = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.scenario.empty()) {
            // The first bare word is the scenario. A second one finds the field filled and falls
            // through to Usage.
            options.scenario = arg;
        } else {
            return Usage();
        }
    }
    if (options.scenario.empty()) return Usage();
    return PlayAutomatically(options, argc, argv);
}
