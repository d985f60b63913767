/** @file tocome.cpp Placeholder bodies of the rules still to come (see tocome.h). */
#include "app/tocome.h"

#include <QEvent>

// ---- ops/opcmd and ui/cmdmenu (command framework, command menus) ----
TAreaEdCmd::TAreaEdCmd() : TOpCmd(2) { OpCmd = this; }
TEmpEdCmd::TEmpEdCmd() : TOpCmd(3) { OpCmd = this; }
TRelEdCmd::TRelEdCmd() : TOpCmd(4) { OpCmd = this; }
TLangEdCmd::TLangEdCmd() : TOpCmd(5) { OpCmd = this; }
TPopEdCmd::TPopEdCmd() : TOpCmd(6) { OpCmd = this; }
TSFEdCmd::TSFEdCmd() : TOpCmd(7) { OpCmd = this; }
int RunSetYearDlg(QWidget*) { return 2; }

// ---- app (game window commands) ----

// ---- app (turn and round sequencer) ----

// ---- ui/areawn (area windows) ----
int RunSetMPDlg(QWidget*, short) { return 2; }

