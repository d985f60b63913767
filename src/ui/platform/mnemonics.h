/** @file mnemonics.h Underlined letters for buttons and menu items that have none, so the keyboard reaches them. */
#pragma once

#include <QChar>
#include <QSet>
#include <QString>

class QWidget;

// The letter a text marks with '&' (lower case), or a null character; "&&"
// is an ampersand, not a mark.
QChar MnemonicOf(const QString& text);

// The text with a mark before its first letter not in `used` that begins a
// word, else before its first free letter or digit, and that letter added to
// `used`; unchanged when it has a mark or no free letter.
QString WithMnemonic(const QString& text, QSet<QChar>& used);

// A control's text as it is shown: without the marks, "&&" as "&".
QString WithoutMnemonic(const QString& text);

// Gives each focusable button of the dialog without a mnemonic one of its
// own, push buttons first. Standard buttons show it underlined; buttons that paint their own
// face answer Alt with the letter all the same. Buttons that share a text
// among them get none.
void GiveMnemonics(QWidget& dialog);
