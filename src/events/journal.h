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
// Notes a line for every empire but `except` (0 for none).
void JournalNoteAll(int except, int area, const QString& text);
// Empire or minor power `who` as a journal names it: > 0 an empire, < 0 a minor power.
QString JournalWho(int who);

// The lines of emp since the end of its previous turn, oldest first, with the
// change in gold and victory points since then as the last line.
std::vector<JournalLine> JournalSince(int emp);
// The end of emp's turn: its lines are dropped and its gold and points kept.
void JournalTurnEnded(int emp);
// A new or resumed game: every journal starts empty, and a first turn shows no change in gold or points.
void ClearJournals();

// An empire's journal whole, as it is kept beside a save.
struct JournalRecord {
    std::vector<JournalLine> Lines;
    int Gold = 0;
    int Points = 0;
    bool Known = false;  ///< Gold and Points were taken at a turn's end
};
JournalRecord JournalOf(int emp);
void RestoreJournal(int emp, const JournalRecord& record);

// The file beside a save that keeps the journals: "<save>.journal".
QString JournalFileOf(const QString& savePath);
// Writes every journal beside the save just written at savePath, tied to that
// save's bytes; false (and a line on standard error) when it cannot be written.
bool WriteJournalFile(const QString& savePath);
// Reads the journals kept beside the save at savePath. A missing file, one
// written with another save (another game or round) or a damaged one leaves
// every journal empty; false then.
bool ReadJournalFile(const QString& savePath);
