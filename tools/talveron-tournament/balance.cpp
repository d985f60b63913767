/** @file balance.cpp How the scenarios' empires fare when every one plays Standard: winners, victory points, survivors.
 */
#include "balance.h"

#include <QSaveFile>
#include <algorithm>

#include "format.h"

namespace {

// Turns the finished games of a balance run into figures per scenario and per empire, then writes
// them as a text table or as CSV. ReportBalance does the counting: it picks a scenario's usable
// games, reduces each to a few numbers, and condenses those with RangeOf and the statistics
// helpers. PrintBalance and WriteBalanceCsv only read the list it returns, so either can run
// without the other. Empires keep the scenario's order, which lets one index serve names, points
// and results.
Range RangeOf(const std::vector<double>& values) {
    if (values.empty()) return {};
    // Starting at the first value and not at 0 keeps the low end right: for 4, 5 and 9 it is 4,
    // and the mean builds up as 4/3 + 5/3 + 9/3 = 6.
    Range r{values[0], values[0], 0};
    for (double v : values) {
        r.low = std::min(r.low, v);
        r.high = std::max(r.high, v);
        r.mean += v / double(values.size());
    }
    return r;
}

// A range whose ends agree shrinks to one number and drops the mean even when it is asked for. Low
// 3, high 7 and mean 4.5 give "3-7 (mean 4.50)", or "3-7" without the mean.
std::string RangeText(const Range& r, bool withMean) {
    char text[80];
    if (r.low == r.high)
        std::snprintf(text, sizeof text, "%.0f", r.low);
    else if (withMean)
        std::snprintf(text, sizeof text, "%.0f-%.0f (mean %.2f)", r.low, r.high, r.mean);
    else
        std::snprintf(text, sizeof text, "%.0f-%.0f", r.low, r.high);
    return text;
}

// Counts the empires with at least one area, after round 10 or at the end, by adding each
// comparison as 0 or 1.
int Standing(const AutoplayResult& result, bool after10) {
    int standing = 0;
    for (const AutoplayEmpire& e : result.empires) standing += (after10 ? e.areasAfter10 : e.areas) > 0;
    return standing;
}

}  // namespace

// A scenario gets an entry even when none of its games can be used; its game count is then 0 and
// its ranges stay at 0.
std::vector<ScenarioBalance> ReportBalance(const std::vector<ScenarioInfo>& scenarios,
                                           const std::vector<TournamentGame>& games) {
    std::vector<ScenarioBalance> balances;
    for (size_t s = 0; s < scenarios.size(); ++s) {
        ScenarioBalance balance;
        balance.scenario = scenarios[s].name;
        std::vector<const AutoplayResult*> played;
        // A result whose number of empires differs from the scenario's is left out, because the
        // loops below index r->empires by the scenario's empire number. The pointers lead into
        // games, which must stay unchanged while they are in use.
        for (const TournamentGame& g : games)
            if (g.scenario == s && g.played && g.result.empires.size() == scenarios[s].empires.size())
                played.push_back(&g.result);
        balance.games = int(played.size());
        std::vector<std::vector<int>> points;
        std::vector<double> rounds, winners, lasts, after10, atEnd;
        for (const AutoplayResult* r : played) {
            points.push_back(VictoryPoints(*r));
            rounds.push_back(r->rounds);
            winners.push_back(*std::max_element(points.back().begin(), points.back().end()));
            lasts.push_back(*std::min_element(points.back().begin(), points.back().end()));
            after10.push_back(Standing(*r, true));
            atEnd.push_back(Standing(*r, false));
        }
        balance.rounds = RangeOf(rounds);
        balance.winnerVictoryPoints = RangeOf(winners);
        balance.lastVictoryPoints = RangeOf(lasts);
        balance.standingAfter10 = RangeOf(after10);
        balance.standingAtEnd = RangeOf(atEnd);
        for (size_t e = 0; e < scenarios[s].empires.size(); ++e) {
            EmpireBalance empire;
            empire.empire = scenarios[s].empires[e];
            empire.summary = SummariseSeat(points, int(e));
            // The summary holds wins as a share, so the count is the share times n, rounded.
            // Without the 0.5, a share of 0.58 over 50 games could come out just below 29 and be
            // cut to 28.
            empire.wins = empire.summary.wins.n ? int(empire.summary.wins.value * empire.summary.wins.n + 0.5) : 0;
            std::vector<double> vp;
            for (const AutoplayResult* r : played) {
                vp.push_back(r->empires[e].victoryPoints);
                // Counts games, not areas: a game adds 1 however many areas the empire holds.
                empire.holdingAfter10 += r->empires[e].areasAfter10 > 0;
                empire.holdingAtEnd += r->empires[e].areas > 0;
            }
            empire.victoryPoints = MeanWithInterval(vp);
            balance.empires.push_back(empire);
        }
        balances.push_back(std::move(balance));
    }
    return balances;
}

void PrintBalance(std::FILE* out, const std::vector<ScenarioBalance>& balances) {
    for (const ScenarioBalance& b : balances) {
        std::fprintf(out, "\n%s: %d games played to the end, every empire Standard\n", b.scenario.c_str(), b.games);
        // With no games there are no shares or ranges to show, so the heading stands alone.
        if (b.games == 0) continue;
        std::fprintf(out, "%s%s%s%s%s%s%s\n", Pad("empire", 16).c_str(), Pad("wins", 26).c_str(),
                     Pad("victory points", 22).c_str(), Pad("share of victory points", 25).c_str(),
                     Pad("mean rank", 20).c_str(), Pad("land after round 10", 21).c_str(), "land at the end");
        for (const EmpireBalance& e : b.empires) {
            const std::string wins = std::to_string(e.wins) + "  " + PercentText(e.summary.wins);
            std::fprintf(out, "%s%s%s%s%s%s%d\n", Pad(e.empire, 16).c_str(), Pad(wins, 26).c_str(),
                         Pad(MeanText(e.victoryPoints, 0), 22).c_str(), Pad(PercentText(e.summary.share), 25).c_str(),
                         Pad(MeanText(e.summary.rank, 2), 20).c_str(),
                         Pad(std::to_string(e.holdingAfter10), 21).c_str(), e.holdingAtEnd);
        }
        // Sorting pointers leaves b.empires in the scenario's order. Empires without a win are
        // dropped, and the stable sort keeps equal wins in scenario order: wins of 3, 0, 7 and 3
        // are listed as third, first, fourth.
        std::vector<const EmpireBalance*> byWins;
        for (const EmpireBalance& e : b.empires)
            if (e.wins > 0) byWins.push_back(&e);
        std::stable_sort(byWins.begin(), byWins.end(),
                         [](const EmpireBalance* x, const EmpireBalance* y) { return x->wins > y->wins; });
        std::string winners;
        for (const EmpireBalance* e : byWins)
            winners += (winners.empty() ? "" : ", ") + e->empire + " " + std::to_string(e->wins);
        std::fprintf(out, "winners: %s\n", winners.c_str());
        std::fprintf(out, "rounds: %s\n", RangeText(b.rounds, false).c_str());
        std::fprintf(out, "winner's victory points: %s\n", RangeText(b.winnerVictoryPoints, true).c_str());
        std::fprintf(out, "last empire's victory points: %s\n", RangeText(b.lastVictoryPoints, true).c_str());
        std::fprintf(out, "empires holding land after round 10: %s\n", RangeText(b.standingAfter10, true).c_str());
        std::fprintf(out, "empires holding land at the end: %s\n", RangeText(b.standingAtEnd, true).c_str());
    }
}

// Unlike the printed table, the CSV also has rows for a scenario with no games, and it writes
// shares as fractions: 0.24 here is 24.0 % there.
bool WriteBalanceCsv(const std::string& path, const std::vector<ScenarioBalance>& balances) {
    // QSaveFile puts the new file in place only on commit, so a failed write leaves an existing
    // file as it was. The commit also reports an error of the write before it.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::string csv =
        "scenario,empire,games,wins,win_rate,win_low,win_high,mean_vp,vp_low,vp_high,mean_share,share_low,share_high,"
        "mean_rank,rank_low,rank_high,land_after_round_10,land_at_end\n";
    for (const ScenarioBalance& b : balances)
        for (const EmpireBalance& e : b.empires) {
            const SeatSummary& s = e.summary;
            // The fields must follow the header's 18 names one for one, so a new column needs a
            // change in both places.
            csv += CsvText(b.scenario) + "," + CsvText(e.empire) + "," + std::to_string(b.games) + "," +
                   std::to_string(e.wins) + "," + CsvNumber(s.wins.value) + "," + CsvNumber(s.wins.ci.low) + "," +
                   CsvNumber(s.wins.ci.high) + "," + CsvNumber(e.victoryPoints.value) + "," +
                   CsvNumber(e.victoryPoints.ci.low) + "," + CsvNumber(e.victoryPoints.ci.high) + "," +
                   CsvNumber(s.share.value) + "," + CsvNumber(s.share.ci.low) + "," + CsvNumber(s.share.ci.high) + "," +
                   CsvNumber(s.rank.value) + "," + CsvNumber(s.rank.ci.low) + "," + CsvNumber(s.rank.ci.high) + "," +
                   std::to_string(e.holdingAfter10) + "," + std::to_string(e.holdingAtEnd) + "\n";
        }
    file.write(csv.data(), qint64(csv.size()));
    return file.commit();
}
