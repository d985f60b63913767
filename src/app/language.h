/** @file language.h The language the game speaks: `--lang`, else the player's setting, else the system's. */
#pragma once

#include <QString>

// The language asked for with `--lang de|fr|en` among the arguments: empty
// when none is; "?" followed by the bad value when the value is not one of them.
QString LanguageArgument(int argc, char** argv);
// Keeps the names of the scenario's areas and empires as they are (SetNameTest).
void KeepNamesAsTheyAre();
// Uses `--lang` when given, else the player's setting, else the system's
// language. False (with a message on standard error) for a bad `--lang`.
bool ChooseLanguage(int argc, char** argv);
