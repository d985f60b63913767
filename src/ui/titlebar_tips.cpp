/** @file titlebar_tips.cpp What each box of the title bar is, for its tooltip. */
#include "app/filetext.h"
#include "events/hcards.h"
#include "state/areadef.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

bool ShowsEmpire(int e) { return Empires && e >= 1 && e <= NumPlayers && e <= MaxEmpires; }

// In the order of the stature boxes. The texts are only marked here and translated when a tip is
// asked for.
const char* const StatureTips[3] = {
    Tx::N("Military stature: conquests, raids and defence"),
    Tx::N("Administration stature: rule, forts and armies"),
    Tx::N("Diplomatic stature: trade, diplomacy and parleys"),
};

}  // namespace

QString TTitleBarWn::ToolTipAt(QPoint p) const {
    const TTitleBarLayout& l = layout_;
    // May be 0 or negative when no empire is acting. ShowsEmpire refuses such values, so the card
    // slots then read as empty and the court has no name.
    const int e = ActiveEmp;
    const auto in = [&](const TRect& r) { return r.Contains(p.x(), p.y()); };
    // The first rectangle hit wins, so the boxes must be tested before the wide name area and
    // colour panel, which come last.
    for (int s = 0; s < 3; ++s)
        if (in(l.StatureBox[s])) return Tx::tr("%1 (0, 1, 2, 3, 5 or 9)").arg(Tx::tr(StatureTips[s]));
    for (int k = 0; k < MaxHoldingCards; ++k) {
        if (!in(l.CardSlot[k])) continue;
        const int card = ShowsEmpire(e) ? Empires[e].HoldingCards[k] : 0;
        if (card < 1 || card > NumCardKinds) return Tx::tr("An empty place for a holding card");
        // Both values go into one arg call, so a percent sign inside the card's name cannot be
        // taken for a place marker.
        return Tx::tr("%1 (%2): a click plays it").arg(HCLongName(card), QString::fromLatin1(HCStrings[card]));
    }
    if (in(l.LangFrame)) return Tx::tr("The empire's language and religion: a click shows them");
    if (in(l.OpsCircle)) return Tx::tr("Operations left this turn: each endeavour takes one");
    if (in(l.GoldPanel)) return Tx::tr("Gold in the treasury");
    if (in(l.CourtLine)) {
        // The court's area number is checked before it indexes Areas; without a usable one the
        // general text is given.
        if (ShowsEmpire(e) && Empires[e].CourtArea >= 1 && Empires[e].CourtArea <= NumAreas)
            return Tx::tr("The court: %1, where diplomacy starts and routes lead")
                .arg(DisplayText(Areas[Empires[e].CourtArea].Name));
        return Tx::tr("The court, where diplomacy starts and routes lead");
    }
    if (in(l.NameArea)) return Tx::tr("The empire whose turn it is");
    if (in(l.ColourPanel)) return Tx::tr("The empire's colour; the circle holds the operations left");
    return {};
}
