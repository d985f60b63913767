/** @file namewn.h The small window beside an area's status box that names the area being worked on. */
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

#include "ui/platform/rect.h"
#include "ui/platform/window.h"

constexpr int NameWnHeight = 20;                      // with its one-pixel border
constexpr TRect NameWnStartRect{300, 200, 380, 220};  ///< where it waits, hidden, until first used

// Where the name window goes for a box at (boxX, boxY) and a text `width`
// pixels wide: right of the box, or left of it when the window would not fit
// whole before the map's right edge; never below the map's bottom edge.
struct TNamePlacement {
    TRect rect;      ///< the window with its border
    bool leftOfBox;  ///< the arrow then points right, at the box
};
TNamePlacement PlaceNameWn(int boxX, int boxY, int width);

// A child of the map with a one-pixel border on the platform's window
// background. It keeps its last place and text while hidden.
class TNameWn : public TWindow {
    Q_OBJECT
public:
    explicit TNameWn(QWidget* parent);

    // Shows the name of the area beside its status box; the same area again
    // is only made visible. Areas not on the map are ignored.
    void DispName(int16_t area);
    // Hides the window and puts the map beneath it on screen at once.
    void Close();
    // Hides the window and forgets the area, for a map set up afresh.
    void Forget();

    void Paint(QPainter& painter, const TRect& invalid) override;
    // A click on the name puts it away.
    void EvLButtonDown(QPoint point) override;

    const QFont& Font() const { return font_; }

    QString NameText;       ///< the area's name with an arrow towards its box
    int16_t ShownArea = 0;  ///< area whose name is shown, 0 = none yet

protected:
    // In the editor the click goes on to the map beneath as well.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFont font_;  ///< Times, character height 15 pixels
};
