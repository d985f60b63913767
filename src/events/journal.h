/** @file journal.h What happened to each empire since its previous turn: the rules note it, the summary window shows
 * it. */
#pragma once

#include <QString>
#include <vector>

struct JournalLine {
    short Area = 0;  ///< the area the line is about, 0 for none
    QString Text;
};

// Notes a line for empire emp (1..MaxEmpires; any other is ignored).
void JournalNote(int emp, int area, const QString& text);
// Empire or minor power `who` as a journal names it: > 0 an empire, < 0 a minor power.
QString JournalWho(int who);

// The lines of emp since the end of its previous turn, oldest first, with the
// change in gold and victory points since then as the last line.
std::vector<JournalLine> JournalSince(int emp);
// The end of emp's turn: its lines are dropped and its gold and points kept.
void JournalTurnEnded(int emp);
// A new or resumed game: every journal starts empty, and a first turn shows no change in gold or points.
void ClearJournals();
