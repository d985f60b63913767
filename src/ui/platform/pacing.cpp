/** @file pacing.cpp The pacing switch. */
#include "ui/platform/pacing.h"

namespace {
// Holds one process-wide setting that leaves wait times unchanged or turns them into zero.
Pacing current = Pacing::Paced;
}

void SetPacing(Pacing pacing) { current = pacing; }
Pacing CurrentPacing() { return current; }
int PacedMs(int ms) { return current == Pacing::Instant ? 0 : ms; }
