/** @file titlebar.cpp The title bar: its layout, the empire header and the single displays. */
#include "ui/titlebar.h"

#include <QPainter>

#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "state/areadef.h"
#include "ui/access.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translate.h"

// Paints the title bar into a picture, from a layout worked out once from the bar's size.
// SetUpImage lays down the fixed frame, and the display methods then refill their own regions
// inside it. DispEmpHdr runs them all for one empire or minor power with AutoUpdate off, so the
// screen is refreshed once at the end. Positive numbers stand for empires and negative ones for
// minor powers, though DispRYC and DispGold read a negative number in their own way. ChangeStature
// blinks on a temporary copy, screen_, which Paint shows in place of the picture.
TTitleBarWn* TitleBarWn = nullptr;
// One strip of icons shared by all bars: the first bar makes it and the last one to go releases
// it.
QImage TTitleBarWn::RelIcons;

namespace {
int liveBars = 0;  // the strip lives while any bar does
}  // namespace

namespace {

constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr uint32_t PureBlack = RgbColor(0, 0, 0);
constexpr unsigned CentredLine = DtCenter | DtVCenter | DtSingleLine;
constexpr int NameMargin = 3;  // a long name keeps this far from the colour panel and the stature boxes

// A name too wide for its area (a long name of 31 characters) ends in "…"
// within it, instead of being cut at both edges; a name that fits is shown whole.
QString FittedName(const TDC& dc, const QString& text, int width) {
    // A text that fits may use the full width, without margins. In the name area, 239 pixels wide,
    // a longer one is cut until it and the ellipsis fit into 233.
    if (dc.GetTextExtent(text).width() <= width) return text;
    QString shown = text;
    while (!shown.isEmpty() && dc.GetTextExtent(shown + QChar(0x2026)).width() > width - 2 * NameMargin) shown.chop(1);
    // Trimmed so that a cut right after a word leaves no blank before the ellipsis.
    return shown.trimmed() + QChar(0x2026);
}

// The three tests below check the pointer as well as the range, so a record may be indexed once
// its test has passed. They also hold before any game is loaded, when they give false.
bool IsEmpire(int e) { return Empires && e >= 1 && e <= NumPlayers && e <= MaxEmpires; }
// Minor powers are passed as negative numbers: e = -3 is MinorPower[3].
bool IsMinor(int e) { return MinorPower && e <= -1 && e >= -MaxMinors; }
bool IsArea(int a) { return Areas && a >= 1 && a <= NumAreas && a <= MaxAreas; }

QString AreaName(int a) { return IsArea(a) ? DisplayText(Areas[a].Name) : QString(); }

// The minor power's seat, 0 when the record points nowhere.
int HomeAreaOf(int e) { return IsMinor(e) && IsArea(MinorPower[-e].HomeArea) ? MinorPower[-e].HomeArea : 0; }

}  // namespace

// Depends on w and h alone. Items on the left have fixed x positions, the gold panel hangs on the
// right edge, and heights are centred by integer division. Rows 0 and h - 1 stay free for the
// black border lines.
TTitleBarLayout ComputeTitleBarLayout(int w, int h) {
    TTitleBarLayout l{};
    l.Bar = TRect{0, 0, w, h};
    l.ColourPanel = TRect{0, 1, 88, h - 1};
    l.PanelLineX = 88;
    // With h = 40 this is 8, so the circle spans 8 to 32.
    const int c = (h - 24) / 2;
    l.OpsCircle = TRect{30, c, 58, c + 24};
    l.NameArea = TRect{89, 1, 328, h - 1};
    const int s = (h - 20) / 2;
    // Boxes 18 wide at a step of 21 leave 3 pixels between them: 328 to 346, then 349 to 367.
    for (int k = 0; k < 3; ++k) l.StatureBox[k] = TRect{328 + 21 * k, s, 346 + 21 * k, s + 20};
    // The frame, 34 high, is what gets centred; the added 2 is its thickness above the box. With h
    // = 40 the frame spans 3 to 37 and the box 5 to 35.
    const int y = (h - 34) / 2 + 2;
    l.LangBox = TRect{399, y, 432, y + 30};
    l.LangFrame = TRect{397, y - 2, 434, y + 32};
    l.RelIcon = TRect{405, y + 5, 426, y + 25};
    // Centres a card in the upper half of the bar, the court line taking the lower half. With h =
    // 40 the slots span 3 to 21 and the court line starts at 21.
    const int t = ((h - 2) / 2 - 22) / 2 + 4;
    // The gap of 4 between slots holds the 2-pixel edges that SetUpImage draws on either side.
    for (int k = 0; k < 3; ++k) l.CardSlot[k] = TRect{440 + 41 * k, t, 477 + 41 * k, t + 18};
    l.CourtLine = TRect{440, (h - 2) / 2 + 2, 561, h - 1};
    l.GoldPanel = TRect{w - 72, 1, w, h - 1};
    l.GoldLineX = w - 72;
    const int g = 1 + (h - 20) / 2;
    l.GoldBox = TRect{w - 55, g, w - 17, g + 18};
    // Reaches 4 pixels past the box on the right and below; that strip stays visible once the box
    // is painted over it.
    l.GoldShadow = TRect{w - 55, g, w - 13, g + 22};
    return l;
}

uint32_t StatureColor(int stature) {
    switch (stature) {
        case Military:
            return palSupported ? ORANGE : RED;
        case Administration:
            return palSupported ? LTGREEN : GREEN;
        // Takes the diplomatic stature and any other value.
        default:
            return LTBLUE;
    }
}

TTitleBarWn::TTitleBarWn(QWidget* parent, const TRect& rect)
    : TImageWindow(parent, rect),
      layout_(ComputeTitleBarLayout(rect.Width(), rect.Height())),
      cardFont_(CreateTimesFont(-14, FwNormal, false)),
      nameFont_(CreateTimesFont(-18, FwNormal, false)),
      // The old picture's default font was the bold system font.
      numberFont_(CreateTimesFont(-16, FwBold, false)) {
    // Tests the count before raising it, so the strip is made for the first bar alone.
    if (liveBars++ == 0) RelIcons = MakeRelIcons();
    SetUpImage();
    // A new bar starts hidden and disabled; showing and enabling it is left to the caller.
    hide();
    setEnabled(false);
}

TTitleBarWn::~TTitleBarWn() {
    if (--liveBars == 0) RelIcons = QImage();
    if (TitleBarWn == this) TitleBarWn = nullptr;
}

// Paints from back to front: background and border lines, then panels, then the boxes on them. The
// display methods later refill the insides only, so the edges drawn here have to last.
void TTitleBarWn::SetUpImage() {
    const TTitleBarLayout& l = layout_;
    TDC dc(Image());
    dc.FillRect(l.Bar, TBrush(OFFWHITE));
    dc.FillRect(TRect{0, 0, l.Bar.right, 1}, TBrush(PureBlack));
    dc.FillRect(TRect{0, l.Bar.bottom - 1, l.Bar.right, l.Bar.bottom}, TBrush(PureBlack));

    dc.FillRect(l.ColourPanel, TBrush(LTBLUE));
    dc.FillRect(TRect{l.PanelLineX, 1, l.PanelLineX + 1, l.Bar.bottom - 1}, TBrush(PureBlack));
    dc.SetPen(TPen(PureBlack));
    dc.SetBrush(TBrush(PureWhite));
    dc.Ellipse(l.OpsCircle);

    for (int k = 0; k < 3; ++k) DispStatureBox(dc, k, l.StatureBox[k]);

    dc.FrameRect(l.LangFrame, TBrush(PureBlack), 2);
    dc.FillRect(l.LangBox, TBrush(PureWhite));

    // Green first, so the white band keeps the top-left corner.
    for (const TRect& slot : l.CardSlot) {
        // The green reaches past the slot to the right and below, the white to the left and above,
        // and the slot's own fill finally covers the overlap, which gives a raised edge.
        dc.FillRect(TRect{slot.left - 2, slot.top, slot.right + 2, slot.bottom + 2}, TBrush(GREEN));
        dc.FillRect(TRect{slot.left - 2, slot.top - 2, slot.right, slot.bottom}, TBrush(PureWhite));
        dc.FillRect(slot, TBrush(NEUTRAL));
    }

    dc.FillRect(l.GoldPanel, TBrush(GOLD));
    dc.FillRect(TRect{l.GoldLineX, 1, l.GoldLineX + 1, l.Bar.bottom - 1}, TBrush(PureBlack));
    // Shadow before box, or the box would be covered.
    dc.FillRect(l.GoldShadow, TBrush(PureBlack));
    dc.FillRect(l.GoldBox, TBrush(PureWhite));
}

// Lets the display methods serve both alone, with an immediate refresh, and inside DispEmpHdr,
// which switches the refresh off.
void TTitleBarWn::Update(const TRect& rect) {
    if (AutoUpdate) InvalidateNow(rect);
}

void TTitleBarWn::Paint(QPainter& painter, const TRect& invalid) {
    if (!ChangeStatureShown()) {
        TImageWindow::Paint(painter, invalid);
        return;
    }
    // During a stature check the temporary copy is shown, so a repaint in the middle of it does
    // not bring back the plain header.
    const QRect r = ToQRect(invalid);
    painter.drawImage(r.topLeft(), screen_, r);
}

void TTitleBarWn::DispStatureBox(TDC& dc, int stature, const TRect& rect) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    dc.FillRect(rect, TBrush(StatureColor(stature)));
    const TPen old = dc.SetPen(TPen(PureWhite));
    // White on the left and top, black on the bottom and right. Black comes second and so takes
    // the corners where the two lines meet.
    dc.Polyline({QPoint(l, b - 1), QPoint(l, t), QPoint(r, t)});
    dc.SetPen(TPen(PureBlack));
    dc.Polyline({QPoint(l, b - 1), QPoint(r - 1, b - 1), QPoint(r - 1, t)});
    // The caller's pen is put back, since the TDC is borrowed.
    dc.SetPen(old);
}

// Any number that is neither an empire nor a minor power gives the neutral header: light blue
// panel, program name, empty boxes and a black icon.
void TTitleBarWn::DispEmpHdr(int e) {
    const TTitleBarLayout& l = layout_;
    ShownEmp = e;
    AnnounceChange(this);
    AutoUpdate = false;
    // Stays 0 for an empire, so the branches below that test home concern minor powers with a
    // valid seat.
    const int home = HomeAreaOf(e);
    {
        // The block ends this TDC before DispRYC opens its own on the same picture.
        TDC dc(Image());
        uint32_t colour = LTBLUE;
        if (IsEmpire(e))
            colour = GetEmpColor(e);
        else if (IsMinor(e))
            colour = GetMPColor(-e);
        dc.FillRect(l.ColourPanel, TBrush(colour));
    }
    // A minor power is passed as 0, because DispRYC would take its negative number as the figure
    // to show.
    DispRYC(IsEmpire(e) ? e : 0);

    QString name;
    if (IsEmpire(e)) {
        name = DisplayText(Empires[e].LongName);
    } else if (IsMinor(e)) {
        const int type = MinorPower[-e].Type;
        if (type == 4)
            name = Tx::tr("MONGOLS");
        else if (type == 2)
            name = Tx::tr("%1 Raider").arg(AreaName(home));
        else
            name = Tx::tr("%1 Minor Power").arg(AreaName(home));
    } else {
        name = ScenEdFlag ? Tx::tr("Scenario Editor") : QStringLiteral("Talveron");
    }
    DispEmpName(name);
    DispStatures(e);

    {
        TDC dc(Image());
        uint32_t langColour = OFFWHITE;
        if (IsEmpire(e))
            langColour = GetLangColor(Empires[e].Language);
        else if (home)
            langColour = GetLangColor(Areas[home].Language);
        dc.FillRect(l.LangBox, TBrush(langColour));
    }
    // Stays -1 when nobody is shown, which DrawRelIcon paints black. An excommunicated empire gets
    // the heretical icon while its stored religion is unchanged.
    int religion = -1;
    if (IsEmpire(e))
        religion = Empires[e].Excommunicated ? int{Heretical} : Empires[e].Religion;
    else if (home)
        religion = Areas[home].Religion;
    DrawRelIcon(religion);

    DispSpecOps(e);

    {
        TDC dc(Image());
        dc.FillRect(l.CourtLine, TBrush(OFFWHITE));
        // An empire without a court area is in exile, a minor power shows its seat, and otherwise
        // the line stays blank.
        QString court;
        if (IsEmpire(e))
            court = Empires[e].CourtArea == 0 ? Tx::tr("In Exile") : AreaName(Empires[e].CourtArea);
        else if (home)
            court = AreaName(home);
        dc.SetFont(cardFont_);
        dc.SetTextColor(PureBlack);
        dc.DrawText(court, l.CourtLine, DtLeft | DtVCenter | DtSingleLine);
    }
    DispGold(e);
    // Switched on again before the single refresh of the whole bar, so later calls to the display
    // methods show their changes themselves.
    AutoUpdate = true;
    InvalidateNow();
}

// A religion outside the strip (nobody, or a bad value from a file) leaves the
// icon's place black.
void TTitleBarWn::DrawRelIcon(int religion) {
    TDC dc(Image());
    const TRect& r = layout_.RelIcon;
    if (religion < 0 || religion >= NumReligions || RelIcons.isNull()) {
        dc.FillRect(r, TBrush(PureBlack));
        return;
    }
    // The icons stand side by side in the strip: religion 2 is cut from 2 * RelIconWidth up to 3 *
    // RelIconWidth.
    dc.Blit(r.left, r.top, RelIcons, TRect{religion * RelIconWidth, 0, (religion + 1) * RelIconWidth, RelIconHeight});
}

void TTitleBarWn::DispEmpName(const QString& text) {
    TDC dc(Image());
    dc.FillRect(layout_.NameArea, TBrush(OFFWHITE));
    dc.SetFont(nameFont_);
    dc.SetTextColor(PureBlack);
    dc.DrawText(FittedName(dc, text, layout_.NameArea.Width()), layout_.NameArea, CentredLine);
    Update(layout_.NameArea);
}

void TTitleBarWn::DispRYC(int e) {
    const TRect& circle = layout_.OpsCircle;
    TDC dc(Image());
    dc.SetPen(TPen(PureBlack));
    dc.SetBrush(TBrush(PureWhite));
    // The filled circle is drawn again first, which wipes the former number.
    dc.Ellipse(circle);
    int shown = 0;
    bool show = false;
    // A negative argument is the number itself, so -4 shows 4; an empire shows its remaining
    // operations, and anything else leaves the circle empty.
    if (e < 0) {
        shown = -e;
        show = true;
    } else if (IsEmpire(e)) {
        shown = Empires[e].Operations;
        show = true;
    }
    if (show) {
        dc.SetFont(numberFont_);
        dc.SetTextColor(PureBlack);
        dc.DrawText(QString::number(shown), circle, CentredLine);
    }
    Update(circle);
}

void TTitleBarWn::DispGold(int e) {
    const TRect& box = layout_.GoldBox;
    TDC dc(Image());
    dc.FillRect(box, TBrush(PureWhite));
    // A negative number shows 0, an empire its gold, and 0 leaves the box blank.
    if (e < 0 || IsEmpire(e)) {
        dc.SetFont(numberFont_);
        dc.SetTextColor(PureBlack);
        dc.DrawText(QString::number(e < 0 ? 0 : Empires[e].Gold), box, CentredLine);
    }
    Update(box);
}

void TTitleBarWn::FillStatureInside(TDC& dc, int stature, const QString& value) {
    // One pixel smaller on each side, so the edge from DispStatureBox survives. The TDC may belong
    // to the picture or to the temporary copy.
    const TRect inside = layout_.StatureBox[stature].Inflated(-1);
    dc.FillRect(inside, TBrush(StatureColor(stature)));
    if (value.isEmpty()) return;
    dc.SetFont(numberFont_);
    dc.SetTextColor(PureWhite);
    // Takes the first character alone, so it expects statures of one digit.
    dc.DrawText(value.left(1), inside, CentredLine);
}

void TTitleBarWn::DispStatures(int e) {
    TDC dc(Image());
    for (int k = 0; k < 3; ++k) {
        // Stays empty for nobody, which clears the box without writing a figure.
        QString value;
        if (IsEmpire(e))
            value = QString::number(Empires[e].Statures[k]);
        else if (IsMinor(e))
            value = QString::number(MinorPower[-e].Statures[k]);
        FillStatureInside(dc, k, value);
    }
    Update(TRect{layout_.StatureBox[0].left, layout_.StatureBox[0].top, layout_.StatureBox[2].right,
                 layout_.StatureBox[2].bottom});
}

void TTitleBarWn::WriteCardName(TDC& dc, int slot, int card) {
    // A number outside the known cards writes nothing, so the slot stays blank and HCStrings is
    // not read out of range.
    if (card < 1 || card > NumCardKinds) return;
    dc.SetFont(cardFont_);
    dc.SetTextColor(PureBlack);
    dc.DrawText(QString::fromLatin1(HCStrings[card]), layout_.CardSlot[slot], CentredLine);
}

void TTitleBarWn::DispSpecOps(int e) {
    // Minor powers have no cards read here; a negative number leaves the slots as they are.
    if (e < 0) return;
    TDC dc(Image());
    for (int k = 0; k < MaxHoldingCards; ++k) {
        dc.FillRect(layout_.CardSlot[k], TBrush(NEUTRAL));
        if (IsEmpire(e)) WriteCardName(dc, k, Empires[e].HoldingCards[k]);
    }
    Update(TRect{layout_.CardSlot[0].left, layout_.CardSlot[0].top, layout_.CardSlot[2].right,
                 layout_.CardSlot[2].bottom});
}

void TTitleBarWn::HilightSpecOp(int e, int slot, bool on) {
    if (slot < 0 || slot >= MaxHoldingCards) {
        FatalError("HLSpecOp");
        return;
    }
    TDC dc(Image());
    dc.FillRect(layout_.CardSlot[slot], TBrush(on ? LTORANGE : NEUTRAL));
    // The fill has wiped the name, so it is written again on either colour. Switching off gives
    // the same look as DispSpecOps.
    if (IsEmpire(e)) WriteCardName(dc, slot, Empires[e].HoldingCards[slot]);
    Update(layout_.CardSlot[slot]);
}

void TTitleBarWn::ChangeStature(int e, int stature, int value) {
    // Minor powers are refused too, because the empire record is read and written below.
    if (!IsEmpire(e) || stature < 0 || stature > 2) {
        FatalError("ChangeStature");
        return;
    }
    const TTitleBarLayout& l = layout_;
    // The check is shown on screen only; the picture keeps the header.
    screen_ = Image().copy();
    {
        TDC dc(screen_);
        dc.FillRect(l.ColourPanel, TBrush(StatureColor(stature)));
        dc.SetFont(numberFont_);
        CenterInRect(dc, l.ColourPanel, Tx::tr("Stature\nCheck"), PureWhite);
    }
    InvalidateNow(l.ColourPanel);
    const TRect inside = l.StatureBox[stature].Inflated(-1);
    // The old value blinks; the new one appears after the check has ended.
    const QString present = QString::number(Empires[e].Statures[stature]);
    // Four rounds of black and value, with delays of 3 and 4, make 28 delay units during which
    // this method does not return.
    for (int blink = 0; blink < 4; ++blink) {
        {
            TDC dc(screen_);
            dc.FillRect(inside, TBrush(PureBlack));
        }
        InvalidateNow(inside);
        Delay(3);
        {
            TDC dc(screen_);
            FillStatureInside(dc, stature, present);
        }
        InvalidateNow(inside);
        Delay(4);
    }
    {
        TDC dc(screen_);
        dc.FillRect(l.ColourPanel, TBrush(GetEmpColor(e)));
    }
    InvalidateNow(l.ColourPanel);

    // Stored after the blinking, so the new stature is not in the record while the check is still
    // showing.
    Empires[e].Statures[stature] = static_cast<int16_t>(value);
    // Dropping the copy makes Paint use the picture again; it has to happen before DispStatures,
    // whose refresh should show the new value.
    screen_ = QImage();
    DispStatures(e);
    DispRYC(e);
    InvalidateNow();
}
