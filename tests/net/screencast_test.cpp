/** @file screencast_test.cpp A viewer drawing what the host sends ends with the host's picture, and a small change
 * costs little. */
#include "net/screencast.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "net/protocol.h"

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
qsizetype Apply(const std::vector<QByteArray>& messages, QImage& viewer) {
    qsizetype bytes = 0;
    for (const QByteArray& bytesOfMessage : messages) {
        bytes += bytesOfMessage.size();
        const std::optional<HostMessage> m = ReadHostMessage(bytesOfMessage);
        if (!m || m->type != Type::Picture || m->window != 0) continue;
        if (viewer.size() != m->place.size()) viewer = QImage(m->place.size(), QImage::Format_RGB32);
        QPainter painter(&viewer);
        for (const PicturePart& part : m->parts) {
            QImage piece;
            EXPECT_TRUE(piece.loadFromData(part.png, "PNG"));
            painter.drawImage(part.rect.topLeft(), piece);
        }
    }
    return bytes;
}

TEST(Screencast, TheViewerEndsWithTheHostsPictureAndSmallChangesCostLittle) {
    Drawn frame;
    frame.show();
    Screencast cast(&frame);
    QImage viewer;
    const qsizetype whole = Apply(cast.Changes(), viewer);
    EXPECT_EQ(viewer, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(cast.Changes().empty());

    // Marks far apart, one drawn and taken away again: each state arrives.
    const std::vector<std::vector<QRect>> states = {
        {{5, 5, 3, 3}, {300, 180, 4, 4}}, {{300, 180, 4, 4}}, {}, {{100, 60, 40, 2}}};
    for (const std::vector<QRect>& marks : states) {
        frame.marks = marks;
        frame.repaint();
        const qsizetype bytes = Apply(cast.Changes(), viewer);
        EXPECT_EQ(viewer, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_LT(bytes * 10, whole) << "a few marks cost a tenth of the whole picture or less";
    }
}

}  // namespace
