/** @file journal.cpp The per-empire journal since its previous turn. */
#include "events/journal.h"

#include "app/filetext.h"
#include "state/areadef.h"
#include "ui/platform/translate.h"

namespace {

// Collects lines of text for each empire between the ends of its turns. JournalTurnEnded empties
// the list and records gold and points, and JournalSince later compares those with the current
// values. Records are indexed by empire number, and index 0 is never handed out.
JournalRecord journals[MaxEmpires + 1];

bool Valid(int emp) { return Empires && emp >= 1 && emp <= MaxEmpires && emp <= NumPlayers; }

void Snapshot(int emp) {
    JournalRecord& j = journals[emp];
    j.Gold = Empires[emp].Gold;
    j.Points = Empires[emp].TotalVP;
    j.Known = true;
}

QString Change(const char* what, int before, int now) {
    // Only a rise needs its sign added, as a negative difference brings its own: "Gold 24 to 30
    // (+6)" but "Gold 30 to 24 (-6)".
    return Tx::tr("%1 %2 to %3 (%4%5)").arg(Tx::tr(what)).arg(before).arg(now).arg(now >= before ? "+" : "").arg(now - before);
}

}  // namespace

void JournalNote(int emp, int area, const QString& text) {
    if (!Valid(emp)) return;
    // An area out of range is stored as 0, so the line is kept without a place.
    journals[emp].Lines.push_back({static_cast<short>(area >= 1 && area <= NumAreas ? area : 0), text});
}

void JournalNoteAll(int except, int area, const QString& text) {
    for (int e = 1; e <= MaxEmpires; ++e)
        if (e != except) JournalNote(e, area, text);
}

QString JournalWho(int who) {
    if (Valid(who)) return DisplayText(Empires[who].ShortName);
    const int m = -who;
    if (MinorPower && m >= 1 && m <= MaxMinors) {
        const int home = MinorPower[m].HomeArea;
        if (Areas && home >= 1 && home <= NumAreas)
            return Tx::tr("the minor power of %1").arg(DisplayText(Areas[home].Name));
        return Tx::N("a minor power");
    }
    return Tx::tr("nobody");
}

std::vector<JournalLine> JournalSince(int emp) {
    if (!Valid(emp)) return {};
    const JournalRecord& j = journals[emp];
    // The change is added to a copy, so asking twice does not store it twice.
    std::vector<JournalLine> lines = j.Lines;
    // Before a first turn has ended there are no earlier values to compare with.
    if (j.Known) {
        const EmpireRecord& e = Empires[emp];
        QString change;
        if (e.Gold != j.Gold) change = Change(Tx::N("Gold"), j.Gold, e.Gold);
        if (e.TotalVP != j.Points) {
            if (!change.isEmpty()) change += ", ";
            change += Change(Tx::N("victory points"), j.Points, e.TotalVP);
        }
        if (!change.isEmpty()) lines.push_back({0, change});
    }
    return lines;
}

void JournalTurnEnded(int emp) {
    if (!Valid(emp)) return;
    journals[emp].Lines.clear();
    Snapshot(emp);
}

void ClearJournals() {
    // The gold and points of a first turn are not compared with anything.
    for (int e = 0; e <= MaxEmpires; ++e) journals[e] = JournalRecord{};
}

JournalRecord JournalOf(int emp) { return Valid(emp) ? journals[emp] : JournalRecord{}; }

void RestoreJournal(int emp, const JournalRecord& record) {
    if (Valid(emp)) journals[emp] = record;
}
