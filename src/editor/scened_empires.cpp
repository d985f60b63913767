/** @file scened_empires.cpp The editor's empire command: its two menus, area functions, new and deleted empires. */
#include <cstdio>
#include <cstring>

#include "app/gamewin.h"
#include "app/filetext.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "editor/tlclrdlg.h"
#include "events/death.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/translate.h"
#include "ui/status.h"
#include "ui/titlebar.h"

// Runs the editor's empire command: one menu picks or creates the empire being edited, the other
// picks what a click on the map does to it. TEmpEdCmd opens both menus and removes them again, and
// its HandleAreaSelection combines ActiveEmp with the function menu's SelCmd to change ownership,
// claims, ties or court. Empires are numbered from 1 without gaps, and that number is also their
// bit in the area masks, so deleting one means renumbering another. The menus announce themselves
// through the global pointers, which must be clear before a new empire menu is built.
TEmpMenu* EmpMenu = nullptr;
TEmpEdMenu* EmpEdMenu = nullptr;
// Carries the edited empire from one run of the command to the next; 0 means none.
int16_t LastEdEmp = 0;

namespace {

constexpr int EmpMenuTop = 250;  // over the year and round boxes, black in the editor
constexpr short NoFunction = -1;
constexpr int StartGold = 12;
constexpr int16_t StartLanguage = 11;

// Empire 3 has mask 8. Bit 0 goes unused, as numbering starts at 1.
uint16_t Bit(int emp) { return uint16_t(1u << emp); }

void DispEmpHdr(int emp) {
    if (TitleBarWn) TitleBarWn->DispEmpHdr(emp);
}

void AskForEmpire() {
    if (!MapWn) return;
    MapWn->ClearAWn();
    MapWn->CenterAWn2Lines(Tx::N("Select empire"), Tx::N("to edit"), LTBLUE);
}

void OpenEmpMenu() {
    if (!MapWn) return;
    // The pointer is not kept here because the constructor stores itself in EmpMenu. Box numbers
    // run one behind empire numbers, so empire 3 lights box 2.
    auto* menu = new TEmpMenu(MapWn);
    menu->show();
    if (ActiveEmp > 0) menu->HilightCmd(short(ActiveEmp - 1), true);
}

// Built again so that new names show; the box of the empire edited is lit.
void RebuildEmpMenu() {
    // The TEmpMenu constructor calls FatalError while EmpMenu is still set, so the old menu has to
    // be out of that pointer before the next one is opened.
    DeferDelete(EmpMenu);
    OpenEmpMenu();
}

// The base area window on the area, opened when it is not open.
void ShowInBaseWindow(short area) {
    if (BaseAWn)
        BaseAWn->DisplayNewArea(area);
    else if (MapWn)
        MapWn->OpenBaseAWn(area);
}

// A claim only where the area's religion is close enough to the empire's.
bool MayClaim(int emp, const AreaRecord& a) { return ReligDiff(Empires[emp].Religion, a.Religion) < 2; }

// A click on an area the empire owns gives it up; otherwise the empire takes it over. Court, ties
// and claims have to follow the owner, so both branches take them from whoever loses the area.
void ToggleOwnership(int e, short area) {
    AreaRecord& a = Areas[area];
    const uint16_t bit = Bit(e);
    if (a.Owner == e) {
        a.Owner = 0;
        a.Unrest = 0;
        a.Armies = 0;
        if (a.Court) {
            a.Court = 0;
            Empires[e].CourtArea = 0;
            DispEmpHdr(e);
        }
        a.Ties &= uint16_t(~bit);
        a.Claims &= uint16_t(~bit);
    } else {
        const int o = a.Owner;
        // The owner may be 0, so the range is checked before it is used as an index or a shift
        // count.
        if (o >= 1 && o <= MaxEmpires) {
            if (a.Court) {
                a.Court = 0;
                if (Empires[o].CourtArea == area) Empires[o].CourtArea = 0;
            }
            a.Ties &= uint16_t(~Bit(o));
            a.Claims &= uint16_t(~Bit(o));
        }
        a.Owner = int16_t(e);
        a.Ties |= bit;
        // Owning an area brings a tie in any case, but the claim depends on religion, so an owner
        // can be left with a tie alone.
        if (MayClaim(e, a)) a.Claims |= bit;
        a.MinorOwner = 0;
    }
    if (MapWn) MapWn->ColorArea(area);
}

// Keeps the rule that a claim comes with a tie: adding a claim adds the tie, and removing the tie
// removes the claim. With Ties 6 and Claims 4, removing the tie of empire 2 (mask 4) leaves Ties 2
// and Claims 0.
void ToggleClaim(int e, short area, bool tieOnly) {
    AreaRecord& a = Areas[area];
    const uint16_t bit = Bit(e);
    if (tieOnly) {
        if (a.Ties & bit) {
            a.Ties &= uint16_t(~bit);
            a.Claims &= uint16_t(~bit);
        } else {
            a.Ties |= bit;
        }
    } else if (a.Claims & bit) {
        a.Claims &= uint16_t(~bit);  // the tie stays
    } else {
        a.Ties |= bit;
        if (MayClaim(e, a)) a.Claims |= bit;
    }
    if (!MapWn) return;
    MapWn->ColorArea(area);
    MapWn->ShowMap(ModeTiesClaims, area, false);
}

// The court is recorded twice, as the area's Court flag and as the empire's CourtArea, and both
// must change together. The empire also takes over the language and religion of its new court
// area.
void MoveCourt(int e, short area) {
    AreaRecord& a = Areas[area];
    EmpireRecord& emp = Empires[e];
    if (a.Owner != e) {
        const AskedScope asked(AskedHost);
        MessageBox(MainWin, Tx::tr("Area must be controlled"), QString::fromLatin1(TLMsg(20)), MB_OK);
        return;
    }
    if (emp.CourtArea == area) return;
    // The old flag is cleared while CourtArea still names the old area. An empire without a court
    // has 0 there, which the area test keeps from being used as an index.
    if (IsEndeavourArea(emp.CourtArea)) Areas[emp.CourtArea].Court = 0;
    a.Court = 1;
    emp.CourtArea = area;
    emp.Language = a.Language;
    emp.Religion = a.Religion;
    DispEmpHdr(e);
    // Comes after the religion is set, because the right to a claim depends on it.
    CheckForValidClaims(e);
}

}  // namespace

// ---- the command ----

TEmpEdCmd::TEmpEdCmd() : TOpCmd(CmdEmpEd) {
    // The function menu ends the command through OpCmd, so it must point here before that menu can
    // be clicked.
    OpCmd = this;
    EmpEdMenu = nullptr;
    // The remembered number can be out of date: with 6 remembered and only 5 empires left, the
    // user is asked to choose.
    if (LastEdEmp != 0 && LastEdEmp <= NumPlayers) {
        ActiveEmp = LastEdEmp;
        DispEmpHdr(ActiveEmp);
        if (MapWn) MapWn->ShowMap(ModePolitical, -1, true);
    } else {
        AskForEmpire();
    }
    if (!MapWn) return;
    // Opened after ActiveEmp is settled, since it lights that empire's box.
    OpenEmpMenu();
    TMainMenu::DestroyMainMenu();
    EmpEdMenu = new TEmpEdMenu(MapWn);
    EmpEdMenu->show();
}

TEmpEdCmd::~TEmpEdCmd() {
    // Saved before ActiveEmp is cleared. After a deletion it is already 0, so the next run of the
    // command starts by asking for an empire.
    LastEdEmp = ActiveEmp;
    ActiveEmp = 0;
    // When the game is ending, the menus and the map are left alone.
    if (GameEnding) return;
    DispEmpHdr(0);
    DeferDelete(EmpMenu);
    DeferDelete(EmpEdMenu);
    TMainMenu::CreateMainMenu(false);
    EnableInput(1);
    if (MapWn) MapWn->ClearAWn();
    RestoreMap = 1;
    UpdateVPDisp();
}

// Any valid area is shown in the base window, even with no empire or function chosen. A change
// needs both.
void TEmpEdCmd::HandleAreaSelection(short area) {
    if (!IsEndeavourArea(area)) return;
    ShowInBaseWindow(area);
    EditChangeFlag = 1;
    const int e = ActiveEmp;
    const short function = EmpEdMenu ? EmpEdMenu->SelCmd : NoFunction;
    if (IsEndeavourEmpire(e)) {
        switch (function) {
            case TEmpEdMenu::FnAreas:
                ToggleOwnership(e, area);
                break;
            case TEmpEdMenu::FnClaim:
                ToggleClaim(e, area, false);
                break;
            case TEmpEdMenu::FnTies:
                ToggleClaim(e, area, true);
                break;
            case TEmpEdMenu::FnCourt:
                MoveCourt(e, area);
                break;
            default:
                break;
        }
    }
    // Shown a second time because the function may have altered the values displayed above.
    // MoveCourt can also put up a message box, so the game state and the window are tested afresh.
    if (!GameEnding && BaseAWn) BaseAWn->DisplayNewArea(area);
}

// ---- the empire menu ----

TEmpMenu::TEmpMenu(QWidget* parent) : TCmdMenu(parent, 2, 8) {
    // Only one empire menu may be registered at a time; a second one is a fatal error.
    if (EmpMenu) {
        FatalError("TEmpMenu");
    } else {
        EmpMenu = this;
    }
    MakeLabels();
    move(0, EmpMenuTop);
}

TEmpMenu::~TEmpMenu() {
    // The test keeps a menu that is deleted late from clearing the pointer to its successor.
    if (EmpMenu == this) EmpMenu = nullptr;
}

// With 5 empires, boxes 0 to 4 show the first three letters of the short names, box 5 shows "New"
// and the rest are blank. The labels are stored, so a changed name appears only after they are
// made again.
void TEmpMenu::MakeLabels() {
    for (short i = 0; i < MaxBoxes; ++i) {
        if (i < NumPlayers)
            labels_[i] = DisplayText(Empires[i + 1].ShortName).left(3);
        else if (i == NumPlayers)
            labels_[i] = Tx::tr("New");
        else
            labels_[i].clear();
    }
}

void TEmpMenu::DrawBoxes(TDC& dc) {
    for (short i = 0; i < CmdCount; ++i) DrawBox(dc, i, labels_[i], BLACK);
}

void TEmpMenu::HilightCmd(short index, bool on) {
    if (index < 0 || index > NumPlayers || index >= MaxBoxes) return;
    SetHilight(index, on);
}

// Clicks on blank boxes and on the empire already active do nothing.
void TEmpMenu::EvLButtonDown(QPoint point) {
    short i = 0;
    if (!ValidEmp() || !GetCmdBox(point, i) || i > NumPlayers) return;
    const int16_t e = int16_t(i + 1);
    if (e == ActiveEmp) return;
    // This is the "New" box. With 5 empires it is box 5, giving e = 6, and NewEmpire raises
    // NumPlayers to 6 so that the number becomes a real empire.
    if (e > NumPlayers) {
        NewEmpire();
        MakeLabels();
        InvalidateNow();
    }
    // The old box is put out while ActiveEmp still tells which one it is.
    if (ActiveEmp > 0) HilightCmd(short(ActiveEmp - 1), false);
    ActiveEmp = e;
    HilightCmd(i, true);
    DispEmpHdr(e);
    if (MapWn) MapWn->ShowMap(ModePolitical, -1, true);
}

// ---- the function menu ----

namespace {
// Indexed by box number, which RunFunction also receives as k, so the order has to match the Fn
// constants.
const char* const FunctionLabels[8] = {Tx::N("Name"), Tx::N("Colrs"), Tx::N("Areas"), Tx::N("Claim"), Tx::N("Ties"), Tx::N("Court"), Tx::N("Delete"), Tx::N("End")};
}

TEmpEdMenu::TEmpEdMenu(QWidget* parent) : TCmdMenu(parent, 2, 8) {}

TEmpEdMenu::~TEmpEdMenu() {
    if (EmpEdMenu == this) EmpEdMenu = nullptr;
}

void TEmpEdMenu::DrawBoxes(TDC& dc) {
    for (short i = 0; i < CmdCount; ++i) DrawBox(dc, i, QString::fromLatin1(FunctionLabels[i]), BLACK);
}

void TEmpEdMenu::HilightCmd(short index, bool on) {
    if (index < 0 || index >= MaxBoxes) return;
    SetHilight(index, on);
}

// A click on the lit box switches its function off. Without an active empire only End is accepted;
// the other boxes repeat the request to select one.
void TEmpEdMenu::EvLButtonDown(QPoint point) {
    short k = 0;
    if (!ValidEmp() || !GetCmdBox(point, k)) return;
    if (SelCmd >= 0 && SelCmd < MaxBoxes) HilightCmd(SelCmd, false);
    if (MapWn) MapWn->ClearAWn();
    if (k == SelCmd) {
        SelCmd = NoFunction;
        if (MapWn) MapWn->DispLegendWn();
        return;
    }
    if (ActiveEmp == 0 && k != FnEnd) {
        SelCmd = NoFunction;
        AskForEmpire();
        return;
    }
    // Set before the function runs: the dialogs reset it when they finish, while the area
    // functions leave it set for HandleAreaSelection to read on later clicks.
    SelCmd = k;
    HilightCmd(k, true);
    RunFunction(k);
}

void TEmpEdMenu::RunFunction(short k) {
    const AskedScope asked(AskedHost);  // the editor is the host's alone
    TMapWn* map = MapWn;
    switch (k) {
        case FnName: {
            if (map) map->ShowMap(ModePolitical, -1, true);
            TEmpDataDlg dialog(GameWin);
            // The dialog may have run for a long time, so GameEnding is tested and MapWn is read
            // again instead of using the pointer taken before.
            if (dialog.Execute() == IDOK && !GameEnding) {
                EditChangeFlag = 1;
                // The menu stores its labels, so a new short name needs a new menu.
                RebuildEmpMenu();
                DispEmpHdr(ActiveEmp);
                if (MapWn) MapWn->ShowMap(ModePolitical, -1, true);
            }
            HilightCmd(FnName, false);
            SelCmd = NoFunction;
            break;
        }
        case FnColors: {
            if (map) map->ShowMap(ModePolitical, -1, true);
            TColorDialog dialog(GameWin);
            if (dialog.Execute() == IDOK && !GameEnding) {
                EditChangeFlag = 1;
                DispEmpHdr(ActiveEmp);
                // The political legend is built afresh with the new colours.
                if (LegendWn) LegendWn->LegendEmp = 0;
                if (MapWn) MapWn->ShowMap(ModePolitical, -1, true);
            }
            HilightCmd(FnColors, false);
            SelCmd = NoFunction;
            break;
        }
        // These cases only prepare the map and the prompt. The work is done click by click in
        // HandleAreaSelection.
        case FnAreas:
        case FnCourt:
            if (map && map->BaseMode != ModePolitical) map->ShowMap(ModePolitical, -1, false);
            if (!map) break;
            if (k == FnAreas)
                map->CenterAWn3Lines(Tx::N("Select areas"), Tx::N("to add/remove"), Tx::N("ownership"), LTBLUE);
            else
                map->CenterAWn2Lines(Tx::N("Select new"), Tx::N("court area"), LTBLUE);
            break;
        case FnClaim:
        case FnTies:
            if (!map) break;
            map->ShowMap(ModeTiesClaims, -1, false);
            map->CenterAWn3Lines(Tx::N("Select areas"), Tx::N("to add/remove"), k == FnClaim ? Tx::N("claims") : Tx::N("ties"), LTBLUE);
            break;
        case FnDelete:
            if (MessageBox(MainWin, Tx::tr("Delete empire?"), Tx::tr("Verification"), MB_YESNO) !=
                IDYES) {
                HilightCmd(FnDelete, false);
                SelCmd = NoFunction;
                break;
            }
            if (GameEnding) break;
            // DeleteEmpire finds its empire through ActiveEmp, so that is cleared afterwards.
            // Otherwise it could name the empire moved into the freed slot.
            DeleteEmpire();
            ActiveEmp = 0;
            DispEmpHdr(0);
            RebuildEmpMenu();
            DeleteOpCmd(OpCmd);  // this menu goes with it
            break;
        case FnEnd:
            // Done while ActiveEmp is still set, since the command's destructor clears it.
            if (ActiveEmp > 0) {
                CheckForValidClaims(ActiveEmp);
                SetRouteCost(ActiveEmp);
            }
            DeleteOpCmd(OpCmd);  // this menu goes with it
            break;
        default:
            break;
    }
}

// ---- new and deleted empires ----

void NewEmpire() {
    if (!Empires || NumPlayers >= MaxEmpires) return;
    EditChangeFlag = 1;
    NumPlayers = int16_t(NumPlayers + 1);
    const int e = NumPlayers;
    EmpireRecord& emp = Empires[e];
    char text[16];
    std::snprintf(text, sizeof text, "E%d", e);
    SetFieldText(emp.ShortName, text);
    std::snprintf(text, sizeof text, Tx::tr("Empire E%d").toLatin1().constData(), e);
    SetFieldText(emp.LongName, text);
    // For the very first empire this copies slot 1 onto itself, leaving its colours as they were.
    emp.TextColor = Empires[1].TextColor;
    emp.MainColor = Empires[1].MainColor;
    emp.AltColor = Empires[1].AltColor;
    emp.KingYears = 0;
    emp.Longevity = CalcLongevity();
    emp.IsComputer = 0;
    for (int s = 0; s < 3; ++s) emp.Statures[s] = 0;  // by index: the record is packed
    emp.Gold = StartGold;
    emp.CourtArea = 0;
    emp.OrigCourt = 0;
    emp.Religion = Catholic;
    emp.Language = StartLanguage;
    emp.Excommunicated = 0;
    emp.Operations = 0;
    for (int c = 0; c < 3; ++c) emp.HoldingCards[c] = 0;
    emp.VP = emp.TotalVP = emp.ConvVP = 0;
    emp.Heirless = 0;
    emp.EnemyMask = 0;
    emp.FriendMask = 0;
    for (int r = 0; r <= MaxEmpires; ++r) emp.EnemyRating[r] = 0;
    for (int v = 0; v < VPHistorySlots; ++v) emp.VPHistory[v] = 0;
}

// Keeps the numbering free of gaps by moving the last empire into the freed slot. Deleting 3 of 6
// turns empire 6 into empire 3, and its mask 64 into 8. An area with Ties 72 goes to 64 in the
// first pass and to 8 in the second.
void DeleteEmpire() {
    const int d = ActiveEmp, last = NumPlayers;
    if (!IsEndeavourEmpire(d) || !Areas) return;
    EditChangeFlag = 1;
    const uint16_t dBit = Bit(d), lastBit = Bit(last);
    for (int a = 1; a <= NumAreas && a <= MaxAreas; ++a) {
        AreaRecord& r = Areas[a];
        // Must be finished before the last empire takes over this bit, or it would inherit the
        // deleted empire's ties and claims. It covers areas of other owners too, since those can
        // carry the bit.
        r.Ties &= uint16_t(~dBit);
        r.Claims &= uint16_t(~dBit);
        if (r.Owner != d) continue;
        r.Owner = 0;
        r.Armies = 0;
        r.Unrest = 0;
        r.Court = 0;
        if (MapWn) MapWn->ColorArea(int16_t(a));
    }
    Empires[d].Reserved = 0;
    if (d == last) {
        // A new empire made in this slot must not inherit what the others
        // thought of the old one.
        for (int e = 1; e <= MaxEmpires; ++e) {
            EmpireRecord& other = Empires[e];
            other.EnemyMask &= uint16_t(~lastBit);
            other.FriendMask &= uint16_t(~lastBit);
            other.LeaderMask &= uint16_t(~lastBit);
            other.EnemyRating[last] = 0;
        }
        NumPlayers = int16_t(NumPlayers - 1);
        ActiveEmp = 0;
        return;
    }
    // CourtArea moves along with the record, and the Court flag in the area holds no empire
    // number, so the court needs no further change.
    std::memcpy(&Empires[d], &Empires[last], sizeof(EmpireRecord));
    Empires[last].Reserved = 0;
    for (int a = 1; a <= NumAreas && a <= MaxAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner == last) r.Owner = int16_t(d);
        if (r.Claims & lastBit) r.Claims = uint16_t((r.Claims & ~lastBit) | dBit);
        if (r.Ties & lastBit) r.Ties = uint16_t((r.Ties & ~lastBit) | dBit);
    }
    // The masks and ratings referred to the old numbering.
    for (int e = 1; e <= MaxEmpires; ++e) {
        EmpireRecord& emp = Empires[e];
        emp.EnemyMask = emp.FriendMask = emp.LeaderMask = 0;
        for (int i = 1; i <= MaxEmpires; ++i) emp.EnemyRating[i] = 0;
    }
    NumPlayers = int16_t(NumPlayers - 1);
}
