/** @file playersettings.h The player's own settings for the turn summary and the hand-over notice, kept apart from the
 * saved game. */
#pragma once

#include <QSettings>

#include "cpu/cpustyle.h"

// Where every setting of the player is kept (~/.config/talveron/player.conf),
// whatever the application's organisation.
QSettings PlayerSettingsStore();

// "Since your last turn" at the start of a person's turn; on by default.
bool SummaryWanted();
void SetSummaryWanted(bool on);
// "France to play" when the turn passes from one person to another; on by default.
bool HandoverWanted();
void SetHandoverWanted(bool on);
// Keeps the settings in memory only, starting from these values (tests, so
// the player's own settings are neither read nor written).
void KeepPlayerSettingsInMemory(bool summary, bool handover);
// The chance of success of each answer on a person's gold requester; off by default.
bool ChancesWanted();
void SetChancesWanted(bool on);
// The hints of a first game; on by default (off while the settings are kept
// in memory, unless a test turns them on).
bool HintsWanted();
void SetHintsWanted(bool on);
// The hints already shown, a bit for each (see app/hints.h).
int HintsSeen();
void SetHintsSeen(int seen);
// Back to the player's settings file after KeepPlayerSettingsInMemory (tests
// of the file itself).
void KeepPlayerSettingsInStore();

// The colours of the map and windows (ColourVision as a number); Standard,
// 0, by default.
int ColourVisionSetting();
void SetColourVisionSetting(int vision);
// Each area's status box marked with its owner's initial; off by default.
bool OwnerMarksWanted();
void SetOwnerMarksWanted(bool on);
// The map's keyboard cursor and the keys of the command menus and
// requesters; on by default (nothing shows until a key is pressed).
bool MapKeysWanted();
void SetMapKeysWanted(bool on);

// The level and personality last chosen in "Players" for the computer at
// seat emp (1..8): player/cpuStyle<emp> as "Hard/Zealot"; Standard +
// Balanced until one is chosen or when the value is not understood.
CpuStyle RememberedCpuStyle(int emp);
void RememberCpuStyle(int emp, CpuStyle style);

// The language the player chose ("en", "de", "fr"), empty for the system's.
QString LanguageWanted();
void SetLanguageWanted(const QString& code);
