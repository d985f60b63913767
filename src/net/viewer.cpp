/** @file viewer.cpp Drawing the host's pictures on a viewer's copy, keeping and repeating its tiles. */
#include "net/viewer.h"

#include <QPainter>
#include <cstring>

namespace net {

// Brings a viewer's window image up to date from one host message. Parts are painted first,
// finished tiles are then copied out into slots, and held tiles are copied back in last. The slots
// live on between calls, so what a repeat draws depends on the messages drawn before it.
bool TileCache::Draw(const HostMessage& m, QImage& window, QString* error) {
    auto fail = [error](const char* why) {
        if (error) *error = QString::fromLatin1(why);
        return false;
    };
    if (window.size() != m.place.size()) {
        window = QImage(m.place.size(), QImage::Format_RGB32);
        window.fill(Qt::gray);
    }
    QPainter painter(&window);
    for (const PicturePart& part : m.parts) {
        QImage piece;
        if (!piece.loadFromData(part.png, "PNG") || piece.size() != part.rect.size())
            return fail("a picture that does not read");
        painter.drawImage(part.rect.topLeft(), piece);
    }
    // The painter must let go of the image here, before tiles are copied from it and scanLine
    // writes to its memory.
    painter.end();
    if (slots_.size() < size_t(CachedTiles)) slots_.resize(size_t(CachedTiles));
    for (const TileSlot& t : m.keep) slots_[size_t(t.slot)] = window.copy(TileRect(t.at, window.size()));
    for (const TileSlot& t : m.repeat) {
        const QImage& tile = slots_[size_t(t.slot)];
        const QRect where = TileRect(t.at, window.size());
        if (tile.isNull() || tile.size() != where.size()) return fail("a tile it does not hold");
        for (int y = 0; y < tile.height(); ++y)
            std::memcpy(window.scanLine(where.top() + y) + where.left() * 4, tile.constScanLine(y),
                        size_t(tile.width()) * 4);
    }
    return true;
}

}  // namespace net
