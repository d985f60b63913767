/** @file translate.h The game's texts in the player's language: English in the code, looked up when shown. */
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// Every text of the game is English in the code, in the one context "Tx".
// lupdate finds both spellings (i18n/update.sh).
struct Tx {
    // Marks a text for the translators and gives it back unchanged; the
    // platform's drawing, dialogs, message boxes and menus translate it when
    // they show it.
    static constexpr const char* N(const char* english) { return english; }
    // The text in the player's language, for a caller that formats it
    // itself (whole formats, "%1 has %2 gold", never pieces).
    static QString tr(const char* english);
};

// The text in the player's language; English, and any text without a
// translation (names, numbers), come back as they are.
QString Translated(const QString& english);
// Names of the scenario (areas, empires) stay as they are even where one is
// spelled like a text of the game ("Empire"); the test says which are names.
void SetNameTest(std::function<bool(const QString&)> isName);
// Whether a language other than English is in use.
bool Translating();

// The languages the program carries, "en" first.
QStringList AvailableLanguages();
// The language's own name ("Deutsch") for the settings.
QString LanguageName(const QString& code);
// The system's language when the program carries it, else "en".
QString SystemLanguage();
// Shows every text in `code` from now on: "en", "de", "fr", or "pseudo"
// (every text 40 % longer, with accents, to find boxes that are too small).
// False, and English, for a language the program does not carry.
bool UseLanguage(const QString& code);
QString CurrentLanguage();
// The pseudo-language's form of an English text.
QString PseudoText(const QString& english);

// Called when drawn text needs more room than its box while its English
// fitted (tests). `needed` and `box` are in pixels.
using TextFitHook = std::function<void(const QString& english, const QString& shown, QSize needed, QSize box)>;
void SetTextFitHook(TextFitHook hook);
void ReportTextFit(const QString& english, const QString& shown, QSize needed, QSize box);
bool HasTextFitHook();
