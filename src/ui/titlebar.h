/** @file titlebar.h The title bar across the top of the game window, its religion icons and the religion-and-language
 * panel. */
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/platform/dialogs.h"
#include "ui/platform/window.h"

class TDC;

// Every rectangle of the bar, worked out from its width W and height H.
struct TTitleBarLayout {
    TRect Bar;            ///< (0,0)-(W,H), black rows 0 and H - 1
    TRect ColourPanel;    ///< (0,1)-(88,H-1), the empire's colour
    int PanelLineX;       ///< black line down the panel's right side
    TRect OpsCircle;      ///< the operations circle, 28 x 24
    TRect NameArea;       ///< (89,1)-(328,H-1)
    TRect StatureBox[3];  ///< by Statures, 18 x 20 each
    TRect LangBox;        ///< 33 x 30, the language colour
    TRect LangFrame;      ///< the language box with its 2-pixel black frame
    TRect RelIcon;        ///< 21 x 20, inside the language box
    TRect CardSlot[3];    ///< 37 x 18 each
    TRect CourtLine;      ///< the court's name, below the card slots
    TRect GoldPanel;      ///< (W-72,1)-(W,H-1)
    int GoldLineX;        ///< black line down the gold panel's left side
    TRect GoldBox;        ///< 38 x 18, the treasury
    TRect GoldShadow;     ///< black, 4 pixels right of and below the gold box
};
TTitleBarLayout ComputeTitleBarLayout(int width, int height);

// The religion icon strip: six icons side by side, icon k (a Religions value)
// at x = 21k, each with a white top row and left column and a black bottom
// row and right column.
constexpr int RelIconWidth = 21;
constexpr int RelIconHeight = 20;
QImage MakeRelIcons();

// Colour of a stature box; without a palette the pure colours.
uint32_t StatureColor(int stature);

// The bar that shows the empire whose turn it is (e > 0), a minor power
// acting (e = -m) or nobody (e = 0). It is created hidden and disabled and
// shown when a game or the editor starts.
class TTitleBarWn : public TImageWindow {
    Q_OBJECT
public:
    TTitleBarWn(QWidget* parent, const TRect& rect);
    ~TTitleBarWn() override;

    void DispEmpHdr(int e);
    void DispEmpName(const QString& text);
    void DispStatures(int e);
    void ChangeStature(int e, int stature, int value);
    void DispGold(int e);
    // A negative e shows -e in the circle.
    void DispRYC(int e);
    void DispSpecOps(int e);
    void HilightSpecOp(int e, int slot, bool on);
    void DoSpecOp(int slot);

    // Draws one stature box, also for the stature dialogs.
    static void DispStatureBox(TDC& dc, int stature, const TRect& rect);

    void EvLButtonDown(QPoint point) override;
    void Paint(QPainter& painter, const TRect& invalid) override;
    QString ToolTipAt(QPoint point) const override;

    const TTitleBarLayout& Layout() const { return layout_; }
    QImage& TitleImage() { return Image(); }
    int ShownEmp = 0;        ///< the empire (or -m, a minor power) the bar shows
    bool AutoUpdate = true;  ///< each display marks its part for the next wait; off while the whole bar is redrawn

    // The icon strip, loaded while a bar exists; the area windows draw no
    // religion icon before that.
    static QImage RelIcons;

private:
    void SetUpImage();
    void Update(const TRect& rect);
    void FillStatureInside(TDC& dc, int stature, const QString& value);
    void WriteCardName(TDC& dc, int slot, int card);
    void DrawRelIcon(int religion);
    bool ChangeStatureShown() const { return !screen_.isNull(); }

    TTitleBarLayout layout_;
    QFont cardFont_;
    QFont nameFont_;
    QFont numberFont_;
    // What the screen shows while a stature check blinks; null otherwise.
    QImage screen_;
};

extern TTitleBarWn* TitleBarWn;

// The religion and language of an area (area mode) or of an empire.
class TRelLangStatic : public QWidget {
    Q_OBJECT
public:
    enum Mode { AreaMode, EmpireMode };
    TRelLangStatic(QWidget* parent, Mode mode, int index);

    // The panel as painted, for tests and screenshots.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mode mode_;
    int index_;
};

// "RELLANG": a borderless box with an empire's religion and language.
class TRelLangDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdPanel = 101 };
    TRelLangDlg(QWidget* parent, int emp);

    TRelLangStatic* Panel() const { return panel_; }

private:
    TRelLangStatic* panel_;
};
