/** @file legend_pictures.cpp The nine legend pictures, drawn by the program, and the fields painted into them. */
#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>

#include "app/tlcolors.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translate.h"

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);
constexpr uint32_t Placeholder = RGB(64, 64, 64);  // under the fields the program paints
constexpr int BoxScale = 3;                         // the status boxes, enlarged
constexpr int SmallBoxScale = 2;                    // three social-state boxes stand one above the other
constexpr int StripeCount = 3;

QFont TitleFont() { return TimesFontByPixels(-18, FwBold, true); }
QFont LabelFont() { return TimesFontByPixels(-13, FwBold, false); }

// The yellow rule across the top with the title standing on it; a black
// halo keeps the letters apart from the rule where they cross it.
void DrawTitle(TDC& dc, const char* title) {
    dc.FillRect(TRect{0, 6, LegendPicWidth, 8}, TBrush(YELLOW));
    dc.SetFont(TitleFont());
    dc.SetTextColor(TColor(PureBlack));
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) dc.TextOut(6 + d.x(), d.y(), title);
    dc.SetTextColor(TColor(YELLOW));
    dc.TextOut(6, 0, title);
}

void Label(TDC& dc, int x, int y, const char* text, uint32_t colour) {
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(colour));
    dc.TextOut(x, y, text);
}

// A label centred vertically on a row that runs from top to bottom.
void LabelBeside(TDC& dc, int x, const TRect& row, const char* text, uint32_t colour) {
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(colour));
    dc.DrawText(text, TRect{x, row.top, LegendPicWidth, row.bottom}, DtLeft | DtVCenter | DtSingleLine);
}

// A field the program paints over, with a thin grey frame around it.
void FramedField(TDC& dc, const TRect& field) {
    dc.FrameRect(field.Inflated(1), TBrush(MEDGRAY));
    dc.FillRect(field, TBrush(Placeholder));
}

// A status box of the map (10 x 14) drawn by `stripes` into a small picture
// through the map's box mask, then enlarged onto a square of area colour.
// The square of area colour leaves `scale` pixels, and one more for the large boxes, around the box.
constexpr int BigBoxMargin(int scale) { return scale == SmallBoxScale ? scale : scale + 1; }
constexpr int BigBoxWidth(int scale) { return MapBoxWidth * scale + 2 * BigBoxMargin(scale); }
constexpr int BigBoxHeight(int scale) { return MapBoxHeight * scale + 2 * BigBoxMargin(scale); }

void DrawBigBox(TDC& dc, int x, int y, const std::function<void(TDC&)>& stripes, int scale = BoxScale) {
    QImage box = NewPicture(MapBoxWidth, MapBoxHeight, TColor(NEUTRAL));
    TDC boxDc(box);
    boxDc.AndMask(0, 0, MakeAreaBoxMask());
    for (int k = 1; k <= StripeCount; ++k) boxDc.FillRect(TRect{1, 13 - 4 * k, 8, 16 - 4 * k}, TBrush(PureWhite));
    stripes(boxDc);
    const int margin = BigBoxMargin(scale);
    dc.FillRect(TRect{x, y, x + BigBoxWidth(scale), y + BigBoxHeight(scale)}, TBrush(NEUTRAL));
    for (int by = 0; by < MapBoxHeight; ++by)
        for (int bx = 0; bx < MapBoxWidth; ++bx) {
            const QRgb p = box.pixel(bx, by);
            const int left = x + margin + bx * scale, top = y + margin + by * scale;
            dc.FillRect(TRect{left, top, left + scale, top + scale},
                        TBrush(TColor(RGB(qRed(p), qGreen(p), qBlue(p)))));
        }
}

// Stripe k (1 bottom .. 3 top) of the small box, columns 1..right-1.
void Stripe(TDC& dc, int k, uint32_t colour, int right = 8) {
    dc.FillRect(TRect{1, 13 - 4 * k, right, 16 - 4 * k}, TBrush(TColor(colour)));
}

void DrawPolitical(TDC& dc) {
    DrawTitle(dc, Tx::N("Political"));
    const char* labels[] = {Tx::N("Claimed"), Tx::N("No Claim"), Tx::N("Unrest")};
    const uint32_t colours[] = {LTBLUE, WHITE, RED};
    for (int k = 0; k < 3; ++k) {
        FramedField(dc, PolSampleRect(k));
        LabelBeside(dc, 62, PolSampleRect(k), labels[k], colours[k]);
    }
}

void DrawReligion(TDC& dc) {
    DrawTitle(dc, Tx::N("Religion"));
    const char* names[] = {Tx::N("Catholic"), Tx::N("Protestant"), Tx::N("Orthodox"), Tx::N("Islam"), Tx::N("Pagan"), Tx::N("Heretical")};
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(WHITE));
    for (int r = 0; r < 6; ++r) {
        const TRect bar = ReligionBarRect(r);
        dc.FillRect(bar, TBrush(Placeholder));
        // Under the bar, clear of the frame a highlight draws around it.
        dc.DrawText(names[r], TRect{bar.left - 6, bar.bottom + 2, bar.right + 6, bar.bottom + 18},
                    DtCenter | DtTop | DtSingleLine);
    }
}

void DrawPopulation(TDC& dc) {
    DrawTitle(dc, Tx::N("Population"));
    const char* values[] = {"-3", "-2", "-1", "0", "1", "2", "3"};
    for (int v = -3; v <= 3; ++v) {
        const TRect box = PopValBoxRect(v);
        dc.FillRect(box, TBrush(Placeholder));
        LabelBeside(dc, box.right + 5, box, values[v + 3], ORANGE);
    }
}

void DrawSocialState(TDC& dc) {
    DrawTitle(dc, Tx::N("Social State"));
    const int tops[] = {23, 59, 95};
    // 1 with a maximum of 2: one green level, one more within reach, the top one out of reach.
    DrawBigBox(dc, 14, tops[0], [](TDC& b) {
        Stripe(b, 1, GetSSColor(false));
        Stripe(b, 3, PureBlack);
    }, SmallBoxScale);
    DrawBigBox(dc, 14, tops[1], [](TDC&) {}, SmallBoxScale);
    DrawBigBox(dc, 14, tops[2], [](TDC& b) {
        Stripe(b, 1, GetSSColor(true));
        Stripe(b, 2, GetSSColor(true));
    }, SmallBoxScale);
    const char* labels[] = {Tx::N("1 (Max 2)"), "0", "-2"};
    for (int i = 0; i < 3; ++i)
        LabelBeside(dc, 14 + BigBoxWidth(SmallBoxScale) + 10,
                    TRect{0, tops[i], 0, tops[i] + BigBoxHeight(SmallBoxScale)}, labels[i], LTORANGE);
}

void DrawForces(TDC& dc) {
    DrawTitle(dc, Tx::N("Forces"));
    DrawBigBox(dc, 4, 24, [](TDC& b) { Stripe(b, 1, GetFortColor()); });
    DrawBigBox(dc, 50, 24, [](TDC& b) { Stripe(b, 1, GetArmyColor()); });
    DrawBigBox(dc, 96, 24, [](TDC& b) {
        // As the map draws a fort beside an army: a yellow block in a black
        // outline reaching into the frame, and green beside it.
        b.SetPen(TPen(TColor(PureBlack)));
        b.SetBrush(TBrush(TColor(GetFortColor())));
        b.Rectangle(TRect{0, 8, 5, 13});
        b.FillRect(TRect{5, 9, 8, 12}, TBrush(TColor(GetArmyColor())));
    });
    const int labelTop = 24 + BigBoxHeight(BoxScale) + 4;
    Label(dc, 8, labelTop, Tx::N("Fort"), YELLOW);
    Label(dc, 53, labelTop, Tx::N("Army"), LTGREEN);
    // "Fort+Army" in its three colours on a line of its own, under the third
    // box as far as the picture allows.
    dc.SetFont(LabelFont());
    const QString parts[] = {Tx::N("Fort"), "+", Tx::N("Army")};
    const uint32_t colours[] = {YELLOW, WHITE, LTGREEN};
    int width = 0;
    for (const QString& p : parts) width += dc.GetTextExtent(p).width();
    int x = std::min(96 + BigBoxWidth(BoxScale) / 2 - width / 2, 137 - width);
    const int top = labelTop + 16;
    for (int i = 0; i < 3; ++i) {
        dc.SetTextColor(TColor(colours[i]));
        dc.TextOut(x, top, parts[i]);
        x += dc.GetTextExtent(parts[i]).width();
    }
}

void DrawTiesClaims(TDC& dc) {
    DrawTitle(dc, Tx::N("Ties & Claims"));
    DrawBigBox(dc, 14, 26, [](TDC& b) { Stripe(b, 1, LTBLUE, 4); });
    DrawBigBox(dc, 82, 26, [](TDC& b) { Stripe(b, 1, LTBLUE); });
    const int labelTop = 26 + BigBoxHeight(BoxScale) + 6;
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(LTORANGE));
    dc.DrawText(Tx::N("Tie"), TRect{14, labelTop, 14 + BigBoxWidth(BoxScale), labelTop + 16}, DtCenter | DtSingleLine);
    dc.DrawText(Tx::N("Claim"), TRect{82, labelTop, 82 + BigBoxWidth(BoxScale), labelTop + 16}, DtCenter | DtSingleLine);
}

void DrawSeaFaring(TDC& dc) {
    DrawTitle(dc, Tx::N("Seafaring"));
    DrawBigBox(dc, (140 - BigBoxWidth(BoxScale)) / 2, 22, [](TDC& b) { b.FillRect(TRect{1, 1, 8, 12}, TBrush(LTBLUE)); });
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(LTBLUE));
    dc.DrawText(Tx::N("Areas\nwith increased\nrange"), TRect{0, 22 + BigBoxHeight(BoxScale) + 2, 140, LegendPicHeight}, DtCenter);
}

void DrawRange(TDC& dc) {
    dc.FillRect(TRect{0, 6, LegendPicWidth, 8}, TBrush(YELLOW));
    dc.FillRect(TRect{0, 49, LegendPicWidth, 51}, TBrush(YELLOW));
    dc.SetFont(TitleFont());
    dc.SetTextColor(TColor(GOLD));
    dc.DrawText(Tx::N("Range in Gold"), TRect{0, 54, 140, 76}, DtCenter | DtSingleLine);
    // Samples as the range display fills the boxes, each over its cost.
    const uint32_t colours[] = {GetRangeColor(0), GetRangeColor(1), GetRangeColor(2)};
    const char* costs[] = {"0", "1", "2"};
    dc.SetFont(LabelFont());
    dc.SetTextColor(TColor(YELLOW));
    for (int i = 0; i < 3; ++i) {
        const int left = 14 + 44 * i;
        const TRect box{left, 80, left + 24, 104};
        dc.FrameRect(box, TBrush(PureBlack));
        dc.FillRect(box.Inflated(-1), TBrush(TColor(colours[i])));
        dc.DrawText(costs[i], TRect{left, 107, left + 24, 125}, DtCenter | DtSingleLine);
    }
}

struct PictureKind {
    const char* name;
    int height;
    void (*draw)(TDC&);
};

const PictureKind Pictures[] = {
    {"POLLEG", LegendPicHeight, DrawPolitical},   {"RELLEG", LegendPicHeight, DrawReligion},
    {"LANGLEG", LegendPicHeight, [](TDC& dc) { DrawTitle(dc, Tx::N("Language")); }},
    {"POPLEG", LegendPicHeight, DrawPopulation},  {"SOCLEG", LegendPicHeight, DrawSocialState},
    {"FALEG", LegendPicHeight, DrawForces},       {"TCLEG", LegendPicHeight, DrawTiesClaims},
    {"SFLEG", LegendPicHeight, DrawSeaFaring},    {"RNGLEG", RangeLegendPicHeight, DrawRange},
};

}  // namespace

TRect PolSampleRect(int k) {
    if (k < 0 || k > 2) return TRect{};
    return TRect{17, 24 + 36 * k, 55, 52 + 36 * k};
}

TRect ReligionBarRect(int religion) {
    if (religion < 0 || religion > 5) return TRect{};
    if (religion < 3) return TRect{6, 21 + 36 * religion, 63, 37 + 36 * religion};
    const int k = religion - 3;
    return TRect{78, 21 + 36 * k, 135, 37 + 36 * k};
}

TRect PopValBoxRect(int value) {
    if (value < -3 || value > 3) return TRect{};
    if (value == 0) return TRect{50, 102, 77, 120};
    if (value < 0) {
        const int k = value + 3;
        return TRect{13, 24 + 26 * k, 40, 42 + 26 * k};
    }
    const int k = 3 - value;
    return TRect{87, 24 + 26 * k, 114, 42 + 26 * k};
}

TRect LangSquareRect(int k) {
    if (k < 0 || k >= LangRowsShown) return TRect{};
    return TRect{4, LangRowHeight * k, 27, LangRowHeight * k + 19};
}

QImage MakeLegendPicture(const char* name) {
    if (!name) return QImage();
    for (const PictureKind& kind : Pictures) {
        if (std::strcmp(kind.name, name) != 0) continue;
        QImage picture = NewPicture(LegendPicWidth, kind.height, TColor(PureBlack));
        TDC dc(picture);
        SelectPal(dc);
        kind.draw(dc);
        return picture;
    }
    return QImage();
}
