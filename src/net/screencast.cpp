/** @file screencast.cpp Capturing the windows, finding what changed and packing it as PNG pictures. */
#include "net/screencast.h"

#include <QApplication>
#include <QBuffer>
#include <QHash>
#include <algorithm>
#include <cstring>

#include "net/protocol.h"

namespace net {

namespace {

constexpr int Tile = 32;

// The game draws with few colours: a picture of at most 256 goes with a
// palette, a fraction of the bytes of a true-colour one.
QImage Packed(const QImage& picture) {
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    // The clear pixels' colour first: the transparency chunk then lists one entry.
    if (picture.hasAlphaChannel()) {
        index.insert(0u, 0);
        colours.push_back(0u);
    }
    QImage packed(picture.size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = packed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            auto it = index.constFind(line[x]);
            if (it == index.constEnd()) {
                if (colours.size() == 256) return picture;
                it = index.insert(line[x], int(colours.size()));
                colours.push_back(line[x]);
            }
            out[x] = uchar(*it);
        }
    }
    packed.setColorTable(colours);
    return packed;
}

QByteArray Png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Packed(picture).save(&buffer, "PNG", 0);  // quality 0: the most compression, a few per cent fewer bytes
    // The resolution Qt always writes tells a viewer nothing: 21 bytes a part.
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + at;
        const qsizetype length = qsizetype(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
        if (length > bytes.size() - at - 12) break;
        if (std::memcmp(b + 4, "pHYs", 4) == 0) {
            bytes.remove(at, length + 12);
            break;
        }
        at += length + 12;
    }
    return bytes;
}

// What changed inside `box`, the pixels that did not change left clear so
// that the viewer keeps its own: one picture however scattered the changes,
// and the unchanged pixels cost almost nothing.
QImage Difference(const QImage& before, const QImage& after, const QRect& box) {
    QImage diff(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(box.top() + y)) + box.left();
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(box.top() + y)) + box.left();
        auto* out = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < box.width(); ++x) out[x] = was[x] == now[x] ? 0u : (now[x] | 0xff000000u);
    }
    return diff;
}

bool TileDiffers(const QImage& a, const QImage& b, const QRect& r) {
    const int bytes = r.width() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(a.constScanLine(y) + r.left() * 4, b.constScanLine(y) + r.left() * 4, size_t(bytes)) != 0)
            return true;
    return false;
}

// A tile's pixels with its size, as the key of what the viewers hold.
QByteArray TilePixels(const QImage& image, const QRect& tile) {
    QByteArray bytes;
    bytes.reserve(8 + tile.width() * tile.height() * 4);
    const int size[2] = {tile.width(), tile.height()};
    bytes.append(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = tile.top(); y <= tile.bottom(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)) + tile.left() * 4, tile.width() * 4);
    return bytes;
}

void Clear(QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y) std::memset(image.scanLine(y) + r.left() * 4, 0, size_t(r.width()) * 4);
}

}  // namespace

std::vector<QRect> ChangedRects(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.format() != after.format()) return {after.rect()};
    std::vector<QRect> rects;
    for (int y = 0; y < after.height(); y += Tile) {
        QRect run;
        for (int x = 0; x < after.width(); x += Tile) {
            const QRect tile = QRect(x, y, Tile, Tile) & after.rect();
            if (TileDiffers(before, after, tile)) {
                run = run.isNull() ? tile : run.united(tile);
            } else if (!run.isNull()) {
                rects.push_back(run);
                run = QRect();
            }
        }
        if (!run.isNull()) rects.push_back(run);
    }
    return rects;
}

QSize Screencast::Size() const { return frame_ ? frame_->size() : QSize(); }

std::vector<QWidget*> Screencast::WindowsNow() const {
    std::vector<QWidget*> windows;
    if (!frame_ || !frame_->isVisible()) return windows;
    windows.push_back(frame_);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != frame_ && w->isVisible() && !w->size().isEmpty() && !w->property(HostOnlyProperty).toBool())
            windows.push_back(w);
    // A modal question stands over the rest.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto it = std::find(windows.begin() + 1, windows.end(), modal);
        if (it != windows.end()) std::rotate(it, it + 1, windows.end());
    }
    return windows;
}

QImage Screencast::Capture(QWidget* window) const {
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Sent in the game's own pixels, whatever the host's scale.
    if (image.size() != window->size())
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

QRect Screencast::PlaceOf(QWidget* window) const {
    if (window == frame_) return QRect(QPoint(0, 0), window->size());
    const QPoint at = window->mapToGlobal(QPoint(0, 0)) - frame_->mapToGlobal(QPoint(0, 0));
    return QRect(at, window->size());
}

std::vector<QByteArray> Screencast::Changes() {
    std::vector<QByteArray> messages;
    const std::vector<QWidget*> now = WindowsNow();
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (!it->window || std::find(now.begin(), now.end(), it->window.data()) == now.end()) {
            if (it->id != 0) messages.push_back(WriteClosed(it->id));
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (QWidget* w : now) {
        auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.window == w; });
        if (it == shown_.end()) {
            Shown s;
            s.window = w;
            s.id = w == frame_ ? 0 : nextId_++;
            shown_.push_back(s);
            it = shown_.end() - 1;
        }
        const QImage image = Capture(w);
        const QRect place = PlaceOf(w);
        const std::vector<QRect> rects = ChangedRects(it->image, image);
        if (rects.empty() && place == it->place && w->windowTitle() == it->title) continue;
        std::vector<PicturePart> parts;
        std::vector<TileSlot> keep, repeat;
        const bool same = it->image.size() == image.size() && it->image.format() == image.format();
        if (!rects.empty() && !same) {
            parts.push_back({image.rect(), Png(image)});
        } else if (!rects.empty()) {
            // A changed tile the viewers hold already goes by its slot; the
            // rest go as pixels and are kept. The flashing areas, the panels
            // and the dice come back to what they showed before.
            QRect box;
            std::vector<QRect> repeated;
            const quint64 thisPicture = uses_;
            for (const QRect& run : rects)
                for (int x = run.left(); x <= run.right(); x += TileSide) {
                    const QRect tile = TileRect(QPoint(x, run.top()), image.size());
                    if (!TileDiffers(it->image, image, tile)) continue;
                    const QByteArray pixels = TilePixels(image, tile);
                    if (const int slot = SlotOf(pixels); slot >= 0) {
                        repeat.push_back({tile.topLeft(), slot});
                        repeated.push_back(tile);
                    } else {
                        if (const int slot = Keep(pixels, thisPicture); slot >= 0)
                            keep.push_back({tile.topLeft(), slot});
                        box |= tile;
                    }
                }
            if (!box.isEmpty()) {
                QImage diff = Difference(it->image, image, box);
                for (const QRect& tile : repeated) Clear(diff, tile.translated(-box.topLeft()) & diff.rect());
                parts.push_back({box, Png(diff)});
            }
        }
        it->image = image;
        it->place = place;
        it->title = w->windowTitle();
        messages.push_back(WritePicture(it->id, it->title.left(200), place, parts, keep, repeat));
    }
    return messages;
}

int Screencast::SlotOf(const QByteArray& pixels) {
    const auto it = slotOfPixels_.constFind(pixels);
    if (it == slotOfPixels_.constEnd()) return -1;
    slotUsed_[size_t(*it)] = ++uses_;
    return *it;
}

int Screencast::Keep(const QByteArray& pixels, quint64 thisPicture) {
    int slot = 0;
    if (slotPixels_.size() < size_t(CachedTiles)) {
        slot = int(slotPixels_.size());
        slotPixels_.emplace_back();
        slotUsed_.push_back(0);
    } else {
        slot = int(std::min_element(slotUsed_.begin(), slotUsed_.end()) - slotUsed_.begin());
        // The viewer keeps before it repeats: a slot this picture repeats must stay.
        if (slotUsed_[size_t(slot)] > thisPicture) return -1;
        slotOfPixels_.remove(slotPixels_[size_t(slot)]);
    }
    slotPixels_[size_t(slot)] = pixels;
    slotUsed_[size_t(slot)] = ++uses_;
    slotOfPixels_.insert(pixels, slot);
    return slot;
}

std::vector<QByteArray> Screencast::Whole() {
    slotPixels_.clear();
    slotUsed_.clear();
    slotOfPixels_.clear();
    std::vector<QByteArray> messages;
    for (const Shown& s : shown_)
        messages.push_back(WritePicture(s.id, s.title.left(200), s.place, {{s.image.rect(), Png(s.image)}}));
    return messages;
}

}  // namespace net
