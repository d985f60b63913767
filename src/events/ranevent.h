/** @file ranevent.h Random events and corruption, with the announcement routines the other map-wide changes share. */
#pragma once

#include <QString>
#include <cstdint>

// Weights of the nine events, indexed 1..9; they sum to 100.
constexpr int NumRandomEvents = 9;
extern const int16_t RandomEventChances[NumRandomEvents + 1];
// The event (1..9) a roll 1..100 draws.
int EventForRoll(int roll);

// Draws and runs one event for the active empire.
void RandomEvent(short emp);
void Plenty();
void Famine();
void Epidemic();
void TechAdv(short emp);
void ImprovedFarming(short emp);
void TechFailure(short emp);
void Heresy(short emp);
void Uprising(short emp);
void CivilWar(short emp);
// The epidemic's effect on one area; false when the game is ending.
bool EpUpd(short area, bool blackDeath);

// The loss of gold L for a treasury G and a roll 1..100 (0 below 6 gold).
int CorruptionLoss(int gold, int roll);
void Corruption(short emp);

// ---- announcements on the map's message panel ----

// Panel offsets of the three text lines.
constexpr int16_t EvLine1 = 44, EvLine2 = 68, EvLine3 = 92;
// The map in its political mode, redisplayed when it asks for it.
void SetMap();
// The event's title in the panel's title band over a yellow rule.
void DispEventTitle(const char* title, uint32_t colour);
void ClearEvMsg();
// Blacks out the panel from line offset down to the next line (0: the foot).
void ClearEvLine(int16_t offset, int16_t next);
void DispAreaNameEffected(short area);
// What the area's owner's journal notes for each area DispAreaNameEffected
// names, until the next event title ("<title> in <area>" after a title):
// "%1" is the area's name; an empty text notes nothing (the caller notes it).
void SetEventJournalText(const QString& text);
// Flashes the area three times (in its owner's colour unless RED), then the
// map is drawn again in its mode.
void FlashArea(short area, uint32_t colour);
// "No Areas" / "Affected" for none; else the map is redisplayed. False when
// the game is ending.
bool NoEffMsg(short count);
// The point size of the announcements' title: the window is always
// 640 x 480, so one size serves.
constexpr int EventTitlePoints = 10;
