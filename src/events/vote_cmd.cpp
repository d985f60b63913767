/** @file vote_cmd.cpp Claim by parley: picking the area and asking the parley for the claim. */
#include <algorithm>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "events/vote.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"

namespace {

// Starts a parley for a claim and sees it through to a recorded result. The constructor turns away
// an empire that may not call one, takes the open base area if it qualifies, and otherwise prompts
// for a pick. A picked area passes through ChkArea to the vote dialog, and a win sets the empire's
// bit in the area's claims. Paths that finish the command end in DeleteOpCmd, after which no
// member is touched.
constexpr int StrExcomParley = 32;   // "Cannot call a parley\nwhen excommunicated."
constexpr int StrNotChristian = 33;  // "Cannot call a parley\nunless Christian religion."
constexpr int LastChristian = Orthodox;

// Bit e of the mask stands for empire e and bit 0 is unused: a mask of 10 holds empires 1 and 3.
// The range test comes first, so an index outside 1 to MaxEmpires is never used as a shift count.
bool Has(uint16_t mask, int e) { return e >= 1 && e <= MaxEmpires && (mask >> e & 1u); }
bool ValidArea(int area) { return Areas && area >= 1 && area <= std::min<int>(NumAreas, MaxAreas); }

void RefuseParley(int id) {
    char text[80];
    GetStrRes(id, text, sizeof text);
    const AskedScope asked(ActiveEmp);
    MessageBox(GameWin, QString::fromLatin1(text), Tx::tr("Parley"), MB_OK);
}

// An area of the empire where a parley could give it a claim.
bool Claimable(short area) {
    const AreaRecord& a = Areas[area];
    return a.Owner == ActiveEmp && !Has(a.Claims, ActiveEmp) && Has(a.Ties, ActiveEmp) && !a.ParleyTried &&
           a.Religion <= LastChristian && a.Religion >= Catholic;
}

}  // namespace

TVoteCmd::TVoteCmd() : TOpCmd(CmdVote) {
    OpCmd = this;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) {
        DeleteOpCmd(this);
        return;
    }
    if (emp->Excommunicated || emp->Religion > LastChristian) {
        // Ended before the refusal waits: a press as it closes may begin another command.
        const int refusal = emp->Excommunicated ? StrExcomParley : StrNotChristian;
        DeleteOpCmd(this);
        RefuseParley(refusal);
        return;
    }
    if (MapWn) MapWn->ShowMap(ModeTiesClaims, -1, false);
    if (BaseAWn && ChkArea(BaseAWn->Area, false)) {
        HandleAreaSelection(BaseAWn->Area);
        return;
    }
    bool any = false;
    for (short a = 1; a <= std::min<int>(NumAreas, MaxAreas) && !any; ++a) any = Claimable(a);
    if (MapWn) {
        MapWn->ClearAWn();
        if (any)
            MapWn->CenterAWn2Lines(Tx::N("Select an area to"), Tx::N("to claim by parley"), LTBLUE);
        else
            MapWn->CenterAWn2Lines(Tx::N("No areas"), Tx::N("to claim"), LTBLUE);
    }
    if (!any) DeleteOpCmd(this);
}

bool TVoteCmd::ChkArea(short area, bool showMsg) {
    if (!ValidArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const char* refusal = nullptr;
    if (a.Owner != ActiveEmp)
        refusal = TLMsg(3);  // "Not Controlled"
    else if (Has(a.Claims, ActiveEmp))
        refusal = TLMsg(26);  // "Already Claimed"
    else if (!Has(a.Ties, ActiveEmp))
        refusal = TLMsg(27);  // "Must Have Tie"
    else if (a.ParleyTried)
        refusal = Tx::N("Already Tried");
    else if (a.Religion < Catholic || a.Religion > LastChristian)
        refusal = TLMsg(28);  // "Invalid Relig"
    if (!refusal) return true;
    if (showMsg) Refuse(refusal);
    return false;
}

void TVoteCmd::HandleAreaSelection(short area) {
    if (!ValidArea(area) || !SelectBaseArea(area)) return;
    if (!ChkArea(area, true)) return;  // refused: another area may be picked
    Resolving = true;                  // nothing replaces the command while the parley runs
    const bool passed = RunVoteDlg(ActiveEmp, area, VoteClaim) != 0;
    if (GameEnding) return;
    Resolving = false;
    AreaRecord& a = Areas[area];
    a.ParleyTried = 1;
    if (passed) {
        a.Claims = static_cast<uint16_t>(a.Claims | 1u << ActiveEmp);
        if (MapWn) {
            // Another colouring (religion, language, population) keeps its colour.
            if (MapWn->BaseMode == ModePolitical) MapWn->ColorArea(area);
            MapWn->UpdateAreaBox(ModeTiesClaims, area);
        }
        if (BaseAWn) BaseAWn->UpdTiesClaims();
    }
    if (BaseAWn) BaseAWn->DispMsg(passed ? Tx::N("Claimed!") : Tx::N("Not Claimed"), LTBLUE, false);
    DeleteOpCmd(this);
}

void TVoteCmd::HandleAWnSelection() {
    RestoreMap = 1;
    if (MapWn) MapWn->ClearAWn();
    DeleteOpCmd(this);
}
