/** @file screencast_test.cpp A viewer drawing what the host sends ends with the host's picture, and a small change
 * costs little. */
#include "net/screencast.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "net/protocol.h"
#include "net/viewer.h"

namespace {

using namespace net;

// A window whose picture the test draws: a map of many colours and a few
// marks over it.
class Drawn : public QWidget {
public:
    Drawn() : map(320, 200, QImage::Format_RGB32) {
        setFixedSize(map.size());
        // Noisy, as a map of many areas and names is to a compressor.
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x) map.setPixel(x, y, qRgb((x * 37 + y * 11) % 200, (x * y) % 97, 60));
    }
    QImage map;
    std::vector<QRect> marks;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, map);
        for (const QRect& r : marks) painter.fillRect(r, Qt::white);
    }
};

// Draws every picture message on the viewer's own copy, as the clients do.
struct Viewer {
    QImage window;
    TileCache tiles;
    int parts = 0;    ///< parts with pixels received
    int repeats = 0;  ///< tiles repeated from the cache
    qsizetype Apply(const std::vector<QByteArray>& messages) {
        qsizetype bytes = 0;
        for (const QByteArray& bytesOfMessage : messages) {
            bytes += bytesOfMessage.size();
            const std::optional<HostMessage> m = ReadHostMessage(bytesOfMessage);
            if (!m || m->type != Type::Picture || m->window != 0) continue;
            parts += int(m->parts.size());
            repeats += int(m->repeat.size());
            QString error;
            EXPECT_TRUE(tiles.Draw(*m, window, &error)) << error.toStdString();
        }
        return bytes;
    }
};

TEST(Screencast, TheViewerEndsWithTheHostsPictureAndSmallChangesCostLittle) {
    Drawn frame;
    frame.show();
    Screencast cast(&frame);
    Viewer viewer;
    const qsizetype whole = viewer.Apply(cast.Changes());
    EXPECT_EQ(viewer.window, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(cast.Changes().empty());

    // Marks far apart, one drawn and taken away again: each state arrives.
    const std::vector<std::vector<QRect>> states = {
        {{5, 5, 3, 3}, {300, 180, 4, 4}}, {{300, 180, 4, 4}}, {}, {{100, 60, 40, 2}}};
    for (const std::vector<QRect>& marks : states) {
        frame.marks = marks;
        frame.repaint();
        const qsizetype bytes = viewer.Apply(cast.Changes());
        EXPECT_EQ(viewer.window, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_LT(bytes * 10, whole) << "a few marks cost a tenth of the whole picture or less";
    }
}

// A mark that flashes on and off comes back from the viewer's cache: after
// the first on and off no pixels are sent. A viewer that joins anew starts
// with an empty cache and is never sent a slot it does not hold.
TEST(Screencast, AFlashingMarkComesFromTheViewersCache) {
    Drawn frame;
    frame.show();
    Screencast cast(&frame);
    Viewer viewer;
    viewer.Apply(cast.Changes());
    const std::vector<QRect> mark = {{40, 40, 30, 30}};  // across four tiles
    for (int flash = 0; flash < 6; ++flash) {
        frame.marks = flash % 2 == 0 ? mark : std::vector<QRect>{};
        frame.repaint();
        const int parts = viewer.parts;
        const qsizetype bytes = viewer.Apply(cast.Changes());
        EXPECT_EQ(viewer.window, frame.grab().toImage().convertToFormat(QImage::Format_RGB32)) << flash;
        if (flash >= 2) {
            EXPECT_EQ(viewer.parts, parts) << "flash " << flash << " sent pixels";
            EXPECT_LT(bytes, 100) << flash;
        }
    }
    EXPECT_EQ(viewer.repeats, 4 * 4);

    Viewer newcomer;
    newcomer.Apply(cast.Whole());
    frame.marks = mark;
    frame.repaint();
    const std::vector<QByteArray> changes = cast.Changes();
    newcomer.Apply(changes);
    EXPECT_EQ(newcomer.repeats, 0);
    EXPECT_EQ(newcomer.window, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
