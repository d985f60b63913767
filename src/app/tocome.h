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

// ---- app (messages and delays) ----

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


