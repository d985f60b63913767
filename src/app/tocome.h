/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- app (game window commands) ----

// ---- app (messages and delays) ----

// ---- app (turn and round sequencer) ----
#include <cstdint>

// ---- ui/areawn (area windows) ----
class QWidget;


