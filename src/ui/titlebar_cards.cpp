/** @file titlebar_cards.cpp Clicks on the title bar and the playing of a holding card from it. */
#include "app/gamewin.h"
#include "app/tlutils.h"
#include "events/death.h"
#include "events/spopcmds.h"
#include "events/hcards.h"
#include "events/stature.h"
#include "events/vote.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/titlebar.h"

namespace {

// Cards whose play replaces the current command; the others act beside it.
bool PlayEndsCommand(int card) {
    // DoSpecOp asks this twice: before the play, to choose between ending the running command and
    // lighting the card's slot, and after it, to know whether there is a slot to unlight.
    switch (card) {
        case HcIncRevenue:
        case HcMilAdvance:
        case HcExtraOps:
        case HcImpDefense:
            return false;
        default:
            return true;
    }
}

// A card that is used elsewhere says so for a while beside the bar.
void ShowCardNote(int stringId) {
    char text[80];
    GetStrRes(stringId, text, sizeof text);
    TTempMsgDlg note(QString::fromLatin1(text), 260, 100, 25, GameWin);
    note.Execute();
}

// Extra Operations: two more operations at once, unless a command that may
// not be interrupted is running.
void PlayExtraOps(int emp) {
    // CanEnd is asked before anything changes, so a refusal leaves the operations, the card and
    // the running command as they were.
    if (OpCmd) {
        if (!OpCmd->CanEnd()) return;
        DeleteOpCmd(OpCmd);
        if (MapWn) {
            MapWn->ClearAWn();
            MapWn->DispLegendWn();
        }
    }
    Empires[emp].Operations = static_cast<int16_t>(Empires[emp].Operations + 2);
    // The card goes before the bar is redrawn, so that DispSpecOps no longer finds it among the
    // empire's cards.
    DeleteHCard(static_cast<short>(emp), HcExtraOps);
    if (TitleBarWn) {
        TitleBarWn->DispRYC(emp);
        TitleBarWn->DispSpecOps(emp);
    }
}

}  // namespace

void TTitleBarWn::EvLButtonDown(QPoint point) {
    if (!ValidEmp() || ActiveEmp == 0) return;
    const int emp = ActiveEmp;
    for (int k = 0; k < MaxHoldingCards; ++k) {
        if (!layout_.CardSlot[k].Contains(point.x(), point.y())) continue;
        // An empty slot swallows the click. Only human-range empires pass, because ActiveEmp may
        // also be negative and must not index Empires.
        if (emp < 1 || emp > NumPlayers || Empires[emp].HoldingCards[k] == 0) return;
        // A running command gets the slot number first and decides what the click means to it;
        // DoSpecOp is called directly only when there is none.
        if (OpCmd)
            OpCmd->HandleSpecOp(static_cast<short>(k));
        else
            DoSpecOp(k);
        return;
    }
    if (layout_.LangFrame.Contains(point.x(), point.y()) && emp >= 1 && emp <= NumPlayers) {
        TRelLangDlg dialog(GameWin ? static_cast<QWidget*>(GameWin) : window(), emp);
        // The scope is declared after the dialog and lasts until the block ends, so it covers the
        // whole of Execute.
        const AskedScope asked(ActingPerson());
        dialog.Execute();
    }
}

void TTitleBarWn::DoSpecOp(int slot) {
    const int emp = ActiveEmp;
    const bool validSlot = emp >= 1 && emp <= NumPlayers && slot >= 0 && slot < MaxHoldingCards;
    // A bad empire or slot becomes card 0, the same value as an empty slot, so the one range test
    // below catches both before any card is played.
    const int card = validSlot ? Empires[emp].HoldingCards[slot] : 0;
    if (card < 1 || card > NumCardKinds) {
        FatalError("DoSpecOp");
        return;
    }
    // A card's command has the card number plus 49 as its id, so card 3 matches command 52.
    // Clicking the card that is already being played therefore does nothing.
    if (OpCmd && OpCmd->CmdId == card + 49) return;
    if (PlayEndsCommand(card)) {
        if (OpCmd) {
            // The old command has to agree to end before the new one is created; if it refuses,
            // the card stays unplayed.
            if (!OpCmd->CanEnd()) return;
            DeleteOpCmd(OpCmd);
        }
    } else {
        HilightSpecOp(emp, slot, true);
    }

    switch (card) {
        case HcROC:
            new TROCCard();
            break;
        case HcDynInh:
            new TDynInh();
            break;
        case HcVolStatChk:
            // This card belongs to the group that ends a command, so it was not lit above. It is
            // lit here for the length of the check, and DispSpecOps then redraws the cards.
            HilightSpecOp(emp, slot, true);
            VolStatCheck(Military);
            DispSpecOps(emp);
            break;
        case HcDipCoup:
            new TDipCoup();
            break;
        case HcSubversion:
            new TSubversion();
            break;
        case HcIncRevenue:
            ShowCardNote(48);
            break;
        case HcExtraVotes:
            new TVoteCmd();
            break;
        case HcMilAdvance:
            ShowCardNote(50);
            break;
        case HcRelFervor:
            new TRelConv();
            break;
        case HcExtraOps:
            PlayExtraOps(emp);
            break;
        case HcRevolution:
            Assassination(0);
            break;
        case HcImpDefense:
            ShowCardNote(51);
            break;
    }

    // Extra Operations may have removed its card by now, so the slot is looked up again instead of
    // reusing the old number, and nothing is unlit when no such card is left.
    if (!PlayEndsCommand(card) && HasHCard(static_cast<short>(emp), static_cast<short>(card)))
        HilightSpecOp(emp, GetHCIndex(static_cast<short>(emp), static_cast<short>(card)), false);
}
