/** @file textfit.h The suite's windows in another language, watched for texts too large for their boxes. */
#pragma once

#include <QString>

class QMenuBar;
class QWidget;

// Shows every window in `code` from now on and watches every text drawn: one
// that needs more room than its box, where its English fitted, fails the
// running test. In the pseudo-language it is listed instead, in
// screenshots/pseudo/text-fit.txt, for whoever adds a language (added to:
// the suite empties it before smoke_pseudo).
void UseTestLanguage(const QString& code);

// Every label and button of the window has the room its text needs, and the
// window fits the game's 640 × 480.
void ExpectControlsFit(const QWidget& window, const QString& where);
// Every menu of the bar stands inside it, none in the overflow.
void ExpectMenuBarFits(const QMenuBar& bar);
