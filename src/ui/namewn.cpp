/** @file namewn.cpp The name window: placement beside an area's status box, painting and hiding. */
#include "ui/namewn.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"

namespace {

constexpr uint32_t WindowBackground = RgbColor(255, 255, 255);  // the platform's window background
constexpr uint32_t WindowFrame = RgbColor(0, 0, 0);             // and its window border
constexpr int BoxGapRight = 12;                                 // from the box's left to the name right of it
constexpr int BoxGapLeft = 8;                                   // from the name left of the box to the box
constexpr int WidthBeyondText = 5;                              // border, margins and border around the text

}  // namespace

TNamePlacement PlaceNameWn(int boxX, int boxY, int width) {
    int x = boxX + BoxGapRight;
    // The whole window must fit, its border and margins too, or the name is cut.
    if (x + width + WidthBeyondText > ClientWidth) x = boxX - width - BoxGapLeft;
    int y = boxY;
    if (y + NameWnHeight >= MapHeight) y = MapHeight - NameWnHeight;
    return TNamePlacement{TRect{x, y, x + width + WidthBeyondText, y + NameWnHeight}, x < boxX};
}

TNameWn::TNameWn(QWidget* parent) : TWindow(parent, NameWnStartRect), font_(CreateTimesFont(-15, FwNormal, false)) {
    hide();
}

void TNameWn::DispName(int16_t area) {
    if (!MapArea(area)) return;
    if (area == ShownArea) {
        if (isHidden()) {
            show();
            repaint();
        }
        return;
    }
    const AreaRecord& a = Areas[area];
    const QString name = DisplayText(a.Name);
    NameText = "< " + name;
    const TNamePlacement place = PlaceNameWn(a.BoxX, a.BoxY, TextExtent(font_, NameText).width());
    if (place.leftOfBox) NameText = name + " >";  // the arrow always points at the box

    const QRect before = geometry();
    const bool wasShown = !isHidden();
    setGeometry(ToQRect(place.rect));
    show();
    repaint();
    // What the window no longer covers goes back on screen before any delay.
    if (wasShown && parentWidget()) parentWidget()->repaint(QRegion(before).subtracted(geometry()));
    if (auto* map = qobject_cast<TMapWn*>(parentWidget())) map->UpdateWindow();
    ShownArea = area;
}

void TNameWn::Close() {
    if (isHidden()) return;
    const QRect covered = geometry();
    hide();
    if (parentWidget()) parentWidget()->repaint(covered);
}

void TNameWn::Forget() {
    hide();
    ShownArea = 0;
}

void TNameWn::Paint(QPainter& painter, const TRect&) {
    QImage picture = NewPicture(width(), height(), TColor(WindowBackground));
    TDC dc(picture);
    dc.FrameRect(ClientRect(), TBrush(WindowFrame));
    dc.SetFont(font_);
    // (1, (20 - line height) / 2) inside the border.
    dc.TextOut(1 + 1, 1 + (NameWnHeight - FontHeight(font_)) / 2, NameText);
    painter.drawImage(0, 0, picture);
}

void TNameWn::EvLButtonDown(QPoint) { Close(); }

// The name lies over other areas: in the editor a click there was meant for
// the map, and an edit must not vanish under the name. Left unaccepted, the
// press goes on to the map, which sees it where it was made.
void TNameWn::mousePressEvent(QMouseEvent* event) {
    TWindow::mousePressEvent(event);
    if (ScenEdFlag && event->button() == Qt::LeftButton) event->ignore();
}
