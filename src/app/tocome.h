/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- ops/opcmd and ui/cmdmenu (command framework, command menus) ----
#include "ops/opcmd.h"
class QWidget;
// The editor's commands behind the menu's boxes 2..7 (editor/scened): the
// same kind of stand-ins, numbered 2..7.
class TAreaEdCmd : public TOpCmd {
public:
    TAreaEdCmd();
};
class TEmpEdCmd : public TOpCmd {
public:
    TEmpEdCmd();
};
class TRelEdCmd : public TOpCmd {
public:
    TRelEdCmd();
};
class TLangEdCmd : public TOpCmd {
public:
    TLangEdCmd();
};
class TPopEdCmd : public TOpCmd {
public:
    TPopEdCmd();
};
class TSFEdCmd : public TOpCmd {
public:
    TSFEdCmd();
};
// The start-year dialog TSetYearDlg(parent) run modally (editor/scened).
// Until built the "Year" box opens nothing and answers Cancel (2).
int RunSetYearDlg(QWidget* parent);

// ---- app (game window commands) ----
#include "ops/opcmd.h"
class QWidget;
// The Area Ranges (10) and Route Costs (11) commands (state/route). Stand-ins:
// each only becomes the current command with its number, may always be
// replaced and draws nothing.
class TRangeCmd : public TOpCmd {
public:
    TRangeCmd();
};
class TRouteCostCmd : public TOpCmd {
public:
    TRouteCostCmd();
};

// ---- app (messages and delays) ----

// ---- ui/mapwn (map window) ----
#include <QWidget>
#include <cstdint>
// The legend windows (ui/legend), one at a time in LegendWn. Stand-ins:
// see-through windows over the message panel that draw no picture; the
// constructor takes its place in LegendWn, the destructor gives it up.
class TLegendWn : public QWidget {
public:
    TLegendWn(QWidget* parent, const char* bitmapName);
    ~TLegendWn() override;
    int16_t LegendKind = 0;  ///< display mode described
    int16_t LegendEmp = 0;   ///< empire of a political legend, else 0

protected:
    // Looks the same enabled or not: the input switch around a delay repaints nothing.
    void changeEvent(QEvent* event) override;
};
extern TLegendWn* LegendWn;
class TPolLegend : public TLegendWn {
public:
    TPolLegend(QWidget* parent, int16_t emp);  // LegendEmp = emp, 1 when emp < 1
};
class TRelLegend : public TLegendWn {
public:
    explicit TRelLegend(QWidget* parent);
};
class TLangLegend : public TLegendWn {
public:
    explicit TLangLegend(QWidget* parent);
};
class TPopValLegend : public TLegendWn {
public:
    explicit TPopValLegend(QWidget* parent);
};

// ---- app (turn and round sequencer) ----
#include <cstdint>
// The rules the phases call, each built by its own module. Until then every
// stub below does nothing: no king dies, no event, corruption,
// increase or conversion happens and a computer empire ends its turn at
// once.
// Death of kings (events/death): a king's life span in years (0 until built),
// the death of the king with or without an heir; flag = Longevity was not 0.
int16_t CalcLongevity();
void KingDies(int emp, int flag);
void Heirless(int emp, int flag);
// Random events (events/ranevent).
void Corruption(int emp);
void RandomEvent(int emp);
// Automatic increases, the spread of heresy, conversions (events/autos).
void DoAutoIncreases();
void SpreadOfHeresy();
void AutoConversion();
// The computer player (cpu/cpact, cpu/cpendev). CPAction false = nothing left
// to do, so the turn ends; CPEndev true = an endeavour was started.
void InitCPTurn();
bool CPAction();
bool CPEndev();

// ---- ops/goldops (card trade) ----
// CPAcceptSwapHC(cp, receive, give, proposer) (cpu/cpact): whether computer
// empire cp takes card `receive` for its card `give` from `proposer`. Until
// built it refuses every trade.
bool CPAcceptSwapHC(short cp, short receive, short give, short proposer);

// ---- ui/titlebar and events/hcards (title bar, holding cards) ----
#include "ops/opcmd.h"
#include "state/areadef.h"
// The card commands a click on the title bar starts (events/spopcmds: cards
// 1, 2, 4, 5, 9). Stand-ins:
// each only becomes the current command, with its number, and does nothing
// with the clicks it is handed.
class TROCCard : public TOpCmd {
public:
    TROCCard();
};
class TDynInh : public TOpCmd {
public:
    TDynInh();
};
class TDipCoup : public TOpCmd {
public:
    TDipCoup();
};
class TSubversion : public TOpCmd {
public:
    TSubversion();
};
class TRelConv : public TOpCmd {
public:
    TRelConv();
};
// The Revolution Card (events/death): nothing happens yet.
void Assassination(short target);
// The computer's discard (cpu/cpact): until then it keeps its hand and lets
// the new card go.
short PickCPDiscard(short emp, short newCard);

// ---- ui/areawn (area windows) ----
class QWidget;
// IsConversionAuto(emp, area) (events/autos): whether an area converts after
// 5 rounds rather than 10. Until built it says no, so the conversion dialog
// counts 10 turns for every religious conversion.
bool IsConversionAuto(short emp, short area);
// The scenario editor's minor-power dialog TSetMPDlg(parent, area)
// (editor/scened), run modally. Until built a click on an area window's
// name in the editor opens nothing.
int RunSetMPDlg(QWidget* parent, short area);

// ---- events/rebel (rebellion, court loss, reversion) ----
// cpSelectCourt(emp, area) (cpu/cpact): the computer's new court, written into
// area. Until built it leaves area as it is (0), so a computer empire that
// loses its court goes into exile.
void cpSelectCourt(short emp, short& area);

