/** @file status_win.cpp The empire status display and the enemy rating display of the Status menu. */
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

#include "app/gamewin.h"
#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/popup.h"
#include "ui/platform/random.h"
#include "ui/platform/screenpos.h"
#include "ui/platform/translate.h"
#include "ui/status.h"

// Draws the two status tables into off-screen pictures and manages the pop-ups that show them. A
// menu function first brings the points up to date where its table needs it, then redraws the open
// window or creates a new one, which registers itself in its global, VPWin or ERDWin. The ranking
// table runs CalcColumns, CalcRanking and Draw in that order, since ties are settled by area
// counts and rows follow the ranking. The enemy matrix reads the ratings straight from the empire
// records. Closing goes from closeEvent or CloseWindow to Forget, which frees the global at once
// and leaves the deletion for later.
TVPWin* VPWin = nullptr;
TERDWin* ERDWin = nullptr;
QPoint TVPWin::Position{100, 180};
QPoint TERDWin::Position{140, 180};

namespace {

constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr unsigned Centred = DtCenter | DtVCenter | DtSingleLine;
constexpr int NameInset = 4;  // the empire's name stands this far from its cell's left edge

// Columns of the empire status display, x from and to.
struct TColumn {
    // Kept as source text; Draw translates it each time, so the table itself can stay constexpr.
    const char* title;
    // The left edge belongs to the column and the right edge to its neighbour: x = 104 is King,
    // not Empire. The columns join without gaps and end at 526, the ClientWidth of the window.
    int left, right;
};
// The order is shared with VPColumn, the texts in TVPWin::Draw and the tips in TVPWin::ToolTipAt.
// A new or moved column has to change in all four places, or values appear under the wrong
// heading.
constexpr TColumn VPColumns[] = {
    {Tx::N("Empire"), 0, 104}, {Tx::N("King"), 104, 160},  {Tx::N("Actv"), 160, 200}, {Tx::N("Gold"), 200, 240},
    {Tx::N("Op"), 240, 272},   {Tx::N("Areas"), 272, 320}, {Tx::N("Tax"), 320, 360},  {Tx::N("Mtnc"), 360, 400},
    {Tx::N("Conv"), 400, 440}, {Tx::N("VPs"), 440, 480},   {Tx::N("Avg"), 480, 526},
};
enum VPColumn { ColEmpire, ColKing, ColActv, ColGold, ColOp, ColAreas, ColTax, ColMtnc, ColConv, ColVPs, ColAvg };

// The matrix fills its window exactly: 104 + 8 * 40 = 424 wide, and nine rows of 20, the heading
// included, reach y = 180, where the legend takes the last 20 pixels.
constexpr int ERDNameWidth = 104;  // the enemy matrix's name column
constexpr int ERDCellWidth = 40;
constexpr int ERDRows = MaxEmpires;  // always eight rows and columns
constexpr int ERDRowHeight = 20;

// Gives 0 while no empire records are loaded, and otherwise caps the count so that loops over
// 1..Players() stay inside arrays of MaxEmpires + 1.
int Players() { return Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0; }

// The old system font, as the message panel stands it in.
QFont StatusFont() { return TimesFontByPixels(16, FwBold); }

// Reads the record unchecked, so callers first make sure that e lies in 1..Players().
QString Name(int e) { return DisplayText(Empires[e].ShortName); }

// A cell: a black one-pixel outline round its fill, the text on one line.
void DrawCell(TDC& dc, const TRect& rect, uint32_t fill, const QString& text, unsigned format = Centred) {
    dc.SetPen(TPen(TColor(BlackColor)));
    dc.SetBrush(TBrush(fill));
    dc.Rectangle(rect);
    if (text.isEmpty()) return;
    TRect place = rect;
    // Left-aligned text only; moving the edge of a centred text would push it off the middle by
    // half the inset.
    if (!(format & DtCenter)) place.left += NameInset;
    dc.DrawText(text, place, format);
}

QString Num(int n) { return QString::number(n); }

QWidget* StatusParent() { return GameWin; }

}  // namespace

// ---- the pop-up ----

TStatusWin::TStatusWin(QWidget* parent, int width, int height, const QString& title, QPoint& position)
    : TImageWindow(parent, TRect{0, 0, width, height}), position_(position) {
    // CustomizeWindowHint drops Qt's default decorations, so the title, system menu and close box
    // named here are what remains and no minimize or maximize button appears.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Translated(title));
    setFixedSize(width, height);
    PlaceAtScreen(this, position.x(), position.y());
}

// A change of size replaces the picture with a blank one, so this has to run before a TDC is
// opened on Image() and everything must be drawn again afterwards.
void TStatusWin::ResizeClient(int width, int height) {
    if (Image().width() == width && Image().height() == height) return;
    Image() = NewPicture(width, height, TColor(PureWhite));
    setFixedSize(width, height);
}

void TStatusWin::CloseWindow() {
    // Read while the window is still on screen. The reference leads to the static Position of the
    // derived class, which outlives the window.
    position_ = ScreenPosOf(this);
    Forget();  // hides the window and deletes it later
}

void TStatusWin::closeEvent(QCloseEvent* event) {
    event->ignore();  // the window goes through CloseWindow, never by Qt alone
    CloseWindow();
}

void TStatusWin::keyPressEvent(QKeyEvent* event) {
    if (!CloseOnEscape(this, event)) TImageWindow::keyPressEvent(event);
}

// ---- the empire status display ----

TVPWin::TVPWin(QWidget* parent, bool finalRanking)
    : TStatusWin(parent, ClientWidth, RowHeight * Players() + RowHeight,
                 finalRanking ? Tx::tr("Final Ranking") : Tx::tr("Empires Status Display"), Position) {
    // One window of the kind at a time: an older one still registered is reported and closed
    // before the global is taken over, because the call goes through that same global.
    if (VPWin) {
        FatalError("TVPWin");
        VPWin->CloseWindow();
    }
    VPWin = this;
    CalcColumns();
    CalcRanking();
    Draw();
}

// Covers a window destroyed without CloseWindow, for instance by its parent. After a normal close
// the global may already hold a newer window, which the comparison protects.
TVPWin::~TVPWin() {
    if (VPWin == this) VPWin = nullptr;
}

void TVPWin::Forget() {
    if (VPWin == this) VPWin = nullptr;
    TVPWin* self = this;
    DeferDelete(self);
}

// Starts from zero on each call and makes one pass over the areas. Areas whose owner is not a
// playing empire are skipped, which also keeps the index in range.
void TVPWin::CalcColumns() {
    std::fill(std::begin(AreaCount), std::end(AreaCount), 0);
    std::fill(std::begin(TaxSum), std::end(TaxSum), 0);
    std::fill(std::begin(MtncSum), std::end(MtncSum), 0);
    const int n = Players();
    for (int a = 1; a <= std::clamp<int>(NumAreas, 0, MaxAreas); ++a) {
        const AreaRecord& area = Areas[a];
        const int e = area.Owner;
        if (e < 1 || e > n) continue;
        ++AreaCount[e];
        if (area.CurSS > 0) TaxSum[e] = static_cast<int16_t>(TaxSum[e] + area.CurSS);
        const int pop = area.PopVal, armies = area.Armies;
        // Counts the armies above the population: 5 armies on population 3 add 2. A population of
        // zero or below supports none, so 2 armies on -1 add 2, not 3.
        if (pop < armies) MtncSum[e] = static_cast<int16_t>(MtncSum[e] + (pop > 0 ? armies - pop : armies));
    }
}

void TVPWin::SwitchOrder(int i, int j) { std::swap(RankOrder[i], RankOrder[j]); }

// Exchange sort: place i is compared with each later place and gives way to a better empire. With
// equal VP and round points of 5 and 8, the empire with 8 moves up.
void TVPWin::CalcRanking() {
    const int n = Players();
    // Ranks beyond the number of players hold 0, which Draw skips.
    for (int k = 0; k <= MaxEmpires; ++k) RankOrder[k] = static_cast<int16_t>(k <= n ? k : 0);
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            // Read anew in each step, since SwitchOrder may just have put another empire at place
            // i.
            const int a = RankOrder[i], b = RankOrder[j];
            const int vpA = Empires[a].VP, vpB = Empires[b].VP;
            bool first = vpB > vpA;
            if (!first && vpB == vpA) {
                first = RoundVP[b] > RoundVP[a];
                if (!first && RoundVP[b] == RoundVP[a]) {
                    first = AreaCount[b] > AreaCount[a];
                    // Drawn again on each recalculation, so fully tied empires can change places
                    // between two refreshes.
                    if (!first && AreaCount[b] == AreaCount[a]) first = RandomN(100) < 50;
                }
            }
            if (first) SwitchOrder(i, j);
        }
    }
}

void TVPWin::UpdateVPDisp() {
    CalcColumns();
    CalcRanking();
    Draw();
}

void TVPWin::Draw() {
    const int n = Players();
    // Must come before the TDC, as it may replace the picture that the TDC draws on.
    ResizeClient(ClientWidth, RowHeight * n + RowHeight);
    TDC dc(Image());
    dc.SetFont(StatusFont());
    dc.SetTextColor(TColor(BlackColor));
    for (const TColumn& c : VPColumns) DrawCell(dc, TRect{c.left, 0, c.right, RowHeight}, OFFWHITE, Tx::tr(c.title));  // a heading, even one spelled like a name
    for (int k = 1; k <= n; ++k) {
        const int e = RankOrder[k];
        if (e < 1 || e > n) continue;
        const EmpireRecord& emp = Empires[e];
        const uint32_t fill = GetPureEmpColor(e);
        // Statures 3, 2 and 4 read 3-2-4, or 3*2*4 for a king without an heir.
        const char* kingFormat = emp.Heirless ? "%1*%2*%3" : "%1-%2-%3";
        const QString king = QString(kingFormat)
                                 .arg(emp.Statures[Military])
                                 .arg(emp.Statures[Administration])
                                 .arg(emp.Statures[Diplomatic]);
        const QString texts[] = {
            Name(e),           king,           Num(emp.KingYears), Num(emp.Gold),   Num(emp.Operations),
            Num(AreaCount[e]), Num(TaxSum[e]), Num(MtncSum[e]),    Num(emp.ConvVP), Num(RoundVP[e]),
            Num(emp.VP)};
        for (int c = ColEmpire; c <= ColAvg; ++c) {
            const TRect cell{VPColumns[c].left, RowHeight * k, VPColumns[c].right, RowHeight * k + RowHeight};
            // White marks an excommunicated king in this one cell; the rest of the row keeps the
            // empire's colour.
            const uint32_t cellFill = c == ColKing && emp.Excommunicated ? PureWhite : fill;
            DrawCell(dc, cell, cellFill, texts[c], c == ColEmpire ? DtLeft | DtVCenter | DtSingleLine : Centred);
        }
    }
    InvalidateNow();
}

// ---- the enemy rating display ----

TERDWin::TERDWin(QWidget* parent)
    : TStatusWin(parent, ClientWidth, ClientHeight, Tx::tr("Enemy Rating Display"), Position) {
    if (ERDWin) {
        FatalError("TERDWin");
        ERDWin->CloseWindow();
    }
    ERDWin = this;
    Draw();
}

TERDWin::~TERDWin() {
    if (ERDWin == this) ERDWin = nullptr;
}

void TERDWin::Forget() {
    if (ERDWin == this) ERDWin = nullptr;
    TERDWin* self = this;
    DeferDelete(self);
}

void TERDWin::Draw() {
    const int n = Players();
    TDC dc(Image());
    dc.SetFont(StatusFont());
    dc.SetTextColor(TColor(BlackColor));
    auto nameCell = [&](const TRect& rect, int e, int chars) {
        // Rows and columns beyond the players turn grey before any empire record is read.
        if (e > n) {
            DrawCell(dc, rect, LTGRAY, QString());
            return;
        }
        // Column headings are cut to three letters for their narrow cells; chars = 0 asks for the
        // whole name.
        const QString name = chars > 0 ? Name(e).left(chars) : Name(e);
        DrawCell(dc, rect, GetPureEmpColor(e), name);
    };
    DrawCell(dc, TRect{0, 0, ERDNameWidth, ERDRowHeight}, LTGRAY, Tx::tr("Empire"));
    for (int j = 1; j <= ERDRows; ++j) {
        const int x = ERDNameWidth + (j - 1) * ERDCellWidth;
        nameCell(TRect{x, 0, x + ERDCellWidth, ERDRowHeight}, j, 3);
    }
    for (int i = 1; i <= ERDRows; ++i) {
        const int y = i * ERDRowHeight;
        nameCell(TRect{0, y, ERDNameWidth, y + ERDRowHeight}, i, 0);
        for (int j = 1; j <= ERDRows; ++j) {
            const int x = ERDNameWidth + (j - 1) * ERDCellWidth;
            // Blank on the diagonal and for absent empires; the rating is read only when this
            // holds.
            const bool shown = i <= n && j <= n && i != j;
            DrawCell(dc, TRect{x, y, x + ERDCellWidth, y + ERDRowHeight}, OFFWHITE,
                     shown ? Num(Empires[i].EnemyRating[j]) : QString());
        }
    }
    DrawCell(dc, TRect{0, 180, ClientWidth, ClientHeight}, PureWhite, Tx::N("+ is Friendly  - is Unfriendly"));
    InvalidateNow();
}

// ---- the Status menu and the turn sequence ----

namespace {

// The caption flag reaches a newly created window only; one already open is recalculated and keeps
// its caption.
void ShowVPWin(bool finalRanking) {
    if (VPWin) {
        VPWin->UpdateVPDisp();
        return;
    }
    auto* window = new TVPWin(StatusParent(), finalRanking);
    window->show();
}

}  // namespace

void VPDisp() {
    CalcVP();
    ShowVPWin(false);
}

void BankedVPDisp() {
    // Draw and CalcRanking read the shared RoundVP, so the history values are copied back into it,
    // for unused empire slots too.
    for (int e = 1; e <= MaxEmpires; ++e) RoundVP[e] = VPHistoryOf(e, Round);
    ShowVPWin(false);
}

void LastVPDisp() {
    // CalcVP is left out, so the scores and the history keep the values they have.
    CalcRoundVPs();
    ShowVPWin(true);
}

void EnemyRatingDisp() {
    if (ERDWin) {
        ERDWin->Draw();
        return;
    }
    auto* window = new TERDWin(StatusParent());
    window->show();
}

bool VPWinOpen() { return VPWin != nullptr; }

// Recounts areas, tax and maintenance but not the victory points; those appear as last calculated.
void UpdateVPDisp() {
    if (VPWin) VPWin->UpdateVPDisp();
}

void CloseVPWin() {
    if (VPWin) VPWin->CloseWindow();
}

// ---- tooltips ----

QString TVPWin::ToolTipAt(QPoint p) const {
    static const char* const tips[] = {
        Tx::N("Empire, in the order of the ranking"),
        Tx::N(
            "The king's statures: military-administration-diplomatic (between stars: heirless; white: excommunicated)"),
        Tx::N("Years the king has reigned"),
        Tx::N("Gold in the treasury"),
        Tx::N("Operations left this turn"),
        Tx::N("Areas held"),
        Tx::N("Gold from taxing every area of positive social state"),
        Tx::N("Armies beyond what the areas' population supports"),
        Tx::N("Victory points from conversions this round"),
        Tx::N("Victory points of this round: each area's social state + 3, + 6 when claimed"),
        Tx::N("The score: twice the average of the rounds, once this round, over three"),
    };
    // The height is ignored, so a heading and the cells below it share one tip.
    for (int c = ColEmpire; c <= ColAvg; ++c)
        if (p.x() >= VPColumns[c].left && p.x() < VPColumns[c].right) return tips[c];
    return {};
}

QString TERDWin::ToolTipAt(QPoint p) const {
    // Row 0 is the heading: the point (190, 45) gives row 2 and column 86 / 40 + 1 = 3. Division
    // rounds towards zero, so x = 100 in the name column also gives column 1; the tests on x below
    // therefore come before column is used.
    const int row = p.y() / ERDRowHeight, column = (p.x() - ERDNameWidth) / ERDCellWidth + 1;
    const int n = Players();
    if (p.y() >= 180) return Tx::tr("Below -4 an enemy, above 5 a friend");
    if (row == 0 && p.x() < ERDNameWidth) return Tx::tr("Each row: how that empire rates the others");
    if (row == 0) return column <= n ? Tx::tr("How each empire rates %1").arg(Name(column)) : QString();
    if (p.x() < ERDNameWidth) return row <= n ? Tx::tr("How %1 rates the others").arg(Name(row)) : QString();
    if (row > n || column > n || row == column) return {};
    return Tx::tr("How %1 rates %2: below -4 an enemy, above 5 a friend").arg(Name(row), Name(column));
}
