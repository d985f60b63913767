/** @file playersettings.h The player's own settings for the turn summary and the hand-over notice, kept apart from the
 * saved game. */
#pragma once

#include <QSettings>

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

// The language the player chose ("en", "de", "fr"), empty for the system's.
QString LanguageWanted();
void SetLanguageWanted(const QString& code);
