/** @file toolargs.cpp What the headless tools share: whole-number arguments and quiet offscreen notes. */
#include "toolargs.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

bool ParseNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && out >= low && out <= high;
}

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}
