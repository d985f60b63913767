/** @file mapwn_cursor.cpp The map's area cursor for a person at the keyboard: moving it, its outline, its keys. */
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "app/playersettings.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "ui/access.h"
#include "ui/mapwn.h"
#include "ui/platform/drawing.h"

namespace {

// Where an area stands for the cursor's moves, and where Return presses: the
// middle of its status box, which a click selects the area by.
QPoint BoxCentre(int16_t area) {
    return QPoint(Areas[area].BoxX + MapBoxWidth / 2, Areas[area].BoxY + MapBoxHeight / 2);
}

bool InShape(const AreaRecord& a, const QImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < a.MaskWidth && y < a.MaskHeight && x < mask.width() && y < mask.height() &&
           MaskPixel(mask, x, y);
}

// How far `to` lies from `from` when going (dx, dy): ahead only, the nearer
// and the straighter the better. Negative when it is not that way at all.
double CostThatWay(QPoint from, QPoint to, int dx, int dy) {
    const double vx = to.x() - from.x(), vy = to.y() - from.y();
    const double distance = std::hypot(vx, vy);
    if (distance == 0) return -1;
    const double along = (vx * dx + vy * dy) / distance;  // cosine of the angle off the way
    if (along <= 0.2) return -1;
    return distance * (1 + 2 * (1 - along));
}

bool OwnedByActive(int16_t area) { return Areas[area].Owner == ActiveEmp && ActiveEmp >= 1; }

}  // namespace

void TMapWn::SetCursorArea(int16_t area) {
    if (!MapArea(area)) area = 0;
    if (area == cursor_) return;
    const auto dirty = [this](int16_t a) {
        if (!MapArea(a)) return;
        const AreaRecord& r = Areas[a];
        update(QRect(QPoint(r.InvalRect[0] - 1, r.InvalRect[1] - 1), QPoint(r.InvalRect[2] + 1, r.InvalRect[3] + 1)));
    };
    dirty(cursor_);
    cursor_ = area;
    outline_[0].clear();
    outline_[1].clear();
    if (area != 0) {
        // The shape's own edge pixels take the outer ring, the next ones in the inner.
        const AreaRecord& a = Areas[area];
        const QImage& mask = AreaMask(area);
        const auto edge = [&](int x, int y, int depth) {
            for (int d = 1; d <= depth; ++d)
                if (!InShape(a, mask, x - d, y) || !InShape(a, mask, x + d, y) || !InShape(a, mask, x, y - d) ||
                    !InShape(a, mask, x, y + d))
                    return true;
            return false;
        };
        for (int y = 0; y < a.MaskHeight; ++y)
            for (int x = 0; x < a.MaskWidth; ++x) {
                if (!InShape(a, mask, x, y)) continue;
                const QPoint at(a.MaskRect[0] + x, a.MaskRect[1] + y);
                if (edge(x, y, 1))
                    outline_[0].push_back(at);
                else if (edge(x, y, 2))
                    outline_[1].push_back(at);
            }
        dirty(area);
    }
    emit CursorMoved(area);
    AnnounceChange(this);
}

void TMapWn::MoveCursor(int dx, int dy) {
    if (!Areas) return;
    if (!MapArea(cursor_)) {
        CycleCursor(false);
        return;
    }
    const QPoint from = BoxCentre(cursor_);
    int16_t best = 0;
    double bestCost = 0;
    const auto consider = [&](int16_t other) {
        if (!MapArea(other) || other == cursor_) return;
        const double cost = CostThatWay(from, BoxCentre(other), dx, dy);
        if (cost >= 0 && (best == 0 || cost < bestCost)) best = other, bestCost = cost;
    };
    // A linked area first; an island or a coast across the sea when none lies that way.
    for (int k = 0; k < MaxLinks && Areas[cursor_].Links[k] != 0; ++k) consider(Areas[cursor_].Links[k]);
    if (best == 0)
        for (int16_t other = 1; MapArea(other); ++other) consider(other);
    if (best != 0) SetCursorArea(best);
}

void TMapWn::CycleCursor(bool backwards) {
    if (!Areas || NumAreas < 1) return;
    const int count = std::min<int>(NumAreas, MaxAreas);
    // From the cursor, or from the court when there is none yet.
    int16_t start = cursor_;
    if (!MapArea(start))
        for (int16_t a = 1; a <= count; ++a)
            if (OwnedByActive(a) && Areas[a].Court) start = a;
    const bool anyOwned = [&] {
        for (int16_t a = 1; a <= count; ++a)
            if (OwnedByActive(a)) return true;
        return false;
    }();
    if (!MapArea(start)) start = backwards ? 1 : static_cast<int16_t>(count);
    if (!MapArea(cursor_) && MapArea(start) && (OwnedByActive(start) || !anyOwned)) {
        SetCursorArea(start);
        return;
    }
    int16_t a = start;
    for (int step = 0; step < count; ++step) {
        a = static_cast<int16_t>(backwards ? (a == 1 ? count : a - 1) : (a == count ? 1 : a + 1));
        if (OwnedByActive(a) || !anyOwned) {
            SetCursorArea(a);
            return;
        }
    }
}

TKeyAnswer TMapWn::EvKey(const QKeyEvent& key) {
    if (!MapKeysWanted() || !Areas) return {};
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            if (!plain) return {};
            const int dx = key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0;
            const int dy = key.key() == Qt::Key_Up ? -1 : key.key() == Qt::Key_Down ? 1 : 0;
            MoveCursor(dx, dy);
            return {true, {}};
        }
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (mods & ~Qt::ShiftModifier) return {};
            CycleCursor(key.key() == Qt::Key_Backtab || mods == Qt::ShiftModifier);
            return {true, {}};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!plain || !MapArea(cursor_)) return {};
            return {true, BoxCentre(cursor_)};
        case Qt::Key_Escape:
            if (!plain || cursor_ == 0) return {};
            SetCursorArea(0);
            return {true, {}};
        default:
            return {};
    }
}

void TMapWn::Paint(QPainter& painter, const TRect& invalid) {
    TImageWindow::Paint(painter, invalid);
    if (cursor_ == 0) return;
    painter.setPen(Qt::white);
    painter.drawPoints(outline_[0].data(), int(outline_[0].size()));
    painter.setPen(Qt::black);
    painter.drawPoints(outline_[1].data(), int(outline_[1].size()));
}
