/** @file worker.cpp One game of the tournament, played in a process of its own, and what it tells the tournament. */
#include "worker.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "format.h"
#include "toolargs.h"

namespace {

// Carries one game across a process boundary, as arguments on the way in and as tab-separated text
// on the way out. WorkerArguments writes the command line that IsWorkerCall recognises and
// RunWorker reads; RunWorker plays the game and prints lines that ParseWorkerOutput turns back
// into a result. Each writer and its reader must change together, and StyleText must go on
// producing what ParseStyle accepts.
constexpr const char* WorkerFlag = "--worker";

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An empty part in the middle is kept, but one after a final separator is not: "a,,b" gives three
// parts, "a,b," two, and an empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

}  // namespace

std::optional<CpuStyle> ParseStyle(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view levelText = text.substr(0, slash);
    // Without a slash the level stands alone and the style keeps its default personality. "Hard/"
    // does have a slash, so its empty second half must match a name like any other.
    const std::string_view personalityText = slash == std::string_view::npos ? "" : text.substr(slash + 1);
    CpuStyle style;
    bool found = false;
    for (int i = 0; i < CpuLevelCount && !found; ++i)
        if (SameName(levelText, CpuLevelName(CpuLevel(i)))) style.level = CpuLevel(i), found = true;
    if (!found) return std::nullopt;
    if (slash == std::string_view::npos) return style;
    for (int i = 0; i < CpuPersonalityCount; ++i)
        if (SameName(personalityText, CpuPersonalityName(CpuPersonality(i)))) {
            style.personality = CpuPersonality(i);
            return style;
        }
    return std::nullopt;
}

std::string StyleText(CpuStyle style) {
    std::string text = CpuLevelName(style.level);
    if (style.personality != CpuPersonality::Balanced) text += std::string("/") + CpuPersonalityName(style.personality);
    return text;
}

// The order here is the order of argv[1] to argv[6] in RunWorker. Styles start at index 1, so the
// first in the list is empire 1's.
std::vector<std::string> WorkerArguments(const GameSetup& game) {
    std::string styles;
    for (size_t e = 1; e < game.styles.size(); ++e) styles += (e > 1 ? "," : "") + StyleText(game.styles[e]);
    return {WorkerFlag,
            game.scenario,
            std::to_string(game.seed),
            std::to_string(game.rounds),
            styles,
            game.drawing ? "drawn" : "undrawn"};
}

bool IsWorkerCall(int argc, char** argv) { return argc >= 2 && std::string(argv[1]) == WorkerFlag; }

int RunWorker(int argc, char** argv) {
    long seed = 0, rounds = 0;
    // Seven counts the program's name and the six arguments of WorkerArguments. A bad call ends
    // with 2 before any game starts.
    if (argc != 7 || !ParseNumber(argv[3], 0, 0xFFFFFFFFL, seed) || !ParseNumber(argv[4], 0, 100, rounds) ||
        (std::string(argv[6]) != "drawn" && std::string(argv[6]) != "undrawn")) {
        std::fprintf(stderr, "talveron-tournament: a worker takes SCENARIO SEED ROUNDS STYLES drawn|undrawn\n");
        return 2;
    }
    AutoplayOptions options;
    options.scenario = argv[2];
    options.seed = uint32_t(seed);
    options.rounds = int(rounds);
    options.quiet = true;
    options.summary = false;
    options.drawing = std::string(argv[6]) == "drawn";
    int empire = 0;
    for (const std::string& text : Split(argv[5], ',')) {
        const std::optional<CpuStyle> style = ParseStyle(text);
        if (!style) {
            std::fprintf(stderr, "talveron-tournament: no such style: %s\n", text.c_str());
            return 2;
        }
        // The place in the list gives the empire's number, counted from 1.
        options.styles.push_back({++empire, *style});
    }
    AutoplayResult result;
    // Qt reads its own options from the command line: it gets none of ours.
    char* qtArgs[] = {argv[0], nullptr};
    int qtArgc = 1;
    const int status = PlayAutomatically(options, qtArgc, qtArgs, &result);
    // After a failed game no result lines are printed, so ParseWorkerOutput finds none and the
    // status tells the rest.
    if (status == 0) {
        std::printf("game\t%d\n", result.rounds);
        for (const AutoplayEmpire& e : result.empires) {
            std::string name = e.name;  // a name from a file may hold anything; the fields are split at tabs
            // A tab within a name would make six fields of the line's five, and the reader would
            // pass over that empire. The cast keeps bytes from 128 up, as in UTF-8 names, from
            // counting as negative and being blanked.
            for (char& c : name)
                if (static_cast<unsigned char>(c) < ' ') c = ' ';
            std::printf("empire\t%s\t%d\t%d\t%d\n", name.c_str(), e.victoryPoints, e.areas, e.areasAfter10);
        }
    }
    std::fflush(stdout);
    return status;
}

// Other lines are passed over, so messages mixed into the output do no harm. The result is cleared
// first and may be partly filled when the return is false.
bool ParseWorkerOutput(const std::string& output, AutoplayResult& result) {
    result = AutoplayResult{};
    bool game = false;
    for (const std::string& line : Split(output, '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        long a = 0, b = 0, c = 0;
        if (fields.size() == 2 && fields[0] == "game" && ParseNumber(fields[1].c_str(), 0, 1000, a)) {
            game = true;
            result.rounds = int(a);
        } else if (fields.size() == 5 && fields[0] == "empire" &&
                   ParseNumber(fields[2].c_str(), -1000000, 1000000, a) && ParseNumber(fields[3].c_str(), 0, 1000, b) &&
                   ParseNumber(fields[4].c_str(), 0, 1000, c)) {
            result.empires.push_back({fields[1], int(a), int(b), int(c)});
        }
    }
    // Both kinds of line are needed: a round count without empires, or the reverse, is no result.
    return game && !result.empires.empty();
}
