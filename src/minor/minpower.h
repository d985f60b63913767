/** @file minpower.h Minor powers: their appearance, their phase at the start of a round, a new seat, collapse, and
 * their status window. */
#pragma once

#include <QPoint>
#include <cstdint>

#include "ui/platform/popup.h"

enum MinorPowerType : int16_t { MPFree = 0, MPNormal = 1, MPRaider = 2, MPMagnate = 3, MPMongols = 4 };

// "Minor Power", "Raider", "Power Magnate", "Mongols"; empty for anything else.
const char* MPKindName(int type);
// A minor power index 1..6 whose slot is in use.
bool IsLiveMinor(int m);
// Slots in use, which NumMinors follows.
short CountMinors();

// The appearance phase at the start of a round: new minor powers are born
// where the scenario allows them, by chance.
void MPAppearance();
// A new minor power in area, taking it from its owner.
void IntroMP(short area);
// The first free slot 1..6; 0 (reported) when there is none.
short GetFreeMPIndex();
// The statures of an ordinary minor power, from one roll.
void SetMPStatVals(short m);

// The minor powers' phase at the start of a round: each ages, may collapse,
// drops what it cannot hold and takes its operations.
void MPOperations();
bool AnyMPAreas(short m);
// A roll against three times its age (twice for a power magnate): true
// when m collapsed, or ended for want of a seat.
bool ChkMPCollapse(short m);
// After m lost an area: a new seat when the old one is gone, of the old
// seat's religion and language; true when there was none and m ended. hdr:
// the title bar shows m again.
bool ChkMPDemise(short m, bool hdr);
// m collapses and its areas are freed.
void DeleteMP(short m);
void ClearMPAreas(short m);
// Frees the areas of m beyond route cost 2 of its seat that are not joined
// to such an area by land through its own areas.
void DeleteUnattachedAreas(short m);
// The Mongols gather: 3 armies at their seat, 1 in each of their areas
// beside it, none elsewhere.
void MongolArmies(short m);

// The Status menu's "Minor Power Display": opened, refreshed, or closed
// when no minor power is left.
void MPSummary();

// "Minor Power Display": a row of 20 pixels for each minor power under a
// header row, 432 pixels wide.
class TMPWin : public TPopupWindow {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static constexpr int Width = 432;
    static constexpr QPoint FirstPosition{120, 180};

    explicit TMPWin(QWidget* parent);
    ~TMPWin() override;

    // Fits the window to the minor powers now in play and repaints it.
    void Refresh();
    void Paint(QPainter& painter, const TRect& invalid) override;
    // What the column under the point shows.
    QString ToolTipAt(QPoint point) const override;

    static QPoint LastPosition;  ///< where the window stood when it last closed

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TMPWin* MPWin;
