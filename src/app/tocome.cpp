/** @file tocome.cpp Placeholder bodies of the rules still to come (see tocome.h). */
#include "app/tocome.h"

#include <QEvent>

// ---- app (game window commands) ----

// ---- app (turn and round sequencer) ----

// ---- ui/areawn (area windows) ----

