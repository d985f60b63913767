/** @file minpower_window.cpp "Minor Power Display": one row for each minor power in play. */
#include <QCloseEvent>
#include <QPainter>
#include <QString>

#include "app/gamewin.h"
#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "minor/minpower.h"
#include "state/areadef.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/translate.h"

// Shows the minor powers in play as a table in a popup window. MPSummary is the way in: it makes
// the window, refreshes the one open, or closes it when no minor power is left. MPWin points to
// the window from its constructor to its destructor, which also saves its place for the next one.
// Paint reads MinorPower and Areas afresh, so a repaint is enough to show changed figures, while a
// changed number of rows needs Refresh to fit the height as well.
TMPWin* MPWin = nullptr;
QPoint TMPWin::LastPosition = TMPWin::FirstPosition;

namespace {

struct Column {
    const char* title;
    int left, right;
};
constexpr Column Columns[] = {{Tx::N("Code"), 0, 40},    {Tx::N("Court"), 40, 144}, {Tx::N("King"), 144, 200},  {Tx::N("Actv"), 200, 256},
                              {Tx::N("Areas"), 256, 312}, {Tx::N("Forts"), 312, 368}, {Tx::N("Armies"), 368, 432}};
constexpr int CourtNameChars = 12;

// One row more than the live minor powers, for the header: three powers give 20 * (3 + 1) = 80
// pixels.
QSize ClientSize() { return QSize(TMPWin::Width, TMPWin::RowHeight * (CountMinors() + 1)); }

void Cell(TDC& dc, int column, int row, uint32_t fill, const QString& text) {
    const TRect rect{Columns[column].left, row * TMPWin::RowHeight, Columns[column].right,
                     (row + 1) * TMPWin::RowHeight};
    dc.SetPen(TPen(TColor(BlackColor)));
    dc.SetBrush(TBrush(fill));
    dc.Rectangle(rect);
    dc.DrawText(text, rect, DtCenter | DtVCenter | DtSingleLine);
}

}  // namespace

TMPWin::TMPWin(QWidget* parent)
    : TPopupWindow(parent, Tx::tr("Minor Power Display"), LastPosition, ClientSize()) {
    if (MPWin) {
        FatalError("TMPWin");
        DeferDelete(MPWin);
    }
    MPWin = this;
}

TMPWin::~TMPWin() {
    LastPosition = ScreenPosition();
    // Cleared only when it still points here, so that a window deleted late does not wipe out the
    // pointer to its successor.
    if (MPWin == this) MPWin = nullptr;
}

void TMPWin::Refresh() {
    // Minor powers may have been born since the window opened.
    SetClientSize(ClientSize());
    InvalidateNow();
}

void TMPWin::closeEvent(QCloseEvent* event) {
    event->accept();
    if (MPWin == this) DeferDelete(MPWin);
}

void TMPWin::Paint(QPainter& painter, const TRect&) {
    QImage picture = NewPicture(width(), height(), TColor(NEUTRAL));
    {
        TDC dc(picture);
        dc.SetFont(CreateTimesFont(14, 400, false));
        dc.SetTextColor(TColor(BlackColor));
        for (int c = 0; c < int(std::size(Columns)); ++c) Cell(dc, c, 0, OFFWHITE, QString::fromLatin1(Columns[c].title));
        int row = 1;
        for (short m = 1; m <= MaxMinors; ++m) {
            // The row number advances apart from m, so free slots leave no gap: live slots 1 and 4
            // fill rows 1 and 2.
            if (!IsLiveMinor(m)) continue;
            const MinorPowerRecord& mp = MinorPower[m];
            int areas = 0, forts = 0, armies = 0;
            for (int a = 1; a <= NumAreas && a <= MaxAreas; ++a)
                if (Areas[a].MinorOwner == m) ++areas, forts += Areas[a].Forts, armies += Areas[a].Armies;
            QString court = Tx::tr("Mongols");
            if (mp.Type != MPMongols) {
                // A seat outside the area table leaves the cell empty instead of indexing Areas
                // with it.
                const bool seat = mp.HomeArea >= 1 && mp.HomeArea <= NumAreas && mp.HomeArea <= MaxAreas;
                court = seat ? DisplayText(Areas[mp.HomeArea].Name).left(CourtNameChars)
                             : QString();
            }
            Cell(dc, 0, row, GetMPColor(m), QString());
            Cell(dc, 1, row, NEUTRAL, court);
            Cell(dc, 2, row, NEUTRAL,
                 QStringLiteral("%1-%2-%3")
                     .arg(mp.Statures[Military])
                     .arg(mp.Statures[Administration])
                     .arg(mp.Statures[Diplomatic]));
            // Age counts rounds of five years, so an age of 3 shows as 15.
            Cell(dc, 3, row, NEUTRAL, QString::number(mp.Age * 5));
            Cell(dc, 4, row, NEUTRAL, QString::number(areas));
            Cell(dc, 5, row, NEUTRAL, QString::number(forts));
            Cell(dc, 6, row, NEUTRAL, QString::number(armies));
            ++row;
        }
    }
    painter.drawImage(0, 0, picture);
}

void MPSummary() {
    if (CountMinors() == 0) {
        if (MPWin) {
            // Hidden first, so that it leaves the screen without waiting for the deferred
            // deletion.
            MPWin->hide();
            DeferDelete(MPWin);
        }
        return;
    }
    if (MPWin) {
        MPWin->Refresh();
        return;
    }
    auto* window = new TMPWin(GameWin);  // takes its place in MPWin
    window->show();
}

QString TMPWin::ToolTipAt(QPoint p) const {
    static const char* const tips[] = {
        Tx::N("The minor power's colour"),
        Tx::N("Its seat"),
        Tx::N("Its statures: military-administration-diplomatic"),
        Tx::N("Years it has been in play"),
        Tx::N("Areas it holds"),
        Tx::N("Forts in its areas"),
        Tx::N("Armies in its areas"),
    };
    // The tips stand in the order of Columns and must change with it. The right edge is excluded,
    // so x = 40 belongs to "Court"; y is not looked at, so the header gives the same tips.
    for (size_t c = 0; c < std::size(Columns); ++c)
        if (p.x() >= Columns[c].left && p.x() < Columns[c].right) return tips[c];
    return {};
}
