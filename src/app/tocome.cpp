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
int16_t CalcLongevity() { return 0; }
void KingDies(int, int) {}
void Heirless(int, int) {}
void Corruption(int) {}
void RandomEvent(int) {}
void DoAutoIncreases() {}
void SpreadOfHeresy() {}
void AutoConversion() {}

// ---- ui/titlebar and events/hcards (title bar, holding cards) ----
TROCCard::TROCCard() : TOpCmd(CmdFirstCard + 0) { OpCmd = this; }
TDynInh::TDynInh() : TOpCmd(CmdFirstCard + 1) { OpCmd = this; }
TDipCoup::TDipCoup() : TOpCmd(CmdFirstCard + 3) { OpCmd = this; }
TSubversion::TSubversion() : TOpCmd(CmdFirstCard + 4) { OpCmd = this; }
TRelConv::TRelConv() : TOpCmd(CmdFirstCard + 8) { OpCmd = this; }
void Assassination(short) {}

// ---- ui/areawn (area windows) ----
bool IsConversionAuto(short, short) { return false; }
int RunSetMPDlg(QWidget*, short) { return 2; }

