/** @file mapwn_panels.cpp The map's message panel, year and round boxes, phase header and name window. */
#include <QString>

#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "ui/access.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translate.h"

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t DefaultTextColour = RGB(0, 0, 0);
constexpr TRect PhaseHdrInner{2, 4, 94, 96};  // the green frame
constexpr TRect PhaseHdrText{4, 6, 92, 94};   // inside it, filled NEUTRAL, where the lines go
constexpr int PhaseHdrSpace = 88;             // height shared out among the lines and gaps
constexpr int PhaseHdrFirstTop = 4;
constexpr int TwoLineTops[2] = {30, 70};  // below the panel's top
constexpr int ThreeLineTops[3] = {18, 52, 86};

// The panel's lines carry names from the files, in their code page.
QString Text(const char* text) { return DecodeFileText(text ? text : ""); }

// Selects a font and text colour into a drawing context for a while.
class TTextState {
public:
    TTextState(TDC& dc, const QFont& font, uint32_t colour)
        : dc_(dc), font_(dc.SetFont(font)), colour_(dc.SetTextColor(colour)) {}
    ~TTextState() {
        dc_.SetFont(font_);
        dc_.SetTextColor(colour_);
    }
    TTextState(const TTextState&) = delete;
    TTextState& operator=(const TTextState&) = delete;

private:
    TDC& dc_;
    QFont font_;
    TColor colour_;
};

}  // namespace

QFont TMapWn::MsgPanelFont() { return TimesFontByPixels(16, FwBold); }

QFont PhaseHdrFont() { return CreateTimesFont(10, FwNormal, false); }

int PhaseHdrGap(int lines, int lineHeight) { return (PhaseHdrSpace - lines * lineHeight) / (lines + 1); }

void PhaseHdrLineTops(int lines, int lineHeight, int tops[3]) {
    const int gap = PhaseHdrGap(lines, lineHeight);
    int y = gap + PhaseHdrFirstTop;
    for (int i = 0; i < 3; ++i) {
        tops[i] = y;
        y += gap + lineHeight;
    }
}

void TMapWn::ShowNow(const TRect& rect) {
    Invalidate(rect);
    UpdateWindow();
}

// Text centred on x, with its top at y, in the context's font and colour.
void TMapWn::CentreLine(int centreX, int top, const char* text) {
    if (!text) return;
    const QString line = Text(text);
    dc_.TextOut(centreX - dc_.GetTextExtent(line).width() / 2, top, line);
}

// ---- the message panel ----

void TMapWn::ClearAWn() {
    // Deferred: the base window may be the one whose click brought us here.
    if (BaseAWn) DeferDelete(BaseAWn);
    if (LegendWn) LegendWn->hide();
    dc_.FillRect(MsgRect, TBrush(PureBlack));
    ShowNow(MsgRect);
    PanelLines.clear();
}

void TMapWn::CenterAWnText(const char* text, int16_t dy, uint32_t colour) {
    {
        TTextState state(dc_, MsgPanelFont(), colour);
        CentreLine(MsgPanelCentreX, MsgRect.top + dy, text);
    }
    ShowNow(MsgRect);
    PanelLines << Text(text);
    AnnouncePanel(this, PanelLines);
}

void TMapWn::CenterAWn2Lines(const char* t1, const char* t2, uint32_t colour) {
    dc_.FillRect(MsgRect, TBrush(PureBlack));
    {
        TTextState state(dc_, MsgPanelFont(), colour);
        CentreLine(MsgPanelCentreX, MsgRect.top + TwoLineTops[0], t1);
        CentreLine(MsgPanelCentreX, MsgRect.top + TwoLineTops[1], t2);
    }
    ShowNow(MsgRect);
    PanelLines = QStringList{Text(t1), Text(t2)};
    AnnouncePanel(this, PanelLines);
}

void TMapWn::CenterAWn3Lines(const char* t1, const char* t2, const char* t3, uint32_t colour) {
    dc_.FillRect(MsgRect, TBrush(PureBlack));
    {
        TTextState state(dc_, MsgPanelFont(), colour);
        CentreLine(MsgPanelCentreX, MsgRect.top + ThreeLineTops[0], t1);
        CentreLine(MsgPanelCentreX, MsgRect.top + ThreeLineTops[1], t2);
        CentreLine(MsgPanelCentreX, MsgRect.top + ThreeLineTops[2], t3);
    }
    ShowNow(MsgRect);
    PanelLines = QStringList{Text(t1), Text(t2), Text(t3)};
    AnnouncePanel(this, PanelLines);
}

// ---- year and round ----

void TMapWn::DispYear() {
    if (ScenEdFlag) {
        // The editor has no years or rounds to count.
        dc_.FillRect(YearRoundPanel, TBrush(PureBlack));
        ShowNow(YearRoundPanel);
        return;
    }
    dc_.FillRect(YearRect, TBrush(NEUTRAL));
    {
        TTextState state(dc_, MapFont, DefaultTextColour);
        dc_.DrawText(QString::number(Year), YearRect, DtCenter | DtVCenter | DtSingleLine);
    }
    ShowNow(YearRect);
}

void TMapWn::DispRound() {
    if (ScenEdFlag) return;
    const QByteArray count = QStringLiteral("%1/%2").arg(Round).arg(NumRoundsInGame).toLatin1();
    FillRoundBox(Tx::N("Round"), count.constData());
}

void TMapWn::DispRMsg(const char* l1, const char* l2) { FillRoundBox(l1, l2); }

void TMapWn::FillRoundBox(const char* l1, const char* l2) {
    dc_.FillRect(RoundRect, TBrush(NEUTRAL));
    {
        TTextState state(dc_, MapFont, DefaultTextColour);
        CentreLine(RoundCentreX, RoundLine1Top, l1);
        CentreLine(RoundCentreX, RoundLine2Top, l2);
    }
    ShowNow(RoundRect);
}

// ---- the phase header ----

void TMapWn::DispPhaseHdr(const char* l1, const char* l2, const char* l3) {
    const char* const lines[3] = {l1, l2, l3};
    int n = 0;
    for (const char* line : lines) n += line != nullptr;
    // A command menu lies in the same corner; it gives way to the header.
    const QList<TCmdMenu*> menus = findChildren<TCmdMenu*>(Qt::FindDirectChildrenOnly);
    if (n == 0) {
        dc_.FillRect(PhaseHdrRect, TBrush(PureBlack));
        ShowNow(PhaseHdrRect);
        for (TCmdMenu* menu : menus) menu->ShowAfterPhaseHdr();
        return;
    }
    for (TCmdMenu* menu : menus) menu->HideUnderPhaseHdr();
    dc_.FrameRect(PhaseHdrRect, TBrush(OFFWHITE), 2);
    dc_.FrameRect(PhaseHdrInner, TBrush(GREEN), 2);
    // The lines are drawn into the frame's inside alone: a line placed low
    // (a lone second line) is cut at the frame instead of spilling onto the
    // map, where removing the header would leave it behind.
    QImage inside = NewPicture(PhaseHdrText.Width(), PhaseHdrText.Height(), TColor(NEUTRAL));
    TDC text(inside);
    const QFont font = PhaseHdrFont();
    text.SetFont(font);
    text.SetTextColor(DefaultTextColour);
    int tops[3];
    PhaseHdrLineTops(n, FontHeight(font), tops);
    for (int i = 0; i < 3; ++i) {
        if (!lines[i]) continue;
        const QString line = Text(lines[i]);
        const int left = PhaseHdrCentreX - text.GetTextExtent(line).width() / 2;
        text.TextOut(left - PhaseHdrText.left, tops[i] - PhaseHdrText.top, line);
    }
    dc_.Blit(PhaseHdrText.left, PhaseHdrText.top, inside);
    ShowNow(PhaseHdrRect);
}

// ---- the name window ----

void TMapWn::DispAreaName(int16_t area) { NameWn->DispName(area); }

void TMapWn::CloseNameWn() {
    NameWn->Close();
    UpdateWindow();
}
