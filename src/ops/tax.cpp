/** @file tax.cpp Taxation: taxing and exploiting areas, Tax All, Increased Revenue and the tax menu. */
#include "ops/tax.h"

#include <algorithm>
#include <cstdio>

#include "app/gamewin.h"
#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/rebel.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Runs an empire's taxation. A person clicks areas and answers the tax requester or uses the menu,
// while the computer goes from the constructor through Tax All to the end of the command. Both
// routes meet in TaxExploit, which works on CurArea, changes gold, social state and unrest, and
// marks the area in AreaDone. IncRev raises the yields, and HasTaxed decides whether the
// destructor records the empire as taxed. Menu and command reach each other through TaxMenu and
// TaxCmd.
TTaxMenu* TaxMenu = nullptr;

namespace {

constexpr int CpIncRevMinGain = 4;  // the computer plays Increased Revenue for at least this much taxed social state

// Limited to the table size, so loops up to this count stay inside the area records.
short AreaCount() { return static_cast<short>(std::clamp<int>(NumAreas, 0, MaxAreas)); }
bool ValidArea(int area) { return area >= 1 && area <= AreaCount(); }

void ShowInBase(const char* text, uint32_t colour) {
    if (BaseAWn) BaseAWn->DispMsg(text, colour, false);
}

void ShowGold() {
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
}

// A rebellion set off by taxing: the title bar follows a court that moved.
void RebelAgainstTax(short area) {
    const bool courtMoved = Rebellion(area, BaseAWn);
    if (!GameEnding && courtMoved && TitleBarWn) TitleBarWn->DispEmpHdr(ActiveEmp);
}

// Increased Revenue played for nothing goes back into the first free slot.
void GiveBackIncRev(EmpireRecord& emp) {
    // Only the earlier slots are searched; if none of them is empty, the card goes into the last
    // one.
    int slot = MaxHoldingCards - 1;
    for (int k = 0; k < MaxHoldingCards - 1; ++k)
        if (emp.HoldingCards[k] == HcNone) {
            slot = k;
            break;
        }
    emp.HoldingCards[slot] = HcIncRevenue;
}

}  // namespace

// The highest rebellion value at which Tax All still taxes an area. The computer takes fewer risks
// as it grows richer: 3 with 13 gold, 2 with 14 to 19, and 1 from 20 on.
short TaxAllThreshold(bool computer, int gold) {
    if (!computer) return 1;
    if (gold < 14) return 3;
    if (gold < 20) return 2;
    return 1;
}

// ---- the menu ----

TTaxMenu::TTaxMenu(QWidget* parent) : TCmdMenu(parent, 1, 4), TaxAllLabel(Tx::N("Tax All")) {
    if (TaxMenu) {
        FatalError("TTaxMenu");
        DeferDelete(TaxMenu);
    }
    TaxMenu = this;
    setEnabled(false);  // the command opens it to a person
}

TTaxMenu::~TTaxMenu() {
    // A replaced menu can be destroyed after its successor has registered, so it gives up only its
    // own entry.
    if (TaxMenu == this) TaxMenu = nullptr;
}

void TTaxMenu::DispTaxLevel(short amount) {
    TaxLevel = amount;
    InvalidateNow(BoxRect(RowAmount));
}

void TTaxMenu::DisableTaxAllCmd() {
    // The empty label is also the mark by which EvLButtonDown ignores clicks on this row.
    TaxAllLabel.clear();
    Hilight[RowTaxAll] = 0;
    InvalidateNow(BoxRect(RowTaxAll));
}

void TTaxMenu::HilightRow(short row, bool on) {
    // The title and amount rows are not commands and do not light up.
    if (row == RowTaxAll || row == RowEndTax) SetHilight(row, on);
}

void TTaxMenu::DrawBoxes(TDC& dc) {
    DrawBox(dc, RowTitle, Tx::N("Taxation"), RED);
    DrawBox(dc, RowTaxAll, TaxAllLabel, BLACK);
    DrawBox(dc, RowEndTax, Tx::N("End Tax"), BLACK);
    DrawBox(dc, RowAmount, Tx::tr("Amount %1").arg(TaxLevel), DARKBLUE);
}

void TTaxMenu::EvLButtonDown(QPoint point) {
    short index = 0;
    if (!ValidEmp() || !TaxCmd || !GetCmdBox(point, index)) return;
    // This menu may be gone once the command has run.
    switch (index / 2) {
        case RowTaxAll:
            if (TaxAllLabel.isEmpty()) return;
            HilightRow(RowTaxAll, true);
            TaxCmd->TaxAllCmd();
            break;
        case RowEndTax:
            HilightRow(RowEndTax, true);
            TaxCmd->EndTaxCmd();
            break;
        default:
            break;
    }
}

// ---- the command ----

TTaxCmd::TTaxCmd() : TOpCmd(CmdTax) {
    OpCmd = this;
    // Both pointers are set before anything that may end the command inside this constructor, and
    // the destructors clear them.
    TaxCmd = this;
    const bool computer = ComputerToMove();
    if (MapWn) {
        if (!computer) MapWn->ClearAWn();
        if (MapWn->BaseMode != ModePolitical) MapWn->ShowMap(ModePolitical, -1, false);
        MapWn->ShowEmpSS(ActiveEmp);
    }
    TMainMenu::DestroyMainMenu();
    if (MapWn) new TTaxMenu(MapWn);  // takes its place in TaxMenu
    if (!computer) OfferHint(Hint::Taxation);

    if (computer) {
        if (CalcTaxLevel() == 0) {
            // Set before DeleteOpCmd, because the destructor copies it into the empire's Taxed
            // mark.
            HasTaxed = 1;  // nothing to tax counts as taxed
            DeleteOpCmd(this);
            return;
        }
        if (MapWn) MapWn->DispRMsg(Tx::N("Taxing"), "");
    } else {
        // The slot is kept so that the highlight can be taken off when taxing is over.
        IncRevSlot = GetHCIndex(ActiveEmp, HcIncRevenue);
        if (IncRevSlot >= 0 && TitleBarWn) TitleBarWn->HilightSpecOp(ActiveEmp, IncRevSlot, true);
    }
    ReqShown = 0;
    CurArea = 0;
    IncRev = 0;
    AskForAreaMsg();
    // Comes before ShowTaxLevel, so that the amount shown already includes Increased Revenue if
    // the computer plays it.
    if (computer) ChkCPIncRev();
    ShowTaxLevel();

    if (!computer) {
        // From here a person's clicks drive the command; the rest of the constructor is the
        // computer's turn.
        if (TaxMenu) TaxMenu->setEnabled(true);
        return;
    }
    Delay(15);
    // The program may be closed during the wait, so no member is touched after that.
    if (GameEnding) return;
    if (TaxMenu) TaxMenu->HilightRow(TTaxMenu::RowTaxAll, true);
    TaxAllCmd();  // ends the command
}

TTaxCmd::~TTaxCmd() {
    if (TaxCmd == this) TaxCmd = nullptr;
    if (GameEnding) return;
    if (EmpireRecord* emp = ActiveEmpire(); emp && HasTaxed) emp->Taxed = 1;
    DeferDelete(TaxMenu);  // its click may be the one running
    // The main menu is back before the base destructor runs, which then turns off this command's
    // highlight in it.
    TMainMenu::CreateMainMenu(HasTaxed != 0);
    if (MainMenu) MainMenu->setEnabled(true);
    if (ComputerToMove()) {
        if (MapWn) MapWn->DispRound();
    } else {
        if (MapWn) MapWn->ClearAWn();
        // The base destructor runs next and reads this to bring the legend back.
        RestoreMap = 1;
    }
}

// Taxing needs a state of at least 1. Areas from 0 down to -2 fail here, yet HandleAreaSelection
// still offers the requester for them, because they can be exploited.
bool TTaxCmd::Taxable(short area) const {
    if (ActiveEmp < 1 || !ValidArea(area) || AreaDone[area]) return false;
    const AreaRecord& a = Areas[area];
    return a.Owner == ActiveEmp && a.CourtCost <= MaxCourtCost && a.CurSS >= 1;
}

short TTaxCmd::CalcTaxLevel() const {
    const EmpireRecord* emp = ActiveEmpire();
    // An empire without a court has nothing to tax.
    if (!emp || emp->CourtArea == 0) return 0;
    int level = 0;
    // Areas at states 2 and 3 make a level of 5, or 7 with Increased Revenue, which adds 1 for
    // each area.
    for (short a = 1; a <= AreaCount(); ++a)
        if (Taxable(a)) level += Areas[a].CurSS + (IncRev ? 1 : 0);
    return static_cast<short>(level);
}

// The bonus applies only where there is something to tax: 3 yields 4, but 0 stays 0.
short TTaxCmd::TaxYield(short s) const { return static_cast<short>(s > 0 && IncRev ? s + 1 : s); }

void TTaxCmd::ShowYieldAndRating(short area) const {
    if (!BaseAWn) return;
    const short cur = Areas[area].CurSS;  // copied: std::max takes references, and the record is packed
    const short s = std::max<short>(cur, 0);
    BaseAWn->DispCost(TaxYield(s));
    // The rating box shows the rebellion value here. For a state of 1 or more it is computed from
    // the same arguments TaxExploit uses for its roll.
    BaseAWn->DispRating(CalcRebVal(area, s));
}

void TTaxCmd::ShowTaxLevel() const {
    if (TaxMenu) TaxMenu->DispTaxLevel(CalcTaxLevel());
}

void TTaxCmd::AskForAreaMsg() const {
    if (!MapWn || ComputerToMove()) return;
    MapWn->CenterAWnText(TLMsg(6), 18, LTBLUE);
    MapWn->CenterAWnText(Tx::N("to tax"), 52, LTBLUE);
    MapWn->CenterAWnText(Tx::N("or exploit"), 86, LTBLUE);
}

void TTaxCmd::EndTaxRequester() {
    if (ReqShown && BaseAWn) BaseAWn->RemoveRequester();
    // Cleared even when the base window has gone, so the flag does not outlive the requester.
    ReqShown = 0;
}

void TTaxCmd::HandleAreaSelection(short area) {
    // CurArea is kept for a refused area too, so clicking it again does nothing until another area
    // is chosen or CurArea is cleared.
    if (area == CurArea) return;
    CurArea = area;
    // The old requester is removed before the base window moves to the new area.
    EndTaxRequester();
    if (MapWn) MapWn->OpenBaseAWn(area);
    if (!BaseAWn || !ValidArea(area)) return;
    const AreaRecord& a = Areas[area];
    // The first reason that applies is shown. State -3 is refused because it can be neither taxed
    // nor lowered further.
    const char* refusal = nullptr;
    if (ActiveEmp < 1 || a.Owner != ActiveEmp)
        refusal = TLMsg(3);
    else if (AreaDone[area])
        refusal = Tx::N("Already Taxed");
    else if (a.CourtCost > MaxCourtCost)
        refusal = TLMsg(4);
    else if (a.CurSS <= -3)
        refusal = TLMsg(25);
    if (refusal) {
        BaseAWn->DispRating(0);
        BaseAWn->DispCost(0);
        Refuse(refusal);
        return;
    }
    ShowYieldAndRating(area);
    BaseAWn->TaxRequester();
    ReqShown = 1;
}

void TTaxCmd::HandleAreaRequester(short choice) {
    EndTaxRequester();
    if (CurArea) {
        const bool taxing = choice == ReqTax || choice == ReqExploit;
        // Any other choice is passed on as ReqTaxCancel, for which TaxExploit does nothing.
        TaxExploit(static_cast<unsigned short>(taxing ? choice : short(ReqTaxCancel)), false);
        if (GameEnding) return;
        if (!taxing) {
            if (MapWn) MapWn->ClearAWn();
            AskForAreaMsg();
        } else {
            ShowTaxLevel();
            HasTaxed = 1;
        }
    }
    // Cleared last, since TaxExploit works on CurArea. After this the same area can be clicked
    // again.
    CurArea = 0;
}

// A click on the base window only drops the chosen area; unlike ruling, taxation goes on until End
// Tax.
void TTaxCmd::HandleAWnSelection() {
    EndTaxRequester();
    if (MapWn) MapWn->ClearAWn();
    CurArea = 0;
    AskForAreaMsg();
}

void TTaxCmd::TaxExploit(unsigned short choice, bool pause) {
    EmpireRecord* emp = ActiveEmpire();
    if (!emp || !ValidArea(CurArea)) return;
    const short a = CurArea;
    AreaRecord& area = Areas[a];
    // Copied before anything changes, so the yield, the roll and the lowered state all start from
    // the same value.
    const short s = area.CurSS;

    if (choice == ReqTax) {
        if (s < 1) return;
        const short gold = TaxYield(s);
        // The court is taxed without a roll.
        const short result = a == emp->CourtArea ? short(RebNothing) : GetRebelResult(CalcRebVal(a, s));
        char text[32];
        std::snprintf(text, sizeof text, Tx::tr("Taxed: %d Gold").toLatin1().constData(), gold);
        if (result == RebNothing) {
            ShowInBase(text, GREEN);
        } else if (result == RebUnrest) {
            // The tax is collected either way. Yellow means the area was already in unrest, orange
            // that this taxing caused it.
            if (area.Unrest) {
                ShowInBase(text, YELLOW);
            } else {
                area.Unrest = 1;
                ShowInBase(text, ORANGE);
                if (BaseAWn) BaseAWn->UpdateAreaDisp();
                if (MapWn) MapWn->UpdateAreaBox(ModeUnrestSS, a);
            }
        } else {
            // Rebellion gets the base window and reports there, so the gold text is not shown.
            RebelAgainstTax(a);
            if (GameEnding) return;
        }
        // The result was fixed before the rebellion ran, so it still tells whether the gold is
        // due.
        if (result != RebIndependence) {  // rebels pay nothing
            emp->Gold = static_cast<int16_t>(emp->Gold + gold);
            ShowGold();
        }
        if (pause) {
            if (ComputerToMove()) {
                if (cpDelay(10)) return;  // the area stays unmarked
            } else {
                Delay(10);
            }
        }
        if (!area.Unrest && MapWn) MapWn->FillArea(a, area.FillColor);
        AreaDone[a] = 1;
    } else if (choice == ReqExploit) {
        // Keeps -3 as the lowest state: an area at -2 may be exploited once more, one at -3 may
        // not.
        if (s < -2) return;
        area.CurSS = static_cast<int16_t>(s - 1);
        if (MapWn) MapWn->UpdateAreaBox(ModeUnrestSS, a);
        const short gold = static_cast<short>(Random1N(7) / 2);  // 0 at 1/7, else 1, 2 or 3 at 2/7 each
        if (BaseAWn) BaseAWn->DispCost(gold);
        // Stands for every case short of independence, so an area that only now falls into unrest
        // still pays its gold.
        short result = RebUnrest;
        if (area.Unrest) {
            // The risk is computed with a fixed 3 in place of the area's state, and only for an
            // area already in unrest; a quiet one just falls into unrest.
            result = GetRebelResult(CalcRebVal(a, 3));
            if (result != RebIndependence) {
                ShowInBase(TLMsg(8), YELLOW);
            } else {
                RebelAgainstTax(a);
                if (GameEnding) return;
            }
        } else {
            area.Unrest = 1;
            if (MapWn) MapWn->UpdateAreaBox(ModeUnrestSS, a);
            ShowInBase(Tx::N("-1 and Unrest"), ORANGE);
        }
        if (result != RebIndependence) {
            emp->Gold = static_cast<int16_t>(emp->Gold + gold);
            ShowGold();
            if (BaseAWn) BaseAWn->UpdateAreaDisp();
        }
        // Marked even after a rebellion, so the area cannot be worked again under this command.
        AreaDone[a] = 1;
    }
}

// Searches upward from the area after the one passed in and returns the find in the same variable.
// The caller's loop thus keeps its place: starting with 0 looks from area 1, and no area comes up
// twice in one run.
bool TTaxCmd::GetNextTaxableArea(short& area) const {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return false;
    // Read anew for every area: the computer's gold grows as it taxes.
    const short threshold = TaxAllThreshold(emp->IsComputer != 0, emp->Gold);
    for (short a = static_cast<short>(std::max<int>(area + 1, 1)); a <= AreaCount(); ++a) {
        if (!Taxable(a)) continue;
        // The court qualifies whatever its rebellion value, because TaxExploit taxes it without a
        // roll.
        if (a == emp->CourtArea || CalcRebVal(a, Areas[a].CurSS) <= threshold) {
            area = a;
            return true;
        }
    }
    return false;
}

void TTaxCmd::TaxAllCmd() {
    EndTaxRequester();
    for (short a = 0; GetNextTaxableArea(a);) {
        // TaxExploit takes its area from CurArea, so this must be set before the call.
        CurArea = a;
        if (MapWn) MapWn->OpenBaseAWn(a);
        ShowYieldAndRating(a);
        // The pause leaves each result on view before the next area opens.
        TaxExploit(ReqTax, true);
        if (GameEnding) return;
        ShowTaxLevel();
    }
    // The highlight is taken off only while the card is still held; playing it has already redrawn
    // the cards.
    if (IncRevSlot >= 0 && HasHCard(ActiveEmp, HcIncRevenue) && TitleBarWn)
        TitleBarWn->HilightSpecOp(ActiveEmp, IncRevSlot, false);
    HasTaxed = 1;
    if (!ComputerToMove()) {
        if (TaxMenu) TaxMenu->DisableTaxAllCmd();
        return;  // a person ends with End Tax
    }
    if (cpDelay(20)) return;
    if (TaxMenu) TaxMenu->HilightRow(TTaxMenu::RowTaxAll, false);
    if (MapWn) MapWn->DispRound();
    // Must stay the last step, as the command is destroyed here.
    DeleteOpCmd(this);
}

// Adds up the social states of quiet, reachable areas with a rebellion value below 2 and plays the
// card from a total of 4. Two areas at state 2 are enough; a single one at 3 is not.
void TTaxCmd::ChkCPIncRev() {
    if (!ActiveEmpire() || !HasHCard(ActiveEmp, HcIncRevenue)) return;
    int gain = 0;
    for (short a = 1; a <= AreaCount(); ++a) {
        const AreaRecord& r = Areas[a];
        if (r.Owner == ActiveEmp && !r.Unrest && r.CurSS >= 1 && r.CourtCost <= MaxCourtCost &&
            CalcRebVal(a, r.CurSS) < 2)
            gain += r.CurSS;
    }
    if (gain < CpIncRevMinGain) return;
    IncRev = 1;
    // IncRev now carries the effect, so the card itself can leave the hand.
    DeleteHCard(ActiveEmp, HcIncRevenue);
    if (TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
}

void TTaxCmd::HandleSpecOp(short slot) {
    const EmpireRecord* emp = ActiveEmpire();
    // Other holding cards are ignored while taxation is current.
    if (!emp || slot < 0 || slot >= MaxHoldingCards || emp->HoldingCards[slot] != HcIncRevenue) return;
    // With nothing left to tax the card would be wasted, so a message is shown and it is not
    // played.
    if (CalcTaxLevel() == 0) {
        char text[128];
        GetStrRes(19, text, sizeof text);
        const AskedScope asked(ActiveEmp);
        MessageBox(GameWin, QString::fromLatin1(text), Tx::N("Message"), MB_OK);
        return;  // the card stays
    }
    IncRev = 1;
    DeleteHCard(ActiveEmp, HcIncRevenue);
    if (TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
    ShowTaxLevel();
}

void TTaxCmd::EndTaxCmd() {
    EndTaxRequester();
    if (MapWn) MapWn->ClearAWn();
    CurArea = 0;
    EmpireRecord* emp = ActiveEmpire();
    // The question is put only to someone who has already taxed; leaving untouched areas without
    // having taxed asks nothing.
    if (HasTaxed && emp) {
        // Only areas worth the risk are asked about.
        bool worthTaxing = false;
        // The limit of 3 is wider than the 1 Tax All uses for a person, so areas it passed over
        // can still bring up the question.
        for (short a = 1; a <= AreaCount() && !worthTaxing; ++a)
            worthTaxing = Taxable(a) && (a == emp->CourtArea || CalcRebVal(a, Areas[a].CurSS) <= 3);
        if (worthTaxing) {
            char question[64];
            GetStrRes(18, question, sizeof question);
            const AskedScope asked(ActiveEmp);
            const int answer = MessageBox(GameWin, QString::fromLatin1(question), Tx::N("Taxation"), MB_YESNO);
            // The program may be closed while the question is open, and then the command may no
            // longer exist.
            if (GameEnding) return;
            if (answer != IDYES) {
                // Any answer but Yes keeps the command current, so the row is unlit and the player
                // is asked for an area again.
                if (TaxMenu) TaxMenu->HilightRow(TTaxMenu::RowEndTax, false);
                AskForAreaMsg();
                return;
            }
        }
    }
    if (HasTaxed) {
        if (MapWn) MapWn->ShowEmpSS(ActiveEmp);
    } else if (IncRev && emp) {
        GiveBackIncRev(*emp);
        // Cleared after the card has been returned, so that the test below redraws the title bar
        // with the card in it again.
        IncRev = 0;
    }
    if (IncRevSlot >= 0 && !IncRev && TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
    DeleteOpCmd(this);
}
