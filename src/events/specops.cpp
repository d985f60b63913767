/** @file specops.cpp The protocol every special-operation card command shares: start, area, yes/no requester, effect. */
#include "events/specops.h"

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"

// Takes a special-operation card from its start to its effect. Start looks for areas that pass
// Test, then uses the area already open, prompts for one or refuses the card. HandleAreaSelection
// tests the chosen area again with messages and offers the requester, whose answer makes
// HandleAreaRequester apply the effect and use up the card. Refusal and completion both end in
// DeleteOpCmd(this), so nothing may use the command afterwards. Kinds count from 1, so kind 1 maps
// to CmdFirstCard itself.
TSpecOpCmd::TSpecOpCmd(short kind) : TOpCmd(static_cast<short>(CmdFirstCard + kind - 1)), kind_(kind) { OpCmd = this; }

void TSpecOpCmd::RefuseCard(const TPanelLines& lines) {
    if (MapWn) {
        MapWn->ClearAWn();
        if (lines.l3)
            MapWn->CenterAWn3Lines(lines.l1, lines.l2, lines.l3, *lines.colour);
        else
            MapWn->CenterAWn2Lines(lines.l1, lines.l2, *lines.colour);
    }
    DeleteOpCmd(this);
}

void TSpecOpCmd::Start(int16_t boxMode, const TPanelLines& prompt, const TPanelLines& none, bool alwaysPrompts) {
    ShowMode();
    for (short a = 1; a <= NumAreas; ++a) {
        if (!Test(a, false)) continue;
        ++candidates_;
        // Areas already showing this box mode are left alone.
        if (MapWn && Marked(a) && Areas[a].BoxInfo != boxMode) MapWn->ShowMap(boxMode, a, false);
    }
    if (BaseAWn && IsEndeavourArea(BaseAWn->Area) && Test(BaseAWn->Area, false)) {
        HandleAreaSelection(BaseAWn->Area);
        return;
    }
    // With alwaysPrompts set, the command waits for a choice even when no area passed.
    if (candidates_ > 0 || alwaysPrompts) {
        if (MapWn) {
            MapWn->ClearAWn();
            if (prompt.l3)
                MapWn->CenterAWn3Lines(prompt.l1, prompt.l2, prompt.l3, *prompt.colour);
            else
                MapWn->CenterAWn2Lines(prompt.l1, prompt.l2, *prompt.colour);
        }
        return;
    }
    RefuseCard(none);
}

// The result is false whether or not a message is shown, so a caller can report and reject in one
// return.
bool TSpecOpCmd::Fail(const char* text, bool messages) {
    if (messages) Refuse(text);
    return false;
}

void TSpecOpCmd::ShowBaseArea(short area) {
    if (BaseAWn) BaseAWn->DisplayNewArea(area);
}

void TSpecOpCmd::BaseMsg(const char* text, uint32_t colour) {
    if (BaseAWn) BaseAWn->DispMsg(text, colour, false);
}

void TSpecOpCmd::HandleAreaSelection(short area) {
    // Choosing the current base area again is ignored, so its requester isn't offered twice.
    if (Resolving || !IsEndeavourArea(area) || area == BaseArea) return;
    if (BaseAWn) BaseAWn->RemoveRequester();
    SelectBaseArea(area);
    if (!Test(area, true)) return;
    Selected(area);
    ReqOffered = true;
    if (BaseAWn) BaseAWn->BoolRequester(Button());
}

void TSpecOpCmd::HandleAreaRequester(short choice) {
    if (Resolving) return;
    if (choice == ReqCancel) {
        EndByCancel();
        return;
    }
    // Only the answer to the requester offered after a passed test counts.
    if (!ReqOffered || !IsEndeavourArea(BaseArea)) return;
    const short area = BaseArea;
    if (BaseAWn) BaseAWn->RemoveRequester();
    ReqOffered = false;
    // While Apply runs, this flag makes the selection, requester and cancel handlers do nothing.
    Resolving = true;
    Apply(area);
    // When the game is ending, the card stays in the hand and Resolving stays set.
    if (GameEnding) return;
    Resolving = false;
    if (HasHCard(ActiveEmp, kind_)) DeleteHCard(ActiveEmp, kind_);
    if (MapWn) {
        // Boxes over the political map leave it political underneath: the
        // area takes its new colour first, and its box is drawn again over it.
        if (MapWn->BaseMode == ModePolitical) MapWn->ColorArea(area);
        MapWn->UpdateAreaBox(ModeTiesClaims, area);
    }
    DeleteOpCmd(this);
}

void TSpecOpCmd::HandleAWnSelection() {
    if (!Resolving) EndByCancel();
}

uint16_t ForeignTies(short emp, short area) {
    if (!IsEndeavourArea(area)) return 0;
    // Clears only emp's own bit: ties 0x0A with emp 1 leave 0x08, empire 3's tie.
    return static_cast<uint16_t>(Areas[area].Ties & ~(1u << emp));
}
