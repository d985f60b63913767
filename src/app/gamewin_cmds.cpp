/** @file gamewin_cmds.cpp The menu-bar commands of the game window, their enablers and the predicates they share. */
#include "app/gamewin.h"
#include "app/sinceturn.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "events/vote.h"
#include "minor/minpower.h"
#include "ops/goldops.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/rangecmd.h"
#include "state/route.h"
#include "state/savegame.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"
#include "ui/status.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"
#include "ui/titlebar.h"
#include "ui/vpchart.h"

namespace {

// Turns menu item ids into actions of the game window. The Responses table joins an id to a
// command and an enabler: MenuEnabled asks the enabler, and MenuCommand asks it again just before
// running the command. The enablers combine a few shared predicates over global state:
// CmdsAreValid, GameEnding, GameEnded, ScenEdFlag, the active empire and the current OpCmd. A
// command that replaces the current one ends it first and stops if it refuses. Loading a scenario
// turns input, commands and menu off, replaces the records, and turns them on again only after the
// reads have succeeded.
constexpr int StrNotTaxed = 16;        // "You have not taxed\nEnd anyway?"
constexpr int StrOperationsLeft = 17;  // "Remaining Operations\nEnd anyway?"
constexpr int SaveMsgX = 200, SaveMsgY = 200;
constexpr int SaveMsgTicks = 20;

// The text passes through a 128-byte buffer and is read as Latin-1 up to its terminating zero.
QString StringResource(int id) {
    char text[128];
    GetStrRes(id, text, sizeof text);
    return QString::fromLatin1(text);
}

// No current command counts as one that can end, so callers need no null test of their own.
bool CurrentCmdCannotEnd() { return OpCmd && !OpCmd->CanEnd(); }

// Ends the current command unless it refuses; false = it refused.
bool EndCurrentCmd() {
    if (!OpCmd) return true;
    if (!OpCmd->CanEnd()) return false;
    DeleteOpCmd(OpCmd);
    return true;
}

// False when there is no active empire, so the record is never read through a null pointer.
bool PersonPlaysActiveEmp() {
    const EmpireRecord* emp = ActiveEmpire();
    return emp && emp->IsComputer == 0;
}

// Without a main window to shut down, raising GameEnding is enough to make every enabler here
// return false.
void EndProgram() {
    if (MainWin)
        MainWin->ShutDownApp();
    else
        GameEnding = 1;
}

// Both members are called on the window itself; the enabler is const, so asking whether an item is
// allowed cannot change the window's own fields.
struct MenuResponse {
    int id;
    void (TGameWin::*command)();
    bool (TGameWin::*enabler)() const;
};

const MenuResponse Responses[] = {
    {IdEndTurn, &TGameWin::CmEndPlrTurn, &TGameWin::CeEndPlrTurn},
    {IdSkipToMyTurn, &TGameWin::CmSkipToMyTurn, &TGameWin::CeSkipToMyTurn},
    {IdSpeedNormal, &TGameWin::CmSpeedNormal, &TGameWin::CeNotEnding},
    {IdSpeedFast, &TGameWin::CmSpeedFast, &TGameWin::CeNotEnding},
    {IdSpeedInstant, &TGameWin::CmSpeedInstant, &TGameWin::CeNotEnding},
    {IdPlayers, &TGameWin::CmSetPlayers, &TGameWin::CeSetPlayers},
    {IdOptions, &TGameWin::CmSetGameOpts, &TGameWin::CeSetPlayers},
    {IdSaveFN, &TGameWin::CmSetSaveFN, &TGameWin::CeSetSaveFN},
    {IdAbout, &TGameWin::CmAboutMsg, &TGameWin::CeNotEnding},
    {IdQuit, &TGameWin::CmEndGame, &TGameWin::CeNotEnding},
    {IdLoadScen, &TGameWin::CmLoadScen, &TGameWin::CeLoadScen},
    {IdSaveScen, &TGameWin::CmSaveScen, &TGameWin::CeSaveScen},
    {CmPolitical, &TGameWin::CmPoliticalMap, &TGameWin::CeMapDisplay},
    {CmReligion, &TGameWin::CmReligionMap, &TGameWin::CeMapDisplay},
    {CmLanguage, &TGameWin::CmLanguageMap, &TGameWin::CeMapDisplay},
    {CmPopulation, &TGameWin::CmPopulationMap, &TGameWin::CeMapDisplay},
    {CmSocialState, &TGameWin::CmSocStateMap, &TGameWin::CeMapDisplay},
    {CmForcesArmies, &TGameWin::CmForcesMap, &TGameWin::CeMapDisplay},
    {CmTiesClaims, &TGameWin::CmTiesClaimsMap, &TGameWin::CeMapDisplay},
    {CmSeaFaring, &TGameWin::CmSeaFaringMap, &TGameWin::CeMapDisplay},
    {IdEmpireStatus, &TGameWin::CmVPStatusDisp, &TGameWin::CeNotEnding},
    {IdEnemyMatrix, &TGameWin::CmEnemyStatus, &TGameWin::CeNotEnding},
    {IdMinorPowers, &TGameWin::CmMPStatusDisp, &TGameWin::CeMPStatusDisp},
    {IdVPChart, &TGameWin::CmVPChart, &TGameWin::CeVPChart},
    {IdAreaRanges, &TGameWin::CmRangeMap, &TGameWin::CeRangeMap},
    {IdRouteCosts, &TGameWin::CmRouteCostMap, &TGameWin::CeRouteCostMap},
    {IdDataAudit, &TGameWin::CmDataAudit, &TGameWin::CeNotEnding},
    {IdExtraOps, &TGameWin::CmExtraOps, &TGameWin::CeExtraOps},
    {IdTransferGold, &TGameWin::CmTransferGold, &TGameWin::CeTransferGold},
    {IdTradeCards, &TGameWin::CmTradeSpecOps, &TGameWin::CeTradeSpecOps},
    {IdClaimParley, &TGameWin::CmClaimParley, &TGameWin::CeClaimParley},
    {IdSinceLastTurn, &TGameWin::CmSinceLastTurn, &TGameWin::CeSinceLastTurn},
};

// The pointer leads into the static table and is null for an unknown id, so callers test it before
// using the row.
const MenuResponse* FindResponse(int id) {
    for (const MenuResponse& r : Responses)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

// The edits must not be believed saved when they were not.
int16_t SaveScenario(QWidget* parent) {
    const int16_t result = SaveGame();
    if (result == SaveOk) EditChangeFlag = 0;
    if (result != SaveOk && result != SaveCancelled && !GameEnding) {
        const AskedScope asked(AskedHost);
        MessageBox(parent, Tx::tr("The scenario was not saved.\n%1").arg(SaveResultText(result)), Tx::N("File Error"),
                   MB_OK | MB_ICONSTOP);
    }
    return result;
}

// ---- dispatch ----

void TGameWin::MenuCommand(int id) {
    const MenuResponse* r = FindResponse(id);
    if (r && (this->*r->enabler)()) (this->*r->command)();
}

bool TGameWin::MenuEnabled(int id) const {
    const MenuResponse* r = FindResponse(id);
    return r && (this->*r->enabler)();
}

// ---- shared predicates ----

bool TGameWin::AreCmdsValid() {
    // A command that cannot end blocks these items only in the editor. In a game it does not count
    // here, and enablers that must replace it add OkToEndOpCmd.
    if (ScenEdFlag && CurrentCmdCannotEnd()) return false;
    return CmdsAreValid && !GameEnding;
}

bool TGameWin::AreMapDispCmdsValid() {
    if (ScenEdFlag && CurrentCmdCannotEnd()) return false;
    // With CmdsAreValid 0 and GameEnded 1, this gives true where AreCmdsValid gives false.
    return !GameEnding && (CmdsAreValid || GameEnded);
}

bool TGameWin::AreCPCmdsValid() {
    // Only while the turn is played: the pause at its end still lets menus work.
    const bool inTurn = GameWin && GameWin->Phase() == SeqPhase::InTurn;
    // The editor skips the tests for a person and for the phase, but still needs a nonzero
    // ActiveEmp. With empire 3 active, played by the computer, and commands valid, the result is
    // false in a game and true in the editor.
    return !GameEnding && ActiveEmp != 0 && CmdsAreValid && (ScenEdFlag || (PersonPlaysActiveEmp() && inTurn));
}

bool TGameWin::OkToEndOpCmd() { return !CurrentCmdCannotEnd() && !GameEnded; }

bool TGameWin::OkToEndOpCmd(short id) {
    if (!OpCmd) return !GameEnded;
    // While CmdRange is current, the range item is refused here but the route cost item goes on to
    // the CanEnd test, so one display can replace the other.
    if (OpCmd->CmdId == id) return false;
    return OpCmd->CanEnd() && !GameEnded;
}

// ---- enablers ----

// Only while a turn is being played: once the end of the turn runs, a second
// End Turn would only ask its question again.
bool TGameWin::CeEndPlrTurn() const { return AreCPCmdsValid() && OkToEndOpCmd() && phase_ == SeqPhase::InTurn; }
bool TGameWin::CeSetPlayers() const { return AreCmdsValid() && OkToEndOpCmd(); }
bool TGameWin::CeSetSaveFN() const { return AreCmdsValid() && !GameEnded && OkToEndOpCmd(); }
bool TGameWin::CeNotEnding() const { return !GameEnding; }
// Loading needs ActiveEmp to be 0 while AreCPCmdsValid needs it nonzero, so this item and End Turn
// are never enabled together.
bool TGameWin::CeLoadScen() const { return !GameEnding && ActiveEmp == 0 && CmdsAreValid && OkToEndOpCmd(); }
bool TGameWin::CeSaveScen() const { return AreCmdsValid(); }
bool TGameWin::CeMapDisplay() const { return AreMapDispCmdsValid(); }
// Neither CmdsAreValid nor the phase is asked, so the summary can also be opened between turns or
// after the game is over.
bool TGameWin::CeMPStatusDisp() const { return !GameEnding && NumMinors > 0; }
// Round 0 has no chart. ShowLoadedScenario sets Round to 1, so the item is enabled in the editor
// after a load.
bool TGameWin::CeVPChart() const { return !GameEnding && Round > 0; }
bool TGameWin::CeRangeMap() const {
    // The editor does without AreCPCmdsValid because that would demand an active empire; the
    // ranges can be shown there with none.
    if (ScenEdFlag) return !GameEnding && CmdsAreValid && OkToEndOpCmd(CmdRange);
    return AreCPCmdsValid() && OkToEndOpCmd(CmdRange);
}
bool TGameWin::CeRouteCostMap() const { return AreCPCmdsValid() && OkToEndOpCmd(CmdRouteCost); }
// Each of the Special actions once per turn.
bool TGameWin::CeExtraOps() const {
    const EmpireRecord* emp = ActiveEmpire();
    // The mark is read from the active empire's own record, and the pointer is tested before it.
    return AreCPCmdsValid() && OkToEndOpCmd() && emp && !emp->ExtraOpsBought;
}
bool TGameWin::CeTransferGold() const {
    const EmpireRecord* emp = ActiveEmpire();
    return AreCPCmdsValid() && OkToEndOpCmd() && emp && !emp->GoldTransferred;
}
bool TGameWin::CeTradeSpecOps() const {
    const EmpireRecord* emp = ActiveEmpire();
    return AreCPCmdsValid() && GameOptions[OptCardTrading] && OkToEndOpCmd() && emp && !emp->CardsTraded;
}
bool TGameWin::CeClaimParley() const { return AreCPCmdsValid() && OkToEndOpCmd(CmdVote); }

// Between a person's turns only: in one the person plays and is asked anyway.
bool TGameWin::CeSkipToMyTurn() const {
    return !GameEnding && !GameEnded && !ScenEdFlag && InComputerMoment() && !Skipping();
}

// ---- Game and Editor menus ----

void TGameWin::CmSkipToMyTurn() { StartSkip(); }

void TGameWin::CmSpeedNormal() { ChooseSpeed(ComputerSpeed::Normal); }
void TGameWin::CmSpeedFast() { ChooseSpeed(ComputerSpeed::Fast); }
void TGameWin::CmSpeedInstant() { ChooseSpeed(ComputerSpeed::Instant); }

void TGameWin::ChooseSpeed(ComputerSpeed speed) {
    ChooseComputerSpeed(speed);
    MarkComputerSpeed();
}

void TGameWin::CmEndPlrTurn() {
    if (!ValidEmp() || phase_ != SeqPhase::InTurn) return;
    if (!EndCurrentCmd()) return;
    if (!AskToEndTurn()) return;
    // Presses that came in as the question closed may have begun a command.
    if (!EndCurrentCmd()) return;
    Post(MsgEndOfTurn, SeqPhase::TurnEndDue);
}

// Not taxed is asked first, even with no operations left.
bool TGameWin::AskToEndTurn() {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return false;
    int question = 0;
    if (!emp->Taxed)
        question = StrNotTaxed;
    else if (emp->Operations > 0)
        question = StrOperationsLeft;
    if (question == 0) return true;
    const uint32_t serial = turnSerial_;
    const AskedScope asked(ActiveEmp);
    const int answer = MessageBox(this, StringResource(question), Tx::N("End Turn"), MB_YESNO | MB_ICONQUESTION);
    // The game goes on behind the box: only the turn that asked may end.
    return answer != IDNO && ValidEmp() && SameTurn(serial);
}

void TGameWin::CmSetPlayers() {
    TPlrOptDlg players(this);
    const AskedScope asked(AskedHost);  // who plays what is decided at the host
    players.Execute();
}

void TGameWin::CmSetGameOpts() {
    TGameOptDlg options(this);
    const AskedScope asked(AskedHost);
    options.Execute();
}

void TGameWin::CmSetSaveFN() {
    if (!GetSaveFileName()) return;
    if (ScenEdFlag) {
        SaveScenario(this);
        return;
    }
    TTempMsgDlg message(Tx::N("Game will be saved at\nend of each round."), SaveMsgX, SaveMsgY, SaveMsgTicks, this);
    message.Execute();
}

void TGameWin::CmAboutMsg() {
    const AskedScope asked(ActingPerson());
    MessageBox(this, Tx::N("Talveron\nVersion 2.1"), Tx::N("About"), MB_OK);
}

// Closing asks first (CanClose).
void TGameWin::CmEndGame() {
    if (MainWin) MainWin->close();
}

void TGameWin::CmLoadScen() {
    if (!EndCurrentCmd()) return;
    if (!SaveChangesBeforeLoading()) return;
    std::string path;
    if (!GetScenarioFN(path) || GameEnding) return;

    ResetSavedFN();
    EnableInput(0);
    CmdsAreValid = 0;
    DestroyMainMenu();
    if (TitleBarWn) TitleBarWn->DispEmpHdr(0);
    if (!ReadScenarioForEditor(path)) return;
    if (MainWin) MainWin->setWindowTitle(Tx::tr("Scenario Editor : %1").arg(QString::fromStdString(path)));
    const int16_t masks = ReadAreaMasks(AreaMaskFileName);
    if (masks != MaskReadOk) {
        DispInitError(AreaMaskFileName, masks);
        EndProgram();
        return;
    }
    ShowLoadedScenario();
}

// False = stop: Cancel, or the save asked for did not succeed. The flag
// stays set until the new scenario has replaced the edits, so a file dialog
// cancelled after "No" does not lose them silently.
bool TGameWin::SaveChangesBeforeLoading() {
    if (!EditChangeFlag) return true;
    const AskedScope asked(AskedHost);
    const int answer = MessageBox(this, Tx::N("Scenario file has changed.\nDo you want to save first?"), Tx::N("Verification"),
                                  MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL || GameEnding) return false;
    if (answer == IDYES) return SaveScenario(this) == SaveOk;
    return true;
}

// Reads the scenario into fresh records, asking for another after each
// failure; false when the user gives up, which ends the program.
bool TGameWin::ReadScenarioForEditor(std::string& path) {
    for (;;) {
        // Freeing and allocating again on each pass keeps what a failed read left behind out of
        // the next attempt.
        FreeAreas();
        AllocGlobalData();
        NumAreas = MaxAreas;
        EditChangeFlag = 0;  // the old edits are gone now
        const int16_t result = ReadScenFile(path);
        if (result == ScenReadOk) return true;
        DispInitError(path, result);
        // If closing began while the error box was open, the shutdown is already under way and is
        // not started again.
        if (GameEnding) return false;
        // The old scenario was freed above, so a user who gives up has nothing to go back to.
        if (!GetScenarioFN(path) || GameEnding) {
            EndProgram();
            return false;
        }
    }
}

void TGameWin::ShowLoadedScenario() {
    // The ranges of the old scenario would be wrong for the new one.
    CalcRCTable();
    if (MapWn) {
        MapWn->SetupWindow();  // nothing drawn for the old scenario stays
        MapWn->ShowMap(ModePolitical, -1, true);
        MapWn->InvalidateNow();
        MapWn->DispYear();
        MapWn->DispRound();
    }
    Round = 1;
    CreateMainMenu(0);
    EnableInput(1);
    // Commands become valid last, once the records, ranges, map and menu are all in place for
    // them.
    CmdsAreValid = 1;
}

void TGameWin::CmSaveScen() { SaveScenario(this); }

// ---- Maps menu ----

void TGameWin::HandleDisplayMenu(int16_t mode, int16_t id) {
    // Choosing the map already shown does nothing, so in the editor its painting command is not
    // ended and started afresh.
    if (!MapWn || id == MapWn->CheckedMenuId || GameEnding) return;
    if (ScenEdFlag) {
        // In the editor any running command must end first, even for a plain display; in a game
        // only the two range displays are ended.
        if (!EndCurrentCmd()) return;
        switch (mode) {
            case ModeReligion:
                new TRelEdCmd();
                break;
            case ModeLanguage:
                new TLangEdCmd();
                break;
            case ModePopulation:
                new TPopEdCmd();
                break;
            case ModeSeaFaring:
                new TSFEdCmd();
                break;
            default:
                MapWn->ShowMap(mode, -1, true);
                break;
        }
        return;
    }
    // The range displays draw over the map; any other command stays.
    if (OpCmd && OpCmd->CanEnd() && (OpCmd->CmdId == CmdRange || OpCmd->CmdId == CmdRouteCost)) DeleteOpCmd(OpCmd);
    MapWn->ShowMap(mode, -1, true);
    // A tax command survives the change of map in a game, so ShowEmpSS is called for the active
    // empire when the political map comes up during it.
    if (mode == ModePolitical && OpCmd && OpCmd->CmdId == CmdTax) MapWn->ShowEmpSS(ActiveEmp);
}

// These handlers pair a display mode with its menu item id. The id has to match the one in
// Responses, since HandleDisplayMenu compares it with the checked item.
void TGameWin::CmPoliticalMap() { HandleDisplayMenu(ModePolitical, CmPolitical); }
void TGameWin::CmReligionMap() { HandleDisplayMenu(ModeReligion, CmReligion); }
void TGameWin::CmLanguageMap() { HandleDisplayMenu(ModeLanguage, CmLanguage); }
void TGameWin::CmPopulationMap() { HandleDisplayMenu(ModePopulation, CmPopulation); }
void TGameWin::CmSocStateMap() { HandleDisplayMenu(ModeSocialState, CmSocialState); }
void TGameWin::CmForcesMap() { HandleDisplayMenu(ModeForces, CmForcesArmies); }
void TGameWin::CmTiesClaimsMap() { HandleDisplayMenu(ModeTiesClaims, CmTiesClaims); }
void TGameWin::CmSeaFaringMap() { HandleDisplayMenu(ModeSeaFaring, CmSeaFaring); }

// ---- Status menu ----

// Between rounds the round's points are banked: counted again, the round's
// history would lose its conversions (ConvVP is spent) and no longer add up to
// TotalVP, which the next save's reader refuses.
void TGameWin::CmVPStatusDisp() {
    if (GameEnded)
        LastVPDisp();
    else if (roundBanked_)
        BankedVPDisp();
    else
        VPDisp();
}

void TGameWin::CmEnemyStatus() { EnemyRatingDisp(); }
void TGameWin::CmMPStatusDisp() { MPSummary(); }

// A person's whole turn, in play only.
bool TGameWin::CeSinceLastTurn() const { return !ScenEdFlag && AreCPCmdsValid() && phase_ == SeqPhase::InTurn; }
void TGameWin::CmSinceLastTurn() { ShowSinceLastTurn(ActiveEmp); }

void TGameWin::CmVPChart() {
    if (!GameEnded && !roundBanked_) CalcVP();
    TVPChart::DispVPChart();
}

void TGameWin::CmRangeMap() {
    // The new command is created only after the old one has agreed to end; a refusal leaves the
    // old one running.
    if (!EndCurrentCmd()) return;
    new TRangeCmd();
}

void TGameWin::CmRouteCostMap() {
    if (!EndCurrentCmd()) return;
    new TRouteCostCmd();
}

void TGameWin::CmDataAudit() { DataAudit(); }

// ---- Special menu ----

void TGameWin::CmExtraOps() {
    TExOpsDlg dialog(this);
    const AskedScope asked(ActiveEmp);
    dialog.Execute();
}

void TGameWin::CmTransferGold() {
    TTransferDlg dialog(this);
    const AskedScope asked(ActiveEmp);
    dialog.Execute();
}

void TGameWin::CmTradeSpecOps() {
    if (!EndCurrentCmd()) return;
    TTradeDlg dialog(this);
    const AskedScope asked(ActiveEmp);
    dialog.Execute();
}

void TGameWin::CmClaimParley() {
    // The enabler refuses the item while a vote command is current, so a command ended here
    // through the menu is of another kind.
    if (!EndCurrentCmd()) return;
    new TVoteCmd();
}
