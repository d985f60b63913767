/** @file lazyicon_test.cpp Icons read on first use: the picture chosen for each size. */
#include "ui/platform/lazyicon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QString Picture(int size) { return QStringLiteral(":/resources/icons/talveron-%1.png").arg(size); }

}  // namespace

TEST(LazyIcon, EachSizeComesFromTheSmallestPictureThatCoversIt) {
    const QIcon icon = LazyIcon({{48, Picture(48)}, {16, Picture(16)}, {32, Picture(32)}});
    struct Case {
        QSize asked;
        int side;  // of the pixmap given
    } cases[] = {
        {{16, 16}, 16}, {{20, 20}, 20}, {{32, 32}, 32}, {{40, 24}, 24}, {{48, 48}, 48}, {{100, 100}, 48},
    };
    for (const Case& c : cases) {
        const QImage shown = icon.pixmap(c.asked, 1.0).toImage();
        EXPECT_EQ(shown.size(), QSize(c.side, c.side)) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(icon.actualSize(c.asked), QSize(c.side, c.side));
    }
    // A size with a picture of its own is that picture, pixel for pixel.
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(Picture(32)).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST(LazyIcon, AMissingPictureOrNoSizeDrawsNothing) {
    const QIcon icon = LazyIcon({{16, QStringLiteral(":/no/such/picture.png")}});
    EXPECT_TRUE(icon.pixmap(QSize(16, 16), 1.0).isNull());
    EXPECT_TRUE(LazyIcon({}).pixmap(QSize(16, 16), 1.0).isNull());
    EXPECT_TRUE(LazyIcon({{16, Picture(16)}}).pixmap(QSize(0, 0), 1.0).isNull());
}
