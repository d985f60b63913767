/** @file cmdmenu_tips.cpp What each box of the command menus does, for its tooltip. */
#include "ops/armymtnc.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"
#include "ui/platform/translate.h"

namespace {

// By box, in the order of CmdStrings and ScenCmdStrings.
const char* const PlayTips[8] = {
    Tx::N("Tax: tax or exploit your areas, once a turn"),
    Tx::N("Rule: raise an area's social state or calm its unrest"),
    Tx::N("Raid: strike another's area for booty"),
    Tx::N("Move: move armies to your own area, or conquer another's"),
    Tx::N("Fort: build a fort in one of your areas"),
    Tx::N("Army: raise an army in one of your areas"),
    Tx::N("Trade: a little gold from an area where you hold a tie"),
    Tx::N("Dip: diplomacy from your court: ties, claims and takeovers"),
};
// TMainMenu::BoxTip reads this table instead of PlayTips while ScenEdFlag is set. The box number
// is the index, so moving a box in the editor menu means moving its entry here too.
const char* const EditorTips[8] = {
    Tx::N("Area: click areas to edit them"),
    Tx::N("Emp: edit the empires"),
    Tx::N("Rel: pick a religion in the legend, then paint areas with it"),
    Tx::N("Lang: pick a language in the legend, then paint areas with it"),
    Tx::N("Pop: pick a population in the legend, then paint areas with it"),
    Tx::N("SeaF: click areas to switch their seafaring"),
    Tx::N("Year: the scenario's starting year"),
    Tx::N("Save: save the scenario"),
};

}  // namespace

// In a one-column menu GetCmdBox still counts two boxes to a row, so the index is halved before
// BoxTip sees it. A point on the right half of row 2 gives index 5, and 5 / 2 = 2 is the row; in a
// two-column menu 5 stays box 5. Where GetCmdBox finds no box, the tip is empty.
QString TCmdMenu::ToolTipAt(QPoint point) const {
    short index = 0;
    if (!GetCmdBox(point, index)) return {};
    return BoxTip(Columns == 2 ? index : short(index / 2));
}

QString TCmdMenu::BoxTip(short) const { return {}; }

// The editor is tested before TaxedFlag, so box 0 keeps its editor tip whatever that flag says.
// The bound of 8 protects the two tables independently of CmdCount.
QString TMainMenu::BoxTip(short box) const {
    if (box < 0 || box >= CmdCount || box >= 8) return {};
    if (ScenEdFlag) return EditorTips[box];
    if (box == 0 && TaxedFlag) return Tx::tr("End: end the turn");
    return PlayTips[box];
}

// An empty TaxAllLabel means the row offers nothing at the moment, so it gets no tip either; the
// other named rows have one at all times.
QString TTaxMenu::BoxTip(short row) const {
    switch (row) {
        case RowTitle:
            return Tx::tr("Taxation: click your areas to tax or exploit them");
        case RowTaxAll:
            return TaxAllLabel.isEmpty() ? QString() : Tx::tr("Tax All: tax every area where it is safe");
        case RowEndTax:
            return Tx::tr("End Tax: end the taxation");
        case RowAmount:
            return Tx::tr("The gold taxing every remaining area would bring");
        default:
            return {};
    }
}

// As in the tax menu, the row for everything has a tip only while its label is set. Rows without a
// case get an empty string.
QString TMtncMenu::BoxTip(short row) const {
    switch (row) {
        case RowTitle:
            return Tx::tr("Maintenance: each army beyond an area's population costs 1 gold");
        case RowAll:
            return AllLabel.isEmpty() ? QString() : Tx::tr("All: pay for every army the gold allows");
        case RowEnd:
            return Tx::tr("End: the armies not paid for are lost");
        case RowExcess:
            return Tx::tr("The armies not yet paid for");
        default:
            return {};
    }
}
