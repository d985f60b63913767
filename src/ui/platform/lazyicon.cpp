/** @file lazyicon.cpp Icons whose pictures are read the first time something draws them. */
#include "ui/platform/lazyicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>

namespace {

// Two icon engines put off work until a QIcon is used: one reads picture files one at a time as
// sizes call for them, the other runs a function that builds a whole icon and passes drawing and
// size requests on to it. In the first, paint() goes through pixmap(), which settles the side in
// actualSize(), picks a file with Covering() and gets it from Picture(), so both ways of drawing
// share one cache. The functions at the end hand a new engine to a QIcon, which then owns it.
class TLazyIconEngine : public QIconEngine {
public:
    explicit TLazyIconEngine(std::vector<TIconPicture> pictures) : pictures_(std::move(pictures)) {
        // Covering() and actualSize() rely on ascending sizes: the first match is the smallest
        // that suffices, and back() is the largest.
        std::sort(pictures_.begin(), pictures_.end(),
                  [](const TIconPicture& a, const TIconPicture& b) { return a.Size < b.Size; });
        pixmaps_.resize(pictures_.size());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = actualSize(size, mode, state).width();
        // An empty list ends here too, because actualSize() then gives an invalid size of width
        // -1; Covering() needs at least one picture.
        if (side <= 0) return QPixmap();
        const QPixmap& picture = Picture(Covering(side));
        // With pictures of 16 and 32, a request for 24 x 40 gives side 24, so the 32 is read and
        // scaled to 24.
        if (picture.isNull() || picture.width() == side) return picture;
        return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rect is in logical units: 16 x 16 at ratio 2 asks for 32 pixels, which are then
        // drawn into the 16 x 16 rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        painter->drawPixmap(rect, picture);
    }

    // Like Qt's own icons: never larger than asked, and never scaled up.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (pictures_.empty()) return QSize();
        const int side = std::max(0, std::min({size.width(), size.height(), pictures_.back().Size}));
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const TIconPicture& picture : pictures_) sizes.append(QSize(picture.Size, picture.Size));
        return sizes;
    }

    // The copy takes along the pictures read so far; after that each engine fills its own slots.
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }

private:
    // The smallest picture at least `side` pixels wide.
    size_t Covering(int side) const {
        for (size_t i = 0; i < pictures_.size(); ++i)
            if (pictures_[i].Size >= side) return i;
        return pictures_.size() - 1;
    }

    const QPixmap& Picture(size_t index) {
        std::optional<QPixmap>& read = pixmaps_[index];
        if (!read) read = QPixmap(pictures_[index].File);  // a missing file stays null, and is not read again
        return *read;
    }

    std::vector<TIconPicture> pictures_;
    // Runs parallel to pictures_, so it is sized after the sort; an empty slot means not read yet,
    // a null pixmap means the read failed.
    std::vector<std::optional<QPixmap>> pixmaps_;
};

class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }

private:
    const QIcon& Icon() {
        // Runs make_ once per engine; a clone taken before the first use calls it again for
        // itself.
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) { return QIcon(new TDeferredIconEngine(std::move(make))); }

QIcon LazyIcon(std::vector<TIconPicture> pictures) { return QIcon(new TLazyIconEngine(std::move(pictures))); }
