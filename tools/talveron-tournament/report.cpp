/** @file report.cpp The answer to "is A stronger than B": per seat and overall, on the terminal and as CSV. */
#include "report.h"

#include <QSaveFile>
#include <map>

#include "format.h"
#include "worker.h"

// Turns a tournament's games into one report per scenario and writes the reports as a terminal
// table or as CSV. ReportPairs matches each game with A in one seat to the all-B game of the same
// scenario and seed, and SummarisePairs works out the figures, first seat by seat and then over
// the pooled pairs. PrintReports and WriteReportCsv format those reports without going back to the
// games. The pooled entry has to stay last in a report, since PrintReports takes its pair count
// from there.
std::vector<int> VictoryPoints(const AutoplayResult& result) {
    std::vector<int> vp;
    for (const AutoplayEmpire& e : result.empires) vp.push_back(e.victoryPoints);
    return vp;
}

namespace {

SeatReport Seat(int seat, const std::string& empire, const std::vector<GamePair>& pairs) {
    return {seat, empire, SummarisePairs(pairs)};
}

const char* Sides[] = {"A", "B"};

}  // namespace

// A game that did not reach its end, has another A style or has no all-B partner drops out, so
// seats may rest on different numbers of pairs. One all-B game partners several A games: with four
// seats and seed 7 it is used up to four times, each time looked at from another seat.
std::vector<ScenarioReport> ReportPairs(const std::vector<ScenarioInfo>& scenarios,
                                        const std::vector<TournamentGame>& games, size_t side, CpuStyle a, CpuStyle b) {
    std::vector<ScenarioReport> reports;
    std::vector<GamePair> everyPair;
    for (size_t s = 0; s < scenarios.size(); ++s) {
        std::map<uint32_t, const TournamentGame*> withB;
        // The map points into games, so it holds only while that vector stays unchanged. If two
        // all-B games share a seed, the later one replaces the earlier.
        for (const TournamentGame& g : games)
            if (g.scenario == s && g.seat < 0 && g.played) withB[g.seed] = &g;
        const size_t seats = scenarios[s].empires.size();
        std::vector<std::vector<GamePair>> bySeat(seats);
        for (const TournamentGame& g : games) {
            if (g.scenario != s || g.seat < 0 || size_t(g.seat) >= seats || g.side != side || !g.played) continue;
            const auto b = withB.find(g.seed);
            if (b == withB.end()) continue;
            // The pair carries its own seat, which is what lets pairs of different seats be pooled
            // below.
            bySeat[size_t(g.seat)].push_back({g.seat, VictoryPoints(g.result), VictoryPoints(b->second->result)});
        }
        ScenarioReport report{scenarios[s].name, a, b, {}};
        std::vector<GamePair> all;
        for (size_t seat = 0; seat < seats; ++seat) {
            report.seats.push_back(Seat(int(seat), scenarios[s].empires[seat], bySeat[seat]));
            all.insert(all.end(), bySeat[seat].begin(), bySeat[seat].end());
        }
        // Computed afresh from the pooled pairs, not averaged from the seats' figures, because the
        // intervals and the sign test need the single games.
        report.seats.push_back(Seat(-1, "every seat", all));
        everyPair.insert(everyPair.end(), all.begin(), all.end());
        reports.push_back(std::move(report));
    }
    // Seat numbers can stand for different empires in different scenarios, so this report has the
    // pooled entry alone.
    if (scenarios.size() > 1) reports.push_back({"all scenarios", a, b, {Seat(-1, "every seat", everyPair)}});
    return reports;
}

void PrintReports(std::FILE* out, const std::vector<ScenarioReport>& reports) {
    for (const ScenarioReport& report : reports) {
        const std::string styles[] = {StyleText(report.a), StyleText(report.b)};
        const int pairs = report.seats.empty() ? 0 : report.seats.back().summary.pairs;
        std::fprintf(out, "\n%s: %s (A) against %s (B), %d pairs of games\n", report.scenario.c_str(),
                     styles[0].c_str(), styles[1].c_str(), pairs);
        std::fprintf(out, "%s%s%s%s%s%s%s%s\n", Pad("seat", 6).c_str(), Pad("empire", 16).c_str(),
                     Pad("plays", 18).c_str(), Pad("games", 7).c_str(), Pad("wins", 24).c_str(),
                     Pad("mean rank", 20).c_str(), Pad("share of victory points", 25).c_str(),
                     "sign test on the share, A's game against B's");
        for (const SeatReport& seat : report.seats) {
            const SeatSummary* sides[] = {&seat.summary.a, &seat.summary.b};
            for (int side = 0; side < 2; ++side) {
                const SeatSummary& s = *sides[side];
                std::string sign;
                // The sign test compares A with B and so belongs to both lines; it is printed on
                // A's, as "+8 -2 =1" for eleven pairs.
                if (side == 0)
                    sign = "+" + std::to_string(seat.summary.signs.better) + " -" +
                           std::to_string(seat.summary.signs.worse) + " =" + std::to_string(seat.summary.signs.level) +
                           "  p " + PValueText(seat.summary.signP);
                // With no sign text B's line would end in padding, which the loop below trims.
                std::string line = Pad(std::to_string(s.wins.n), 7) + Pad(PercentText(s.wins), 24) +
                                   Pad(MeanText(s.rank, 2), 20) + Pad(PercentText(s.share), 25) + sign;
                while (!line.empty() && line.back() == ' ') line.pop_back();
                // Seats count from 0 in the data and from 1 in print. B's line leaves seat and
                // empire blank, as they are those of the line above.
                std::fprintf(out, "%s%s%s%s\n",
                             Pad(side            ? ""
                                 : seat.seat < 0 ? "all"
                                                 : std::to_string(seat.seat + 1),
                                 6)
                                 .c_str(),
                             Pad(side ? "" : seat.empire, 16).c_str(),
                             Pad(std::string(Sides[side]) + " " + styles[side], 18).c_str(), line.c_str());
            }
        }
    }
}

bool WriteReportCsv(const std::string& path, const std::vector<ScenarioReport>& reports) {
    // QSaveFile writes to a temporary file and replaces path at commit, so a failure before that
    // leaves an earlier CSV as it was.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::string csv =
        "scenario,seat,empire,side,style,games,wins,win_rate,win_low,win_high,mean_rank,rank_low,rank_high,"
        "mean_share,share_low,share_high,better,worse,level,sign_p\n";
    for (const ScenarioReport& report : reports)
        for (const SeatReport& seat : report.seats) {
            const std::string styles[] = {StyleText(report.a), StyleText(report.b)};
            const SeatSummary* sides[] = {&seat.summary.a, &seat.summary.b};
            for (int side = 0; side < 2; ++side) {
                const SeatSummary& s = *sides[side];
                // These counts go on both rows and keep A's point of view: "better" on B's row
                // still means that A did better.
                const SignCount& signs = seat.summary.signs;
                // The number of wins is recovered from the proportion. 29 wins in 100 games give
                // 0.29, and 0.29 * 100 lands just under 29 in floating point, so 0.5 is added
                // before the cut to int. Without games the proportion is NaN, which must not be
                // converted, hence the 0.
                csv += CsvText(report.scenario) + "," + (seat.seat < 0 ? "all" : std::to_string(seat.seat + 1)) + "," +
                       CsvText(seat.empire) + "," + Sides[side] + "," + CsvText(styles[side]) + "," +
                       std::to_string(s.wins.n) + "," +
                       std::to_string(s.wins.n ? int(s.wins.value * s.wins.n + 0.5) : 0) + "," +
                       CsvNumber(s.wins.value) + "," + CsvNumber(s.wins.ci.low) + "," + CsvNumber(s.wins.ci.high) +
                       "," + CsvNumber(s.rank.value) + "," + CsvNumber(s.rank.ci.low) + "," +
                       CsvNumber(s.rank.ci.high) + "," + CsvNumber(s.share.value) + "," + CsvNumber(s.share.ci.low) +
                       "," + CsvNumber(s.share.ci.high) + "," + std::to_string(signs.better) + "," +
                       std::to_string(signs.worse) + "," + std::to_string(signs.level) + "," +
                       CsvNumber(seat.summary.signP) + "\n";
            }
        }
    // A write error is remembered by QSaveFile and makes commit return false, so the one result
    // below covers both steps.
    file.write(csv.data(), qint64(csv.size()));
    return file.commit();
}
