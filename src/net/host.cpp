/** @file host.cpp The host: one port for the page and the sockets, join codes, pictures after each change, and input
 * only from the one asked. */
#include "net/host.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScopedValueRollback>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QWindow>

#include "net/protocol.h"
#include "state/areadef.h"
#include "ui/platform/asked.h"
#include "ui/platform/loops.h"
#include "ui/platform/translate.h"
#include "ui/platform/window.h"

// Qt's GUI library delivers a key through here as the window system gives
// it (its test library does too): the shortcut map sees it before the window.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autorepeat, ushort count);
QT_END_NAMESPACE

namespace net {

namespace {

Host* current = nullptr;
std::function<void(SeatCommand)> seatCommandRunner;
constexpr int MaxRequestBytes = 8192;
constexpr int IdleCastMs = 100;

bool InMenus(const QObject* target) {
    for (const QObject* o = target; o; o = o->parent())
        if (qobject_cast<const QMenuBar*>(o) || qobject_cast<const QMenu*>(o)) return true;
    return false;
}

QString EmpireName(int emp) {
    if (!Empires || emp < 1 || emp > NumPlayers) return QStringLiteral("Empire %1").arg(emp);
    return QString::fromLatin1(Empires[emp].ShortName).trimmed();
}

QByteArray Page() {
    QFile file(QStringLiteral(":/resources/net/index.html"));
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
    return QByteArrayLiteral("<!doctype html><title>Talveron</title><p>Join with talveron --join HOST:PORT");
}

}  // namespace

Host* CurrentHost() { return current; }

void SetSeatCommandRunner(std::function<void(SeatCommand)> run) { seatCommandRunner = std::move(run); }

Host::Host(QObject* parent) : QObject(parent) {
    current = this;
    SetHostedSeats(&seats_);
    seats_.NewCodes();
    clock_.start();
    mouse_ = new QPointingDevice(QStringLiteral("network mouse"), 0x7a1e, QInputDevice::DeviceType::Mouse,
                                 QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3,
                                 QString(), QPointingDeviceUniqueId(), this);
    tcp_ = new QTcpServer(this);
    sockets_ = new QWebSocketServer(QStringLiteral("Talveron"), QWebSocketServer::NonSecureMode, this);
    connect(tcp_, &QTcpServer::newConnection, this, &Host::OnTcpConnection);
    connect(sockets_, &QWebSocketServer::newConnection, this, &Host::OnSocket);
    idle_.setInterval(IdleCastMs);
    connect(&idle_, &QTimer::timeout, this, &Host::SendChanges);
    idle_.start();
    SetScreenShownHook([this] {
        // At most this often from the waits; the idle timer catches the rest.
        if (clock_.elapsed() - lastCastMs_ >= castEveryMs_ || PersonWaitDepth() > 0) SendChanges();
    });
    qApp->installEventFilter(this);
}

Host::~Host() {
    qApp->removeEventFilter(this);
    SetScreenShownHook(nullptr);
    for (Player& p : players_)
        if (p.socket) p.socket->abort();
    SetHostedSeats(nullptr);
    if (current == this) current = nullptr;
}

bool Host::Listen(const QHostAddress& address, quint16 port, QString* error) {
    if (tcp_->listen(address, port)) return true;
    if (error) *error = tcp_->errorString();
    return false;
}

quint16 Host::Port() const { return tcp_->serverPort(); }

void Host::SetFrame(QWidget* frame) {
    frame_ = frame;
    cast_ = std::make_unique<Screencast>(frame);
    // Who joined before the game window was up learns its size now.
    for (Player& p : players_)
        if (p.seat) Send(p.socket, WriteWelcome(p.seat, EmpireName(p.seat), frame->size()));
}

// The page and the socket share the port: a request asking for a WebSocket
// goes to the socket server, any other gets the page.
void Host::OnTcpConnection() {
    while (QTcpSocket* socket = tcp_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void Host::OnRequest(QTcpSocket* socket) {
    const QByteArray head = socket->peek(MaxRequestBytes + 1);
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > MaxRequestBytes) socket->abort();
        return;  // the rest of the request is still coming
    }
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const QByteArray request = head.left(end).toLower();
    if (request.contains("\r\nupgrade: websocket")) {
        sockets_->handleConnection(socket);
        return;
    }
    const bool root = request.startsWith("get / ") || request.startsWith("get /index.html ");
    const QByteArray body = root ? Page() : QByteArrayLiteral("Not found");
    socket->write((root ? "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                        : "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n") +
                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                  "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void Host::OnSocket() {
    while (QWebSocket* socket = sockets_->nextPendingConnection()) {
        socket->setParent(this);
        // Twice the largest message: what lies between is refused by the reader, with its reason.
        socket->setMaxAllowedIncomingMessageSize(2 * MaxClientMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(2 * MaxClientMessageBytes);
        players_.push_back({socket, socket->peerAddress(), 0});
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray& bytes) { OnMessage(socket, bytes); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString&) { Drop(socket, QStringLiteral("text message")); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            Player* p = PlayerOf(socket);
            if (p && p->seat) {
                seats_.SetJoined(p->seat, false);
                emit SeatsChanged();
            }
            std::erase_if(players_, [socket](const Player& q) { return q.socket == socket || !q.socket; });
            socket->deleteLater();
            SendStatus();
        });
        Send(socket, WriteStatus(frame_ ? StatusText() : QStringLiteral("Waiting for the host to start the game"),
                                 ActingPerson()));
    }
}

Host::Player* Host::PlayerOf(QWebSocket* socket) {
    for (Player& p : players_)
        if (p.socket == socket) return &p;
    return nullptr;
}

void Host::Send(QWebSocket* socket, const QByteArray& bytes) {
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
    bytesSent_ += socket->sendBinaryMessage(bytes);
    if (sentHook_) sentHook_(bytes.size());
}

void Host::Drop(QWebSocket* socket, const QString& why) {
    ++closedForFaults_;
    qInfo("talveron: a player's connection closed: %s", qPrintable(why));  // never the message itself
    socket->close(QWebSocketProtocol::CloseCodeProtocolError, why.left(100));
}

void Host::OnMessage(QWebSocket* socket, const QByteArray& bytes) {
    Player* player = PlayerOf(socket);
    if (!player) return;
    QString error;
    const QSize size = frame_ ? frame_->size() : QSize(1, 1);
    const std::optional<ClientMessage> m = ReadClientMessage(bytes, size, &error);
    if (!m) return Drop(socket, error);
    if (m->type == Type::Join) {
        if (player->seat != 0) return Drop(socket, QStringLiteral("joined twice"));
        const qint64 now = clock_.elapsed();
        if (!seats_.MayTry(player->address, now)) {
            Send(socket, WriteRefused(QStringLiteral("Too many wrong codes: wait a moment and try again.")));
            socket->close();
            return;
        }
        const int seat = seats_.SeatOfCode(m->code.toUpper());
        if (seat == 0) {
            seats_.NoteWrongCode(player->address, now);
            Send(socket, WriteRefused(QStringLiteral("Wrong code.")));
            socket->close();
            return;
        }
        seats_.NoteRightCode(player->address);
        // A rejoin takes the seat over from a connection that has not noticed it dropped.
        for (Player& other : players_)
            if (other.seat == seat && other.socket && other.socket != socket) {
                other.seat = 0;
                other.socket->close();
            }
        // The others get what changed so far; the newcomer the whole picture.
        if (cast_)
            for (const QByteArray& message : cast_->Changes())
                for (Player& p : players_)
                    if (p.seat) Send(p.socket, message);
        player->seat = seat;
        seats_.SetJoined(seat, true);
        emit SeatsChanged();
        Send(socket, WriteWelcome(seat, EmpireName(seat), size));
        if (cast_)
            for (const QByteArray& picture : cast_->Whole()) Send(socket, picture);
        lastStatus_.clear();
        SendStatus();
        return;
    }
    if (player->seat == 0) return Drop(socket, QStringLiteral("input before joining"));
    if (!MayAct(player->seat) || !frame_) {
        ++refusedInputs_;
        return;
    }
    // Delivered from the event loop, as the window system's input is: a click
    // that opens a question runs that question's wait, and while this socket's
    // signal were still running it would read none of the player's answers.
    const int seat = player->seat;
    QMetaObject::invokeMethod(
        this,
        [this, seat, m = *m] {
            if (!MayAct(seat) || !frame_) return ++refusedInputs_, void();
            if (m.type == Type::Click) Click(m.x, m.y);
            if (m.type == Type::Key) KeyPress(m.key, m.modifiers, m.text);
            if (m.type == Type::Command) Command(m.command);
        },
        Qt::QueuedConnection);
}

bool Host::MayAct(int seat) const {
    if (!seats_.IsRemote(seat) || !Empires || seat > NumPlayers || Empires[seat].IsComputer) return false;
    const int who = ActingPerson();
    return who == seat || who == AskedAnyone;
}

// A press as the window system gives it: to the window under it, unless a
// modal question blocks that one; never to the host's menu bar.
void Host::Click(int x, int y) {
    const QPoint at(x, y);
    QWidget* target = frame_;
    QWidget* modal = QApplication::activeModalWidget();
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        QWidget* w = *it;
        if (w == frame_ || !w->isVisible()) continue;
        const QPoint local = w->mapFromGlobal(frame_->mapToGlobal(at));
        if (w->rect().contains(local) && (!modal || w == modal)) {
            target = w;
            break;
        }
    }
    if (modal && target != modal) return ++refusedInputs_, void();
    const QPoint local = target->mapFromGlobal(frame_->mapToGlobal(at));
    if (target == frame_)
        for (QMenuBar* bar : frame_->findChildren<QMenuBar*>())
            if (bar->isVisible() && bar->geometry().contains(local)) return ++refusedInputs_, void();
    QWindow* window = target->windowHandle();
    if (!window) return;
    const QPointF global = target->mapToGlobal(QPointF(local));
    QPointer<QWindow> alive = window;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(local), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier, mouse_);
    QCoreApplication::sendEvent(window, &press);
    if (!alive) return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(local), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier, mouse_);
    QCoreApplication::sendEvent(window, &release);
}

// As the game's menu bar would: only while no question is open over the
// turn, where a person at the host could reach the menus.
void Host::Command(SeatCommand command) {
    if (PersonWaitDepth() > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        !seatCommandRunner)
        return ++refusedInputs_, void();
    seatCommandRunner(command);
}

// A key as the window system gives it, so that the dialogs' Alt+letter
// answers (Qt's shortcuts) see it as they see the host's own keyboard.
void Host::KeyPress(int key, int modifiers, const QString& text) {
    QWidget* target = QApplication::activeModalWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) target = frame_;
    QWindow* window = target ? target->window()->windowHandle() : nullptr;
    if (!window) return;
    QPointer<QWindow> alive = window;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // What this key becomes on its way passes the filter: only at this wait.
    const QScopedValueRollback<int> keyNow(deliveringKey_, key);
    const QScopedValueRollback<int> depthNow(deliveringDepth_, PersonWaitDepth());
    qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, false, 1);
    if (!alive) return;
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, false, 1);
}

bool Host::IsDelivering(const QEvent* event) const {
    if (deliveringKey_ == 0 || PersonWaitDepth() != deliveringDepth_) return false;
    if (event->type() == QEvent::Shortcut) return true;
    const auto* key = dynamic_cast<const QKeyEvent*>(event);
    return key && key->key() == deliveringKey_;
}

// The host's own mouse and keyboard answer only questions that are not a
// joined player's; while a question waits for a player who dropped, the
// host's menus stay open to hand the seat to the computer.
bool Host::eventFilter(QObject* target, QEvent* event) {
    if (!IsUserInput(event)) return false;
    if (auto* pointer = dynamic_cast<QPointerEvent*>(event); pointer && pointer->device() == mouse_) return false;
    if (IsDelivering(event)) {
        // Its own question's keys, never the host's menus nor its commands' keys.
        if (!qobject_cast<QAction*>(target) && !InMenus(target)) return false;
        ++refusedInputs_;
        return true;
    }
    const int who = ActingPerson();
    if (who < 1 || !seats_.IsRemote(who)) return false;
    if (!seats_.Joined(who) && InMenus(target)) return false;
    return true;
}

QString Host::StatusText() const {
    const int who = ActingPerson();
    if (who >= 1 && seats_.IsRemote(who) && !seats_.Joined(who))
        return Tx::tr("Waiting for %1").arg(EmpireName(who));
    if (who >= 1) return Tx::tr("%1 to play").arg(EmpireName(who));
    return QString();
}

void Host::SendStatus() {
    const QString text = StatusText();
    const int who = ActingPerson();
    if (text == lastStatus_ && who == lastAsked_) return;
    lastStatus_ = text;
    lastAsked_ = who;
    if (frame_) {
        QString title = frame_->windowTitle().section(QStringLiteral(" — "), 0, 0);
        const bool waiting = who >= 1 && seats_.IsRemote(who) && !seats_.Joined(who);
        if (waiting) title += QStringLiteral(" — ") + text;
        frame_->setWindowTitle(title);
    }
    for (Player& p : players_)
        if (p.seat) Send(p.socket, WriteStatus(text, who));
}

void Host::SendChanges() {
    if (!cast_ || !frame_) return;
    lastCastMs_ = clock_.elapsed();
    SendStatus();
    bool anyone = false;
    for (const Player& p : players_) anyone = anyone || (p.seat && p.socket);
    if (!anyone) return;
    for (const QByteArray& message : cast_->Changes())
        for (Player& p : players_)
            if (p.seat) Send(p.socket, message);
}

}  // namespace net
