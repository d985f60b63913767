/** @file toolargs.h What the headless tools share: whole-number arguments and quiet offscreen notes. */
#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// A whole number from low to high, the whole text.
bool ParseNumber(const char* text, long low, long high, long& out);

// A message handler that drops Qt's notes about what the offscreen platform
// cannot do (they say nothing of the game) and prints the rest.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message);
