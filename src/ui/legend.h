/** @file legend.h The legend over the map's message panel: what a display mode's colours mean, and the editor's palettes. */
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/platform/rect.h"
#include "ui/platform/window.h"

class TVScroller;
class TLangLegend;

// The legend window in map coordinates, and its pictures. The window shows
// the left 140 columns of a picture.
constexpr TRect LegendRect{2, 102, 142, 232};
constexpr int LegendPicWidth = 144;
constexpr int LegendPicHeight = 130;
constexpr int RangeLegendPicHeight = 131;

// Fields the program paints into the pictures and tests clicks against;
// right and bottom exclusive. Empty for a field that does not exist.
TRect PolSampleRect(int k);  // 0 claimed, 1 no claim, 2 unrest
constexpr TRect PolUnrestMark{31, 103, 41, 117};
constexpr TRect PolUnrestInside{32, 104, 39, 115};
TRect ReligionBarRect(int religion);  // 0..5
TRect PopValBoxRect(int value);       // -3..3
constexpr TRect RangeNameBand{0, 8, 140, 49};

// The language list inside its legend, and its rows.
constexpr TRect LangListRect{0, 21, 140, 130};
constexpr int LangRowHeight = 22;
constexpr int LangRowsShown = 5;
constexpr int LangLastFirstRow = 21;  // the scroller's range: rows 21..25 fill the list at its end
TRect LangSquareRect(int k);          // the colour square of the k-th row shown

// The picture of a legend, drawn by the program: "POLLEG", "RELLEG",
// "LANGLEG", "POPLEG", "SOCLEG", "FALEG", "TCLEG", "SFLEG" or "RNGLEG".
// Null for any other name. The colour fields are placeholders.
QImage MakeLegendPicture(const char* name);

// A legend: a picture explaining the display mode shown, lying over the
// map's message panel. One exists at a time, in LegendWn. A click hands the
// current command an item (0 unless a palette says otherwise).
class TLegendWn : public TWindow {
    Q_OBJECT
public:
    TLegendWn(QWidget* parent, const char* name);
    ~TLegendWn() override;

    virtual void UpdLegend(int16_t area);

    void Paint(QPainter& painter, const TRect& invalid) override;
    void EvLButtonDown(QPoint point) override;

    char BitmapName[32] = {};  ///< name of the picture, NUL-terminated
    int16_t LegendKind = 0;    ///< the display mode described
    int16_t LegendEmp = 0;     ///< empire of a political legend, else 0
    QImage LegendPicture;      ///< null when there is no picture

protected:
    // The item a click hands the command; none when the click picks nothing.
    virtual std::optional<int16_t> ItemAt(QPoint point) const;
    // A field of the picture filled with its colour, outlined white (on) or
    // black (off), then put on screen at once.
    void HilightField(const TRect& field, uint32_t colour, bool on);
    // Fills a field of the picture; nothing without a picture.
    void FillField(const TRect& field, uint32_t colour);

private:
    void SetupWindow();
};

extern TLegendWn* LegendWn;

// Takes the legend off the screen and out of LegendWn and the kind's own
// pointer at once; the window itself goes when the running handler is done,
// since the click that led here may be its own.
void DestroyLegendWn();

class TPolLegend : public TLegendWn {
    Q_OBJECT
public:
    TPolLegend(QWidget* parent, int16_t emp);  // empire 0 or less: empire 1
};

class TRelLegend : public TLegendWn {
    Q_OBJECT
public:
    explicit TRelLegend(QWidget* parent);
    ~TRelLegend() override;
    void HilightReligion(int16_t religion, bool on);

    static TRelLegend* RelLegend;

protected:
    std::optional<int16_t> ItemAt(QPoint point) const override;
};

// The list of languages inside the language legend.
class TLangWn : public TWindow {
    Q_OBJECT
public:
    TLangWn(TLangLegend* legend, int16_t selection);
    ~TLangWn() override;

    void Paint(QPainter& painter, const TRect& invalid) override;
    void EvLButtonDown(QPoint point) override;

    // The first row shown, 0..LangLastFirstRow.
    int FirstRow() const;
    void ScrollToRow(int row);

    TLangLegend* Legend;       ///< the legend the list belongs to
    int16_t ListSelection;     ///< the highlighted row, -1 = none
    QFont ListFont;            ///< "MS Serif", 9 pixels high

private:
    std::unique_ptr<TVScroller> scroller_;
};

class TLangLegend : public TLegendWn {
    Q_OBJECT
public:
    explicit TLangLegend(QWidget* parent);
    ~TLangLegend() override;

    // The legend's own click handling, for its list outside the editor.
    void HandleLButton(unsigned flags, QPoint point);
    void SetSelectedLangIndex(int16_t index) { SelectedLangIndex = index; }
    int GetSelectedLangCode() const;

    int16_t SelectedLangIndex = -1;  ///< the language picked, -1 = none
    TLangWn* LangList = nullptr;     ///< the list, a child of the legend

    static TLangLegend* LangLegend;
};

class TPopValLegend : public TLegendWn {
    Q_OBJECT
public:
    explicit TPopValLegend(QWidget* parent);
    ~TPopValLegend() override;
    void HilightPopVal(int16_t value, bool on);

    static TPopValLegend* PopValLegend;

protected:
    std::optional<int16_t> ItemAt(QPoint point) const override;
};

// The box legends add nothing but their picture; the map gives them their
// picture's name and sets their kind.
class TSocStateLegend : public TLegendWn {
    Q_OBJECT
public:
    using TLegendWn::TLegendWn;
};
class TForcesLegend : public TLegendWn {
    Q_OBJECT
public:
    using TLegendWn::TLegendWn;
};
class TTCLegend : public TLegendWn {
    Q_OBJECT
public:
    using TLegendWn::TLegendWn;
};
class TSFLegend : public TLegendWn {
    Q_OBJECT
public:
    using TLegendWn::TLegendWn;
};

// The legend of the range commands: the area whose ranges are shown.
class TRangeLegend : public TLegendWn {
    Q_OBJECT
public:
    TRangeLegend(QWidget* parent, int16_t area);
    void UpdLegend(int16_t area) override;

    int16_t LegendArea = 0;  ///< the area named, 0 = the empire is in exile
};
