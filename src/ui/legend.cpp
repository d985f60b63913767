/** @file legend.cpp The legend windows: set-up, painting, highlights, clicks, the language list and the range legend. */
#include "ui/legend.h"

#include <QPainter>
#include <QString>
#include <cstdio>

#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/scroller.h"
#include "ui/platform/translate.h"

// Shows the legend for the map's display mode and, in the scenario editor, lets its colour fields
// serve as palettes. The base constructor makes the picture and registers the window in LegendWn;
// derived constructors then paint the real colours into it, and Paint copies the visible part to
// the screen. A click goes through ItemAt to the current command in OpCmd, except that the
// language list keeps its own pick in the editor. Three kinds also have a typed pointer, which
// must be cleared together with LegendWn when the legend goes.
TLegendWn* LegendWn = nullptr;
TRelLegend* TRelLegend::RelLegend = nullptr;
TLangLegend* TLangLegend::LangLegend = nullptr;
TPopValLegend* TPopValLegend::PopValLegend = nullptr;

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);
constexpr uint32_t PureRed = RGB(255, 0, 0);
constexpr int LangListFontHeight = -9;  // letters 9 pixels high: a 9-pixel cell cannot be read without hinting
constexpr int LangNameLeft = 31, LangNameDrop = 5;

}  // namespace

// The typed pointers are cleared while the legend can still be compared with them, before
// DeferDelete takes the window over. From then on a new legend can be created even though the old
// object still exists.
void DestroyLegendWn() {
    TLegendWn* legend = LegendWn;
    if (!legend) return;
    if (TRelLegend::RelLegend == legend) TRelLegend::RelLegend = nullptr;
    if (TLangLegend::LangLegend == legend) TLangLegend::LangLegend = nullptr;
    if (TPopValLegend::PopValLegend == legend) TPopValLegend::PopValLegend = nullptr;
    DeferDelete(LegendWn);
}

// ---- the base ----

TLegendWn::TLegendWn(QWidget* parent, const char* name) : TWindow(parent, LegendRect) {
    // A name longer than 31 characters is cut to fit, and a null name becomes an empty one. This
    // has to come before SetupWindow, which looks the picture up by BitmapName.
    std::snprintf(BitmapName, sizeof BitmapName, "%s", name ? name : "");
    if (LegendWn) {
        FatalError("TLegWn");
        // The old legend goes first, so nothing is left over the panel.
        DestroyLegendWn();
    }
    LegendWn = this;
    SetupWindow();
}

// Deletion is deferred, so a successor may already be registered by now. The comparison keeps the
// old legend from clearing the new one's pointer; the derived destructors do the same for theirs.
TLegendWn::~TLegendWn() {
    if (LegendWn == this) LegendWn = nullptr;
}

void TLegendWn::SetupWindow() {
    LegendPicture = MakeLegendPicture(BitmapName);
}

// Only the range legend depends on an area; for the others the call has no effect.
void TLegendWn::UpdLegend(int16_t) {}

void TLegendWn::Paint(QPainter& painter, const TRect& invalid) {
    if (LegendPicture.isNull()) return;
    SelectPal(painter);
    // Clipped to the picture as well as the window, since the two differ in size: of a picture 144
    // wide only columns 0 to 139 are shown.
    const TRect part = Intersection(invalid, Intersection(ClientRect(), TRect{0, 0, LegendPicture.width(),
                                                                               LegendPicture.height()}));
    if (!part.IsEmpty()) painter.drawImage(QPoint(part.left, part.top), LegendPicture, ToQRect(part));
}

void TLegendWn::EvLButtonDown(QPoint point) {
    if (!ValidEmp() || !OpCmd) return;
    // The command may replace this legend; the window then lives on, hidden,
    // until this handler has returned, and nothing here touches it again.
    if (const std::optional<int16_t> item = ItemAt(point)) OpCmd->HandleLegendSelection(*item);
}

// Returns 0 rather than nothing, so a click anywhere on a legend without a palette still reaches
// the command.
std::optional<int16_t> TLegendWn::ItemAt(QPoint) const { return int16_t{0}; }

// Changes the picture only and requests no repaint, unlike HilightField.
void TLegendWn::FillField(const TRect& field, uint32_t colour) {
    if (LegendPicture.isNull() || field.IsEmpty()) return;
    TDC dc(LegendPicture);
    SelectPal(dc);
    dc.FillRect(field, TBrush(TColor(colour)));
}

void TLegendWn::HilightField(const TRect& field, uint32_t colour, bool on) {
    if (LegendPicture.isNull() || field.IsEmpty()) return;
    {
        // The inner block ends the drawing on the picture before InvalidateNow puts it on screen.
        // Rectangle fills as well as outlines, so the field's own colour must be given again each
        // time.
        TDC dc(LegendPicture);
        SelectPal(dc);
        dc.SetPen(TPen(TColor(on ? PureWhite : PureBlack), 2, TPenStyle::Solid));
        dc.SetBrush(TBrush(TColor(colour)));
        dc.Rectangle(field);
    }
    InvalidateNow();
}

// ---- political ----

TPolLegend::TPolLegend(QWidget* parent, int16_t emp) : TLegendWn(parent, "POLLEG") {
    LegendKind = ModePolitical;
    LegendEmp = emp < 1 ? 1 : emp;
    // As the map colours them: claimed areas in the owner's main colour,
    // others in its second.
    FillField(PolSampleRect(0), GetEmpColor(LegendEmp));
    FillField(PolSampleRect(1), GetEmpColor2(LegendEmp));
    FillField(PolSampleRect(2), GetEmpColor(LegendEmp));
    // The black mark comes first and the orange goes over it. With these rectangles a black edge
    // remains, 1 pixel wide at the left and top and 2 at the right and bottom.
    FillField(PolUnrestMark, PureBlack);
    FillField(PolUnrestInside, ORANGE);
}

// ---- religion ----

TRelLegend::TRelLegend(QWidget* parent) : TLegendWn(parent, "RELLEG") {
    LegendKind = ModeReligion;
    RelLegend = this;
    for (int r = 0; r < NumReligions; ++r) FillField(ReligionBarRect(r), GetRelColor(r));
}

TRelLegend::~TRelLegend() {
    if (RelLegend == this) RelLegend = nullptr;
}

void TRelLegend::HilightReligion(int16_t religion, bool on) {
    HilightField(ReligionBarRect(religion), GetRelColor(religion), on);
}

std::optional<int16_t> TRelLegend::ItemAt(QPoint point) const {
    // Outside the editor the bars are only an explanation, and a click counts as item 0 like on
    // any plain legend. In the editor a click between the bars picks nothing, so no command is
    // called.
    if (!ScenEdFlag) return int16_t{0};
    for (int16_t r = 0; r < NumReligions; ++r)
        if (ReligionBarRect(r).Contains(point.x(), point.y())) return r;
    return std::nullopt;
}

// ---- population ----

TPopValLegend::TPopValLegend(QWidget* parent) : TLegendWn(parent, "POPLEG") {
    LegendKind = ModePopulation;
    PopValLegend = this;
    for (int v = -3; v <= 3; ++v) FillField(PopValBoxRect(v), GetRatingColor(v));
}

TPopValLegend::~TPopValLegend() {
    if (PopValLegend == this) PopValLegend = nullptr;
}

void TPopValLegend::HilightPopVal(int16_t value, bool on) {
    HilightField(PopValBoxRect(value), GetRatingColor(value), on);
}

std::optional<int16_t> TPopValLegend::ItemAt(QPoint point) const {
    if (!ScenEdFlag) return int16_t{0};
    // The first box containing the point wins; 0 is a real value here, distinct from the empty
    // result for a miss.
    for (const int16_t v : {-3, -2, -1, 3, 2, 1, 0})
        if (PopValBoxRect(v).Contains(point.x(), point.y())) return v;
    return std::nullopt;
}

// ---- language ----

TLangLegend::TLangLegend(QWidget* parent) : TLegendWn(parent, "LANGLEG") {
    LegendKind = ModeLanguage;
    LangLegend = this;
    // The editor starts with the first language picked.
    SelectedLangIndex = ScenEdFlag ? 0 : -1;
    LangList = new TLangWn(this, SelectedLangIndex);
}

TLangLegend::~TLangLegend() {
    if (LangLegend == this) LangLegend = nullptr;
}

void TLangLegend::HandleLButton(unsigned, QPoint point) { EvLButtonDown(point); }

int TLangLegend::GetSelectedLangCode() const { return LangIndexToLangCode(SelectedLangIndex); }

TLangWn::TLangWn(TLangLegend* legend, int16_t selection)
    : TWindow(legend, LangListRect),
      Legend(legend),
      ListSelection(selection),
      ListFont(SmallSerifFont(LangListFontHeight, FwNormal, false)) {
    // Each scroll repaints the list through the callback, and Paint then asks FirstRow for the new
    // position.
    scroller_ = std::make_unique<TVScroller>(this, LangLastFirstRow, [this] { InvalidateNow(); });
}

TLangWn::~TLangWn() = default;

int TLangWn::FirstRow() const { return scroller_->Position(); }
void TLangWn::ScrollToRow(int row) { scroller_->ScrollTo(row); }

void TLangWn::Paint(QPainter& painter, const TRect& invalid) {
    // The rows are drawn into a picture of their own that stops short of the scroll bar, so
    // painting them leaves the bar alone.
    const int listWidth = width() - scroller_->BarWidth();
    QImage rows = NewPicture(listWidth, height(), TColor(PureBlack));
    {
        TDC dc(rows);
        SelectPal(dc);
        dc.SetFont(ListFont);
        const int first = FirstRow();
        char name[16];
        // Language i is drawn in slot i - first. At the last position, 21, the five slots show
        // languages 21 to 25; the test against NumLanguages stops the loop if the list is shorter.
        for (int i = first; i < NumLanguages && i < first + LangRowsShown; ++i) {
            const TRect square = LangSquareRect(i - first);
            dc.FillRect(square, TBrush(TColor(GetLangIndexColor(i))));
            // The name is written into the 16-byte buffer above, so a language name must fit it
            // with its terminating NUL.
            GetLangIndexName(i, name);
            dc.SetTextColor(TColor(i == ListSelection ? PureRed : PureWhite));
            dc.TextOut(LangNameLeft, square.top + LangNameDrop, name);
        }
    }
    const TRect part = Intersection(invalid, TRect{0, 0, listWidth, height()});
    if (!part.IsEmpty()) painter.drawImage(QPoint(part.left, part.top), rows, ToQRect(part));
}

void TLangWn::EvLButtonDown(QPoint point) {
    if (!ValidEmp() || !OpCmd) return;
    if (!ScenEdFlag) {
        // The point is relative to the list, while the legend expects its own coordinates. With
        // the list at (0, 21), a click at (10, 5) becomes (10, 26).
        Legend->HandleLButton(0, point + pos());
        return;
    }
    // A palette in the editor: the language command reads the pick when an
    // area is clicked.
    const int first = FirstRow();
    // Only the colour squares react; a click elsewhere keeps the pick. With first at 7, a click on
    // the square of slot 2 picks language 9.
    for (int k = 0; k < LangRowsShown && first + k < NumLanguages; ++k) {
        if (!LangSquareRect(k).Contains(point.x(), point.y())) continue;
        ListSelection = int16_t(first + k);
        // The pick is held twice, in the list for the red name and in the legend for
        // GetSelectedLangCode, so both must change together.
        Legend->SetSelectedLangIndex(ListSelection);
        InvalidateNow();
        return;
    }
}

// ---- range ----

TRangeLegend::TRangeLegend(QWidget* parent, int16_t area) : TLegendWn(parent, "RNGLEG") {
    LegendKind = ModeRange;
    UpdLegend(area);
}

void TRangeLegend::UpdLegend(int16_t area) {
    // The area is recorded even when there is no picture to write its name on.
    LegendArea = area;
    if (LegendPicture.isNull()) return;
    QString text;
    uint32_t colour = WHITE;
    // Area 0 is tested before MapArea because it stands for exile, not a place. A number that is
    // neither leaves the text empty, and the band is simply blanked.
    if (area == 0) {
        text = Tx::N("In Exile");
    } else if (MapArea(area)) {
        text = DisplayText(Areas[area].Name);
        if (Areas[area].SeaFaring) colour = LTBLUE;
    }
    {
        TDC dc(LegendPicture);
        SelectPal(dc);
        // The previous name is part of the picture, so the band must be blacked out before the new
        // one is written.
        dc.FillRect(RangeNameBand, TBrush(TColor(PureBlack)));
        dc.SetTextColor(TColor(colour));
        dc.DrawText(text, RangeNameBand, DtCenter | DtVCenter | DtSingleLine);
    }
    InvalidateNow(RangeNameBand);
}
