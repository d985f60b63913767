/** @file cmdmenu_tips.cpp What each box of the command menus does, for its tooltip. */
#include "ops/armymtnc.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"

namespace {

// By box, in the order of CmdStrings and ScenCmdStrings.
const char* const PlayTips[8] = {
    "Tax: tax or exploit your areas, once a turn",
    "Rule: raise an area's social state or calm its unrest",
    "Raid: strike another's area for booty",
    "Move: move armies to your own area, or conquer another's",
    "Fort: build a fort in one of your areas",
    "Army: raise an army in one of your areas",
    "Trade: a little gold from an area where you hold a tie",
    "Dip: diplomacy from your court: ties, claims and takeovers",
};
const char* const EditorTips[8] = {
    "Area: click areas to edit them",
    "Emp: edit the empires",
    "Rel: pick a religion in the legend, then paint areas with it",
    "Lang: pick a language in the legend, then paint areas with it",
    "Pop: pick a population in the legend, then paint areas with it",
    "SeaF: click areas to switch their seafaring",
    "Year: the scenario's starting year",
    "Save: save the scenario",
};

}  // namespace

QString TCmdMenu::ToolTipAt(QPoint point) const {
    short index = 0;
    if (!GetCmdBox(point, index)) return {};
    return BoxTip(Columns == 2 ? index : short(index / 2));
}

QString TCmdMenu::BoxTip(short) const { return {}; }

QString TMainMenu::BoxTip(short box) const {
    if (box < 0 || box >= CmdCount || box >= 8) return {};
    if (ScenEdFlag) return EditorTips[box];
    if (box == 0 && TaxedFlag) return QStringLiteral("End: end the turn");
    return PlayTips[box];
}

QString TTaxMenu::BoxTip(short row) const {
    switch (row) {
        case RowTitle:
            return QStringLiteral("Taxation: click your areas to tax or exploit them");
        case RowTaxAll:
            return TaxAllLabel.isEmpty() ? QString() : QStringLiteral("Tax All: tax every area where it is safe");
        case RowEndTax:
            return QStringLiteral("End Tax: end the taxation");
        case RowAmount:
            return QStringLiteral("The gold taxing every remaining area would bring");
        default:
            return {};
    }
}

QString TMtncMenu::BoxTip(short row) const {
    switch (row) {
        case RowTitle:
            return QStringLiteral("Maintenance: each army beyond an area's population costs 1 gold");
        case RowAll:
            return AllLabel.isEmpty() ? QString() : QStringLiteral("All: pay for every army the gold allows");
        case RowEnd:
            return QStringLiteral("End: the armies not paid for are lost");
        case RowExcess:
            return QStringLiteral("The armies not yet paid for");
        default:
            return {};
    }
}
