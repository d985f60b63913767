/** @file timers.h Window and dialog timers under the pacing switch. */
#pragma once

#include <QBasicTimer>

#include "ui/platform/pacing.h"

// Starts a timer of ms milliseconds for `object` under the pacing switch.
// Precise, so a paced tick never comes early (coarse timers may fire 5 %
// sooner).
inline void StartPacedTimer(QBasicTimer& timer, int ms, QObject* object) {
    timer.start(PacedMs(ms), Qt::PreciseTimer, object);
}
