/** @file tax.h Taxation: the once-a-turn command that taxes or exploits an empire's areas, and its small menu. */
#pragma once

#include <QString>
#include <cstdint>

#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"

// The menu that stands in for the main menu while taxation runs: one column
// of four rows. A computer empire's menu stays disabled.
class TTaxMenu : public TCmdMenu {
    Q_OBJECT
public:
    enum Row : short { RowTitle = 0, RowTaxAll = 1, RowEndTax = 2, RowAmount = 3 };

    explicit TTaxMenu(QWidget* parent);
    ~TTaxMenu() override;

    // Row 3: the gold taxing every remaining taxable area would yield.
    void DispTaxLevel(short amount);
    // Row 1 goes blank and no longer answers: Tax All runs once.
    void DisableTaxAllCmd();
    void HilightRow(short row, bool on);

    void EvLButtonDown(QPoint point) override;
    QString BoxTip(short row) const override;

    QString TaxAllLabel;  ///< "Tax All", empty once used
    short TaxLevel = 0;   ///< the amount row 3 shows

protected:
    void DrawBoxes(TDC& dc) override;
};

extern TTaxMenu* TaxMenu;

// Taxation (command 2). Made with new by the main menu's Tax box and by the
// computer player; a computer empire's taxation runs to its end inside the
// constructor, so the caller looks at OpCmd afterwards, never at the pointer.
class TTaxCmd : public TOpCmd {
public:
    TTaxCmd();
    ~TTaxCmd() override;

    bool CanEnd() override { return false; }  // nothing may replace taxation
    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;
    void HandleSpecOp(short slot) override;

    // The gold taxing every remaining taxable area would yield.
    short CalcTaxLevel() const;
    // Taxes (ReqTax) or exploits (ReqExploit) CurArea; the tax requester's
    // cancel does nothing. `pause` paces Tax All.
    void TaxExploit(unsigned short choice, bool pause);
    // Advances `area` to the next area Tax All takes; false past the last.
    bool GetNextTaxableArea(short& area) const;
    // The computer plays Increased Revenue when it pays enough.
    void ChkCPIncRev();
    void TaxAllCmd();
    void EndTaxCmd();
    void AskForAreaMsg() const;
    void EndTaxRequester();

    // Owned by the active empire, not yet done, connected to the court and
    // with a social state of at least 1.
    bool Taxable(short area) const;

    uint8_t HasTaxed = 0;                 ///< 1 = an area was taxed or exploited (or a computer had nothing to tax)
    short CurArea = 0;                    ///< area selected, 0 = none
    uint8_t AreaDone[MaxAreas + 1] = {};  ///< by area: taxed or exploited this turn
    uint8_t IncRev = 0;                   ///< 1 = Increased Revenue is in force
    short IncRevSlot = -1;                ///< card slot of Increased Revenue when taxation began (people), -1 = none
    uint8_t ReqShown = 0;                 ///< 1 = the tax requester shows in the base window

private:
    // What an area yields when taxed at social state s: s, one more with
    // Increased Revenue.
    short TaxYield(short s) const;
    // Cost and rating boxes of an area about to be taxed.
    void ShowYieldAndRating(short area) const;
    // Rows of the menu, when it exists.
    void ShowTaxLevel() const;
};

// Where Tax All stops for an empire: a rebellion value of at most this (the
// court is always taken). People take 1; the computer dares more when poor.
short TaxAllThreshold(bool computer, int gold);
