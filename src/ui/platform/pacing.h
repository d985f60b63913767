/** @file pacing.h The one switch that paces every timed wait of the game. */
#pragma once

// Paced: the waits take their specified time, as when the program runs.
// Instant: every wait ends at once, so tests play turns in milliseconds.
enum class Pacing { Paced, Instant };

void SetPacing(Pacing pacing);
Pacing CurrentPacing();
inline bool PacingIsInstant() { return CurrentPacing() == Pacing::Instant; }

// Milliseconds a wait of ms takes under the current pacing (0 when instant).
int PacedMs(int ms);
