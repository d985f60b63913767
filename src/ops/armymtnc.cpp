/** @file armymtnc.cpp Army maintenance: the marked boxes, paying or losing excess armies, All, End and the menu. */
#include "ops/armymtnc.h"

#include <algorithm>
#include <cstdio>

#include "app/gamewin.h"
#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Settles the armies an empire holds beyond what its areas support: each is paid for with one gold
// or lost. ArmyMaintenance looks for an excess and starts the command, which puts its own menu in
// place of the main one, fills Excess and TotalExcess and marks the map. A selected area, All and
// End then all settle through MaintainArmies, which keeps both tallies in step. A computer empire
// runs All and End inside the constructor, while a person clicks. The destructor brings the main
// menu back.
TMtncMenu* MtncMenu = nullptr;

namespace {

constexpr int MaxArmiesShown = 3;  // a box has three army rows

short AreaCount() { return static_cast<short>(std::clamp<int>(NumAreas, 0, MaxAreas)); }
bool ValidArea(int area) { return area >= 1 && area <= AreaCount(); }

// The box row of army j (1 bottom .. 3 top), inside the box's frame.
TRect ArmyRow(const AreaRecord& a, int j) {
    // Rows are 3 high and start 4 apart, counted from the bottom: army 3 starts at BoxY + 1, army
    // 2 at BoxY + 5 and army 1 at BoxY + 9.
    const int top = a.BoxY + 1 + 4 * (MaxArmiesShown - j);
    return TRect{a.BoxX + 1, top, a.BoxX + 8, top + 3};
}

}  // namespace

short SupportedArmies(const AreaRecord& area) { return area.PopVal > 0 ? area.PopVal : 0; }

short ExcessArmies(const AreaRecord& area) {
    if (area.Armies <= area.PopVal || area.Armies <= 0) return 0;
    // Goes through SupportedArmies so that a negative PopVal counts as 0: 2 armies at PopVal -1
    // give an excess of 2, not 3.
    return static_cast<short>(area.Armies - SupportedArmies(area));
}

bool ArmyMaintenance() {
    if (ActiveEmp < 1 || ActiveEmp > MaxEmpires) return false;
    for (short a = 1; a <= AreaCount(); ++a)
        if (Areas[a].Owner == ActiveEmp && ExcessArmies(Areas[a]) > 0) {
            new TMtncCmd();  // may already have ended: a computer maintains at once
            return true;
        }
    return false;
}

// ---- the menu ----

TMtncMenu::TMtncMenu(QWidget* parent) : TCmdMenu(parent, 1, 4), AllLabel(Tx::N("All")) {
    // One menu at a time stands in MtncMenu. A leftover is reported and its deletion put off
    // before the new one takes the pointer.
    if (MtncMenu) {
        FatalError("TMtncMenu");
        DeferDelete(MtncMenu);
    }
    MtncMenu = this;
    setEnabled(false);  // the command opens it to a person
}

TMtncMenu::~TMtncMenu() {
    // A menu deleted late must not clear the pointer when a newer one already holds it.
    if (MtncMenu == this) MtncMenu = nullptr;
}

void TMtncMenu::DispMtncLevel(short excess) {
    ExcessShown = excess;
    InvalidateNow(BoxRect(RowExcess));
}

void TMtncMenu::DisableMaintainAllCmd() {
    // The empty label is itself the switch: EvLButtonDown tests it, and no separate flag exists.
    AllLabel.clear();
    Hilight[RowAll] = 0;
    InvalidateNow(BoxRect(RowAll));
}

void TMtncMenu::HilightRow(short row, bool on) {
    if (row == RowAll || row == RowEnd) SetHilight(row, on);
}

void TMtncMenu::DrawBoxes(TDC& dc) {
    DrawBox(dc, RowTitle, Tx::N("Maintenance"), RED);
    DrawBox(dc, RowAll, AllLabel, BLACK);
    DrawBox(dc, RowEnd, Tx::N("End"), BLACK);
    DrawBox(dc, RowExcess, Tx::tr("Excess %1").arg(ExcessShown), DARKBLUE);
}

void TMtncMenu::EvLButtonDown(QPoint point) {
    // index / 2 is taken as the row, so 2 or 3 means All and 4 or 5 means End.
    short index = 0;
    if (!ValidEmp() || !MtncCmd || !GetCmdBox(point, index)) return;
    // This menu may be gone once the command has run.
    switch (index / 2) {
        case RowAll:
            if (AllLabel.isEmpty()) return;
            HilightRow(RowAll, true);
            MtncCmd->MaintainAllCmd();
            break;
        case RowEnd:
            HilightRow(RowEnd, true);
            MtncCmd->EndMtncCmd();
            break;
        default:
            break;
    }
}

// ---- the command ----

TMtncCmd::TMtncCmd() : TOpCmd(CmdMaintenance) {
    OpCmd = this;
    // The menu reaches the command through this pointer and ignores clicks while it is null.
    MtncCmd = this;
    const bool computer = ComputerToMove();
    TMainMenu::DestroyMainMenu();
    if (MapWn) new TMtncMenu(MapWn);  // takes its place in MtncMenu
    if (!computer) OfferHint(Hint::Maintenance);

    bool marked = false;
    for (short a = 1; a <= AreaCount(); ++a) {
        const AreaRecord& r = Areas[a];
        // Other owners' areas count as 0, so their Excess entries keep the 0 that later loops
        // skip.
        const short excess = r.Owner == ActiveEmp ? ExcessArmies(r) : short(0);
        if (excess <= 0) continue;
        Excess[a] = excess;
        TotalExcess = static_cast<short>(TotalExcess + excess);
        // The map is switched once, at the first area found and before MarkArea, so that the marks
        // go onto the map as it will be shown.
        if (!marked && MapWn) {
            if (!computer) MapWn->ClearAWn();
            // ShowMap puts what it changes on screen; the rest of the map is shown already.
            if (MapWn->BaseMode != ModePolitical || MapWn->BoxOverlay != 0) MapWn->ShowMap(ModePolitical, -1, false);
        }
        marked = true;
        MarkArea(a);
    }
    if (computer && MapWn) MapWn->DispRMsg(Tx::N("Maintaining"), Tx::N("Armies"));
    ReqShown = 0;
    CurArea = 0;
    AskForAreaMsg();
    ShowExcess();

    if (!computer) {
        if (MtncMenu) MtncMenu->setEnabled(true);
        return;
    }
    Delay(15);
    if (GameEnding) return;
    if (MtncMenu) MtncMenu->HilightRow(TMtncMenu::RowAll, true);
    MaintainAllCmd();  // ends the command
}

TMtncCmd::~TMtncCmd() {
    // Clears the pointer only while it still names this command.
    if (MtncCmd == this) MtncCmd = nullptr;
    if (GameEnding) return;
    DeferDelete(MtncMenu);  // its click may be the one running
    const EmpireRecord* emp = ActiveEmpire();
    TMainMenu::CreateMainMenu(emp && emp->Taxed);
    EnableInput(1);
    if (ComputerToMove()) {
        if (MapWn) MapWn->DispRound();
    } else {
        if (MapWn) MapWn->ClearAWn();
        RestoreMap = 1;
    }
}

void TMtncCmd::MarkArea(short area) {
    AreaRecord& a = Areas[area];
    a.BoxInfo = ModeForces;
    if (!MapWn) return;
    // With no support at all, every army here needs pay, so red alone is striped.
    if (a.PopVal <= 0) {
        MapWn->StripeBox(area, RED, a.Armies);
        return;
    }
    const short supported = SupportedArmies(a);
    MapWn->StripeBox(area, GREEN, supported);
    {
        // The inner block closes the drawing on the map image before that box is put on screen.
        TDC dc(MapWn->MapImage());
        // Red goes on the rows above the supported ones: with PopVal 1 and 3 armies, rows 3 and 2
        // turn red and row 1 is left to the green stripe.
        for (int j = MaxArmiesShown; j >= 1; --j)
            if (supported < j && j <= a.Armies) dc.FillRect(ArmyRow(a, j), TBrush(RED));
    }
    MapWn->InvalidateNow(TRect{a.BoxX, a.BoxY, a.BoxX + MapBoxWidth, a.BoxY + MapBoxHeight});
}

void TMtncCmd::ShowExcess() const {
    if (MtncMenu) MtncMenu->DispMtncLevel(TotalExcess);
}

void TMtncCmd::AskForAreaMsg() const {
    if (!MapWn || ComputerToMove()) return;
    MapWn->CenterAWnText(TLMsg(6), 18, LTBLUE);
    MapWn->CenterAWnText(Tx::N("to maintain"), 52, LTBLUE);
    MapWn->CenterAWnText(Tx::N("armies"), 86, LTBLUE);
}

void TMtncCmd::EndMtncRequester() {
    if (ReqShown && BaseAWn) BaseAWn->RemoveRequester();
    ReqShown = 0;
}

void TMtncCmd::MaintainArmies(short excess, short gold) {
    EmpireRecord* emp = ActiveEmpire();
    // The area comes from CurArea, not from a parameter, so callers must set it first.
    if (!emp || !ValidArea(CurArea)) return;
    AreaRecord& a = Areas[CurArea];
    // Never pay for more armies than need it.
    gold = std::clamp<short>(gold, 0, std::max<short>(excess, 0));
    if (BaseAWn) BaseAWn->DispCost(gold);
    if (gold > 0) {
        emp->Gold = static_cast<int16_t>(emp->Gold - gold);
        if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
    }
    // The whole excess leaves the total, paid or not, because lost armies are dealt with too. An
    // excess of 3 with 2 gold takes 3 off TotalExcess, 2 off the treasury and 1 off the area's
    // armies.
    TotalExcess = static_cast<short>(TotalExcess - excess);
    ShowExcess();
    a.Armies = static_cast<int16_t>(std::max(a.Armies + gold - excess, 0));
    if (BaseAWn) BaseAWn->UpdateAreaDisp();
    if (MapWn) MapWn->UpdateAreaBox(ModeForces, CurArea);
    char text[32];
    if (gold < excess) {
        std::snprintf(text, sizeof text, Tx::tr("Armies lost: %d").toLatin1().constData(), excess - gold);
        if (BaseAWn) BaseAWn->DispMsg(text, RED, false);
    } else if (BaseAWn) {
        BaseAWn->DispMsg(gold == 1 ? Tx::N("Army retained") : Tx::N("Armies retained"), GREEN, false);
    }
    // Zero marks the area as settled: All and End pass it over, and selecting it again is refused
    // as not required.
    Excess[CurArea] = 0;
}

void TMtncCmd::HandleAreaSelection(short area) {
    // Selecting the same area again changes nothing, and a requester that is open on it stays.
    if (area == CurArea) return;
    CurArea = area;
    EndMtncRequester();
    if (MapWn) MapWn->OpenBaseAWn(area);
    const EmpireRecord* emp = ActiveEmpire();
    if (!BaseAWn || !emp || !ValidArea(area)) return;
    if (Areas[area].Owner != ActiveEmp) {
        Refuse(TLMsg(3));
    } else if (Excess[area] <= 0) {
        Refuse(Tx::N("Not Required"));
    } else if (emp->Gold <= 0) {
        Refuse(TLMsg(1));
    } else {
        // With 2 gold and an excess of 3 the requester offers 2 at most.
        const short most = std::min<short>(short{emp->Gold}, Excess[area]);  // a copy: the record is packed
        BaseAWn->DispRating(Excess[area]);
        BaseAWn->DispCost(most);
        BaseAWn->ExGoldReq(most);
        ReqShown = 1;
    }
}

void TMtncCmd::HandleAreaRequester(short choice) {
    EndMtncRequester();
    if (CurArea) {
        const EmpireRecord* emp = ActiveEmpire();
        // A choice of 0 is an answer, not a cancel: the whole excess is lost. A choice outside
        // 0..3 leaves Excess as it was, so the area can still be settled later.
        if (choice >= 0 && choice <= 3 && emp) {
            // Only what the requester offered can be paid.
            const short most = std::min<short>(short{emp->Gold}, Excess[CurArea]);
            MaintainArmies(Excess[CurArea], std::min<short>(choice, std::max<short>(most, 0)));
            ShowExcess();
        } else {
            if (MapWn) MapWn->ClearAWn();
            AskForAreaMsg();
        }
    }
    // Must be reset, or HandleAreaSelection would ignore the same area when it is selected next.
    CurArea = 0;
}

void TMtncCmd::HandleAWnSelection() {
    EndMtncRequester();
    if (MapWn) MapWn->ClearAWn();
    CurArea = 0;
    AskForAreaMsg();
}

bool TMtncCmd::GetNextMtncArea(short& area) const {
    // The search starts after the area passed in, so 0 begins at area 1. Areas above MaxCourtCost
    // are passed over and keep their excess until End. When nothing is found, the parameter is
    // left alone.
    for (short a = static_cast<short>(std::max<int>(area + 1, 1)); a <= AreaCount(); ++a)
        if (Excess[a] > 0 && Areas[a].CourtCost <= MaxCourtCost) {
            area = a;
            return true;
        }
    return false;
}

void TMtncCmd::MaintainAllCmd() {
    EndMtncRequester();
    EmpireRecord* emp = ActiveEmpire();
    const bool computer = ComputerToMove();
    // Pays in area order until the gold is gone. With 4 gold and excesses of 3 and 2, the first
    // area keeps all its armies and the second pays 1 and loses 1. Areas not reached keep their
    // excess for End.
    for (short a = 0; emp && emp->Gold > 0 && GetNextMtncArea(a);) {
        CurArea = a;
        if (MapWn) MapWn->OpenBaseAWn(a);
        const short paid = std::min<short>(short{emp->Gold}, Excess[a]);
        if (BaseAWn) {
            BaseAWn->DispRating(Excess[a]);
            BaseAWn->DispCost(paid);
        }
        MaintainArmies(Excess[a], paid);
        ShowExcess();
        if (computer) {
            // A true result breaks off the run, with the remaining areas unsettled.
            if (cpDelay(20)) return;
        } else {
            Delay(20);
        }
    }
    if (!computer) {
        if (MtncMenu) MtncMenu->DisableMaintainAllCmd();
        return;  // a person ends with End
    }
    if (MtncMenu) MtncMenu->HilightRow(TMtncMenu::RowAll, false);
    EndMtncCmd();
}

void TMtncCmd::EndMtncCmd() {
    EndMtncRequester();
    if (MapWn) MapWn->ClearAWn();
    CurArea = 0;
    const EmpireRecord* emp = ActiveEmpire();
    // With an empty treasury there is nothing to ask.
    if (TotalExcess > 0 && emp && emp->Gold > 0 && !emp->IsComputer) {
        char question[64], caption[32];
        GetStrRes(96, question, sizeof question);
        GetStrRes(97, caption, sizeof caption);
        const AskedScope asked(ActiveEmp);
        const int answer = MessageBox(GameWin, QString::fromLatin1(question), QString::fromLatin1(caption), MB_YESNO);
        if (GameEnding) return;
        // Any answer but Yes returns to the command with nothing lost, and End can be clicked
        // again.
        if (answer != IDYES) {
            if (MtncMenu) MtncMenu->HilightRow(TMtncMenu::RowEnd, false);
            AskForAreaMsg();
            return;
        }
    }
    for (short a = 1; a <= AreaCount(); ++a) {
        if (Excess[a] <= 0) continue;
        CurArea = a;
        if (MapWn) {
            MapWn->OpenBaseAWn(a);
            MapWn->DispAreaName(a);
        }
        // Whatever is still unsettled gets no gold, so each such area loses its whole excess.
        MaintainArmies(Excess[a], 0);
        if (cpDelay(25)) return;
    }
    if (ComputerToMove() && MapWn) MapWn->DispRound();
    if (MapWn) MapWn->ClearAWn();
    // Comes last, as the command's members must not be used once it is deleted.
    DeleteOpCmd(this);
}
