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
void TVPChart::DispVPChart() {}
TRangeCmd::TRangeCmd() : TOpCmd(CmdRange) { OpCmd = this; }
TRouteCostCmd::TRouteCostCmd() : TOpCmd(CmdRouteCost) { OpCmd = this; }
int RunExOpsDlg(QWidget*) { return 2; }
int RunTransferDlg(QWidget*) { return 2; }
int RunTradeDlg(QWidget*) { return 2; }

// ---- ui/mapwn (map window) ----
#include "ui/mapwn.h"

TLegendWn* LegendWn = nullptr;

TLegendWn::TLegendWn(QWidget* parent, const char*) : QWidget(parent) {
    setGeometry(2, 102, 140, 130);
    LegendWn = this;
}
TLegendWn::~TLegendWn() {
    if (LegendWn == this) LegendWn = nullptr;
}
void TLegendWn::changeEvent(QEvent* event) {
    if (event->type() != QEvent::EnabledChange) QWidget::changeEvent(event);
}
TPolLegend::TPolLegend(QWidget* parent, int16_t emp) : TLegendWn(parent, "POLLEG") {
    LegendKind = 1;
    LegendEmp = emp < 1 ? 1 : emp;
}
TRelLegend::TRelLegend(QWidget* parent) : TLegendWn(parent, "RELLEG") { LegendKind = 2; }
TLangLegend::TLangLegend(QWidget* parent) : TLegendWn(parent, "LANGLEG") { LegendKind = 3; }
TPopValLegend::TPopValLegend(QWidget* parent) : TLegendWn(parent, "POPLEG") { LegendKind = 4; }

// ---- app (turn and round sequencer) ----
void InitCPTurn() {}
bool CPAction() { return false; }
bool CPEndev() { return false; }

// ---- ui/titlebar and events/hcards (title bar, holding cards) ----
short PickCPDiscard(short, short newCard) { return newCard; }

// ---- ui/areawn (area windows) ----
int RunSetMPDlg(QWidget*, short) { return 2; }

// ---- events/rebel (rebellion, court loss, reversion) ----
void cpSelectCourt(short, short&) {}

