/** @file screencast.h What a joined player is shown: the game window and every window over it, as pictures of what
 * changed. */
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QHash>
#include <QWidget>
#include <vector>

#include "net/protocol.h"

namespace net {

// A window with this property true is never sent (the host's Players with
// the join codes): a joined player must not see another seat's code.
constexpr const char* HostOnlyProperty = "talveronHostOnly";

class Screencast {
public:
    explicit Screencast(QWidget* frame) : frame_(frame) {}
    // The messages that take a viewer from what was sent last to the screen
    // now: changed rectangles, windows opened, moved or closed. Empty when
    // nothing changed.
    std::vector<QByteArray> Changes();
    // Everything as last taken by Changes, for a viewer that joins (take the
    // changes for the others first). The viewers' caches start again empty:
    // from here on only tiles kept after it are repeated.
    std::vector<QByteArray> Whole();
    QSize Size() const;

private:
    struct Shown {
        QPointer<QWidget> window;
        int id = 0;
        QRect place;
        QString title;
        QImage image;
    };
    std::vector<QWidget*> WindowsNow() const;
    QImage Capture(QWidget* window) const;
    QRect PlaceOf(QWidget* window) const;
    // The slot that holds a tile of these pixels, or -1.
    int SlotOf(const QByteArray& pixels);
    // A slot for new pixels: a free one, else the one used longest ago; -1
    // when that one was used since `thisPicture` began (the cache is full of
    // this picture's tiles), and the tile is then not kept.
    int Keep(const QByteArray& pixels, quint64 thisPicture);

    QPointer<QWidget> frame_;
    std::vector<Shown> shown_;
    int nextId_ = 1;
    // What the viewers' caches hold, slot by slot: a tile's pixels, and when it was last used.
    std::vector<QByteArray> slotPixels_;
    std::vector<quint64> slotUsed_;
    QHash<QByteArray, int> slotOfPixels_;
    quint64 uses_ = 0;
};

// The rectangles where two pictures of one size differ, in tiles merged along
// their rows; the whole picture when the sizes differ.
std::vector<QRect> ChangedRects(const QImage& before, const QImage& after);

}  // namespace net
