/** @file armymtnc.h Army maintenance at the start of a turn: paying for armies beyond what areas support, and its menu.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"

// Armies an area supports without pay: its population value, none when that
// is not positive.
short SupportedArmies(const AreaRecord& area);
// Armies beyond the supported ones, each costing 1 gold a turn.
short ExcessArmies(const AreaRecord& area);

// Called by the turn sequence: true when a maintenance command started (it
// opens the main menu itself when it ends); false when no area of the active
// empire has excess armies.
bool ArmyMaintenance();

// The menu that stands in for the main menu while maintenance runs, drawn
// like the tax menu. A computer empire's menu stays disabled.
class TMtncMenu : public TCmdMenu {
    Q_OBJECT
public:
    enum Row : short { RowTitle = 0, RowAll = 1, RowEnd = 2, RowExcess = 3 };

    explicit TMtncMenu(QWidget* parent);
    ~TMtncMenu() override;

    // Row 3: the excess armies not yet dealt with.
    void DispMtncLevel(short excess);
    // Row 1 goes blank and no longer answers: All runs once.
    void DisableMaintainAllCmd();
    void HilightRow(short row, bool on);

    void EvLButtonDown(QPoint point) override;
    QString BoxTip(short row) const override;

    QString AllLabel;       ///< "All", empty once used
    short ExcessShown = 0;  ///< the number row 3 shows

protected:
    void DrawBoxes(TDC& dc) override;
};

extern TMtncMenu* MtncMenu;

// Maintenance (command 12). A computer empire's maintenance runs to its end
// inside the constructor, so the caller looks at OpCmd afterwards.
class TMtncCmd : public TOpCmd {
public:
    TMtncCmd();
    ~TMtncCmd() override;

    bool CanEnd() override { return false; }
    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;
    void HandleSpecOp(short) override {}  // no card can be played meanwhile

    // Settles CurArea: `gold` of its `excess` armies are paid for and stay,
    // the others are lost.
    void MaintainArmies(short excess, short gold);
    // Advances `area` to the next area All pays for; false past the last.
    bool GetNextMtncArea(short& area) const;
    void MaintainAllCmd();
    void EndMtncCmd();
    void AskForAreaMsg() const;
    void EndMtncRequester();

    short CurArea = 0;                ///< area selected, 0 = none
    short TotalExcess = 0;            ///< excess armies not yet dealt with, over all areas
    short Excess[MaxAreas + 1] = {};  ///< by area: excess armies not yet dealt with
    uint8_t ReqShown = 0;             ///< 1 = the gold requester shows in the base window

private:
    // Shows which armies of an area need pay on its map box.
    void MarkArea(short area);
    void ShowExcess() const;
};
