/** @file client.h Joining a hosted game: the host's pictures shown at this screen's scale, clicks and keys sent back.
 */
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QUrl>
#include <QWebSocket>

#include "net/protocol.h"
#include "net/viewer.h"

namespace net {

class ClientWindow : public QMainWindow {
    Q_OBJECT
public:
    // Joins the host at `url` with `code`; the window shows once welcomed.
    ClientWindow(const QUrl& url, const QString& code);
    // How the program ends: 0 after leaving or the host's end, 1 refused or unreachable.
    int Outcome() const { return outcome_; }
    // Said when the connection ends ("The host has gone."); for tests.
    QString Ending() const { return ending_; }
    const QImage& Picture() const { return composite_; }

signals:
    void Ended();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Shown {
        QRect place;
        QImage image;
        QString title;
    };
    void OnMessage(const QByteArray& bytes);
    void End(const QString& why, int outcome);
    void TriggerMenuItem(const QString& text);
    void Compose();
    QPoint GamePixel(QPointF at) const;

    QWebSocket socket_;
    QString code_;
    QMap<int, Shown> windows_;  ///< by the host's window number; 0 the game window
    QList<int> order_;          ///< the order they stand in, bottom first
    TileCache tiles_;
    QImage composite_;
    QSize size_;
    QString empire_;
    int outcome_ = 0;
    QString ending_;
    bool ended_ = false;
    bool reached_ = false;
    QByteArray script_;  ///< what a script wrote on standard input, not yet a whole line  ///< the connection was made
};

// Parses "HOST[:PORT]" into a ws:// URL; an invalid URL when it does not read.
QUrl JoinUrl(const QString& hostAndPort);

// `talveron --join HOST[:PORT]`: asks for the code (unless `code` is given) and plays until the end.
int RunClient(const QString& hostAndPort, QString code);

}  // namespace net
