/** @file client.cpp The joined player's window: the host's windows composed into one picture, and the player's input.
 */
#include "net/client.h"

#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "net/host.h"
#include "ui/platform/translate.h"

namespace net {

// Joins a game on another machine over a WebSocket, shows the pictures the host sends and returns
// clicks and keys. RunClient checks the address, obtains the seat code and runs an event loop
// until Ended is emitted. Once connected, the window sends its code; Welcome then fixes the size
// and creates the composite, and without it neither input nor drawing takes place. Picture and
// Closed messages update windows_ and order_, from which Compose rebuilds the composite that
// paintEvent copies to the screen. End records the reason and the outcome once, whichever way the
// session finishes.
ClientWindow::ClientWindow(const QUrl& url, const QString& code) : code_(code) {
    setWindowTitle(QStringLiteral("Talveron"));
    // Ending a turn and leaving are this window's own; the rest of the game's menus are the host's.
    QMenu* game = menuBar()->addMenu(Tx::tr("&Game"));
    game->addAction(Tx::tr("&End Turn"), this,
                    [this] { socket_.sendBinaryMessage(WriteCommand(SeatCommand::EndTurn)); });
    game->addSeparator();
    game->addAction(Tx::tr("&Leave Game"), this, [this] { End(QString(), 0); });
    setFocusPolicy(Qt::StrongFocus);
    socket_.setMaxAllowedIncomingMessageSize(MaxHostMessageBytes);
    connect(&socket_, &QWebSocket::connected, this, [this] {
        // Tells a lost connection from one that was never made, which decides both the message and
        // the outcome, 0 or 1.
        reached_ = true;
        socket_.sendBinaryMessage(WriteJoin(code_));
    });
    connect(&socket_, &QWebSocket::binaryMessageReceived, this, &ClientWindow::OnMessage);
    connect(&socket_, &QWebSocket::disconnected, this, [this] {
        End(reached_ ? Tx::tr("The host has gone.") : Tx::tr("The host cannot be reached."),
            reached_ ? 0 : 1);
    });
    socket_.open(url);
    // A script may play instead of a person: "click X Y", "key KEY MODIFIERS" and "menu ITEM" (an item of
    // this window's menu bar, as shown without its "&") lines on standard input.
    if (qEnvironmentVariableIsSet("TALVERON_JOIN_SCRIPT")) {
        auto* input = new QSocketNotifier(0, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, [this, input] {
            char bytes[256];
            const ssize_t n = ::read(0, bytes, sizeof bytes);
            if (n <= 0) {
                // At the end of input the descriptor stays readable, so the notifier would keep
                // firing if left on.
                input->setEnabled(false);
                return;
            }
            // A read may stop in the middle of a line, so bytes gather here and only complete
            // lines run: "cli" waits until "ck 5 7" and its newline arrive. A last line without a
            // newline is not run.
            script_.append(bytes, n);
            for (qsizetype end; (end = script_.indexOf('\n')) >= 0; script_.remove(0, end + 1)) {
                const QByteArray line = script_.left(end);
                int a = 0, b = 0;
                if (std::sscanf(line.constData(), "click %d %d", &a, &b) == 2)
                    socket_.sendBinaryMessage(WriteClick(a, b));
                else if (std::sscanf(line.constData(), "key %d %d", &a, &b) == 2)
                    socket_.sendBinaryMessage(WriteKey(a, b, QString()));
                else if (line.startsWith("menu "))
                    TriggerMenuItem(QString::fromUtf8(line.mid(5)).trimmed());
            }
        });
    }
}

void ClientWindow::TriggerMenuItem(const QString& text) {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == text && action->isEnabled()) return action->trigger();
}

void ClientWindow::End(const QString& why, int outcome) {
    if (ended_) return;
    // Set before the socket closes, because closing leads to the disconnected handler, which calls
    // End again; the first reason and outcome must stand.
    ended_ = true;
    if (ending_.isEmpty()) ending_ = why;
    outcome_ = outcome;
    socket_.close();
    emit Ended();
}

void ClientWindow::OnMessage(const QByteArray& bytes) {
    QString error;
    const std::optional<HostMessage> m = ReadHostMessage(bytes, &error);
    if (!m) return End(Tx::tr("The host sent a message that does not read: %1").arg(error), 1);
    switch (m->type) {
        case Type::Welcome:
            tiles_.Clear();
            size_ = m->place.size();
            empire_ = m->text;
            composite_ = QImage(size_, QImage::Format_RGB32);
            composite_.fill(Qt::black);
            setCentralWidget(new QWidget(this));
            // Lets clicks pass through the central widget to this window, whose mousePressEvent
            // sends them.
            centralWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The game's pixels map one to one to the screen, with the menu bar's height added
            // above them.
            setFixedSize(size_.width(), size_.height() + menuBar()->sizeHint().height());
            setWindowTitle(QStringLiteral("Talveron — %1").arg(empire_));
            show();
            break;
        case Type::Refused:
            ending_ = m->text;
            return End(m->text, 1);
        case Type::Status:
            setWindowTitle(m->text.isEmpty() ? QStringLiteral("Talveron — %1").arg(empire_)
                                             : QStringLiteral("Talveron — %1 — %2").arg(empire_, m->text));
            break;
        case Type::Closed:
            // The id must leave both containers: Compose looks up each id in order_, and the
            // lookup would add an empty entry for a missing one.
            windows_.remove(m->window);
            order_.removeAll(m->window);
            Compose();
            break;
        case Type::Picture: {
            // The first picture of a window creates its entry; later ones update the same entry
            // and its image.
            Shown& w = windows_[m->window];
            w.place = m->place;
            w.title = m->text;
            if (!tiles_.Draw(*m, w.image)) return End(Tx::tr("The host sent a picture that does not read."), 1);
            // The window drawn last comes to the top: with order 0, 1, 2 a picture for 1 gives 0,
            // 2, 1. Window 0 goes back to the front of the list, so it stays beneath the others.
            order_.removeAll(m->window);
            if (m->window == 0)
                order_.prepend(0);
            else
                order_.append(m->window);
            Compose();
            break;
        }
        default:
            break;
    }
}

// Draws from the bottom up over the old composite without clearing it, so it is window 0 that
// paints out what a moved or closed window leaves behind.
void ClientWindow::Compose() {
    if (composite_.isNull()) return;
    QPainter painter(&composite_);
    for (int id : order_) {
        const Shown& w = windows_[id];
        painter.drawImage(w.place.topLeft(), w.image);
        if (id != 0) {  // a window over the game gets a thin frame, as a desktop draws one
            // The frame lies just outside the picture: for one at 100 and 200 wide, it runs from
            // 99 to 300, while the picture fills 100 to 299.
            painter.setPen(Qt::black);
            painter.drawRect(w.place.adjusted(-1, -1, 0, 0));
        }
    }
    painter.end();
    update();
}

void ClientWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, menuBar()->height()), composite_);
}

// With a menu bar 22 pixels high, a point at y = 30 is game row 8. Points on the bar come out
// negative and fail the caller's bounds check.
QPoint ClientWindow::GamePixel(QPointF at) const { return QPoint(int(at.x()), int(at.y()) - menuBar()->height()); }

void ClientWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = GamePixel(event->position());
    if (event->button() != Qt::LeftButton || !QRect(QPoint(0, 0), size_).contains(p)) return;
    socket_.sendBinaryMessage(WriteClick(p.x(), p.y()));
}

void ClientWindow::keyPressEvent(QKeyEvent* event) {
    // Qt numbers keys without a character, such as Escape, from 0x01000000, so they pass this
    // range. Nothing is sent before Welcome has set a size.
    if (event->key() < 0x20 || event->key() > 0x01ffffff || size_.isEmpty()) return;
    // Only these three modifiers are sent; others, such as the keypad flag, are dropped.
    const int mods = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    socket_.sendBinaryMessage(WriteKey(event->key(), mods, event->text().left(MaxKeyTextChars)));
}

QUrl JoinUrl(const QString& hostAndPort) {
    QUrl url(QStringLiteral("ws://") + hostAndPort.trimmed() + QStringLiteral("/"));
    // Only a host with an optional port is accepted. A further path or a user name gives an empty
    // QUrl, which is invalid and which RunClient tests for.
    if (!url.isValid() || url.host().isEmpty() || (!url.path().isEmpty() && url.path() != QStringLiteral("/")) ||
        !url.userInfo().isEmpty())
        return QUrl();
    // Qt reports -1 when the address names no port.
    if (url.port() == -1) url.setPort(DefaultPort);
    return url;
}

// Returns 2 for an address that does not read, 0 when the code dialog is cancelled, and otherwise
// the window's outcome.
int RunClient(const QString& hostAndPort, QString code) {
    const QUrl url = JoinUrl(hostAndPort);
    if (!url.isValid()) {
        QMessageBox::critical(nullptr, QStringLiteral("Talveron"), Tx::tr("Not a host: %1").arg(hostAndPort));
        return 2;
    }
    if (code.isEmpty()) {
        bool ok = false;
        code = QInputDialog::getText(nullptr, Tx::tr("Join Network Game"),
                                     Tx::tr("The code of your seat at %1:").arg(url.host()), QLineEdit::Normal,
                                     QString(), &ok);
        if (!ok) return 0;
    }
    ClientWindow window(url, code.trimmed().left(MaxCodeChars));
    QEventLoop loop;
    QObject::connect(&window, &ClientWindow::Ended, &loop, &QEventLoop::quit);
    loop.exec();
    // Leaving by the menu ends with an empty text, so no message box follows.
    if (!window.Ending().isEmpty() && !qEnvironmentVariableIsSet("TALVERON_JOIN_QUIET"))
        QMessageBox::information(nullptr, QStringLiteral("Talveron"), window.Ending());
    return window.Outcome();
}

}  // namespace net
