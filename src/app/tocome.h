/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- ops/opcmd (command framework) ----
class TOpCmd;
// The rest of a command's life: a second command reported and replaced
// ("TOpCmd:%d,%d"), the menu box or card highlighted and unhighlighted, the
// target window closed, the requester dropped, the legend restored; and the
// base HandleSpecOp playing the card through the title bar. Until then a
// command only takes and gives up its place.
void OpCmdConstructed(TOpCmd* cmd);
void OpCmdDestroyed(TOpCmd* cmd);
void OpCmdSpecOp(short slot);

// ---- app (start-up and game window) ----
// The area windows' shared pictures and fonts, prepared with the game window.
void AllocAreaWn();
void DeallocAreaWn();
// The menu bar "TALVERON" with its items; until then the bar is empty.
void InstallGameMenu();

// ---- app (messages and delays) ----
class QWidget;
// The main command menu (MainMenu) as a window, null while it does not
// exist. Until the command menus exist there is none to enable or paint.
QWidget* MainMenuWindow();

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
// TMapWn's message panel, year and round boxes, phase header and name
// window (ClearAWn .. CloseNameWn, declared in ui/mapwn.h): their bodies in
// tocome.cpp draw nothing until the panel texts are built.

// ---- app (turn and round sequencer) ----
#include <cstdint>
// The rules the phases call, each built by its own module. Until then every
// stub below does nothing: no king dies, no event, card, corruption,
// maintenance, minor power, increase or conversion happens, victory points
// stay as they are and a computer empire ends its turn at once.
// Death of kings (events/death): a king's life span in years (0 until built),
// the death of the king with or without an heir; flag = Longevity was not 0.
int16_t CalcLongevity();
void KingDies(int emp, int flag);
void Heirless(int emp, int flag);
// Random events (events/ranevent).
void Corruption(int emp);
void RandomEvent(int emp);
// Holding cards are built (events/hcards). Not a rule to come: the sequencer
// reaches HoldingCard through this include until it includes events/hcards.h
// itself.
#include "events/hcards.h"
// Army maintenance (ops/armymtnc): true when a maintenance command opened and
// will open the command menu itself; false = nothing to maintain.
bool ArmyMaintenance();
// Minor powers (minor/minpower, minor/minpowop).
void MPAppearance();
void MPOperations();
// Automatic increases, the spread of heresy, conversions (events/autos).
void DoAutoIncreases();
void SpreadOfHeresy();
void AutoConversion();
// Victory points (ui/status): CalcVP stores the round's VPs in
// VPHistory[Round], UpdateVPs adds them to TotalVP. VPHistory has slots for
// rounds 0..99 only: round 100's VPs must be kept outside the record.
void CalcVP();
void UpdateVPs();
void LastVPDisp();
// The empire status window VPWin (ui/status): whether it is open,
// TVPWin::UpdateVPDisp on it, and closing and deleting it.
bool VPWinOpen();
void UpdateVPDisp();
void CloseVPWin();
// The computer player (cpu/cpact, cpu/cpendev). CPAction false = nothing left
// to do, so the turn ends; CPEndev true = an endeavour was started.
void InitCPTurn();
bool CPAction();
bool CPEndev();
// The parley dialog TVoteDlg(emp, area, kind) run modally (events/vote); kind
// 4 is the readmission of an excommunicated empire; non-zero = readmitted.
int RunVoteDlg(int emp, int area, int kind);
// The command menu (ui/cmdmenu): TMainMenu::CreateMainMenu(taxed) and
// TMainMenu::DestroyMainMenu() for the active empire or the editor.
void CreateMainMenu(int taxed);
void DestroyMainMenu();
// The editor's menu bar "SCENEDMENU" in place of the game's (app/gamewin
// commands); until then the editor keeps the game's bar.
void InstallEditorMenu();

// ---- ui/titlebar and events/hcards (title bar, holding cards) ----
#include "ops/opcmd.h"
#include "state/areadef.h"
// The card commands a click on the title bar starts (events/spopcmds: cards
// 1, 2, 4, 5, 9) and the claim by parley (events/vote: card 7). Stand-ins:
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
class TVoteCmd : public TOpCmd {
public:
    TVoteCmd();
};
// The Voluntary Stature Check card is built (events/stature). Not a rule to
// come: the title bar reaches VolStatCheck through this include until it
// includes events/stature.h itself.
#include "events/stature.h"
// The Revolution Card (events/death): nothing happens yet.
void Assassination(short target);
// The computer's discard (cpu/cpact): until then it keeps its hand and lets
// the new card go.
short PickCPDiscard(short emp, short newCard);

// ---- events/rebel (rebellion, court loss, reversion) ----
// cpSelectCourt(emp, area) (cpu/cpact): the computer's new court, written into
// area. Until built it leaves area as it is (0), so a computer empire that
// loses its court goes into exile.
void cpSelectCourt(short emp, short& area);
// ChkRelocation(emp, area) (ops/combat): after an area reverts, the offer to
// bring an exiled court back to it. Until built no court returns.
void ChkRelocation(short emp, short area);
