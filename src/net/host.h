/** @file host.h Hosting a game: the one port serving the page and the players' sockets, their seats, pictures and
 * input. */
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "net/protocol.h"
#include "net/screencast.h"
#include "net/seats.h"

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class QPointingDevice;

namespace net {

constexpr quint16 DefaultPort = 7341;

class Host : public QObject {
    Q_OBJECT
public:
    explicit Host(QObject* parent = nullptr);
    ~Host() override;

    // Listens at once, on every interface unless `address` narrows it. False
    // with the reason in `error` when the port cannot be had.
    bool Listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 Port() const;
    // The game window whose picture the players see, once it is up.
    void SetFrame(QWidget* frame);

    RemoteSeats& Seats() { return seats_; }
    // Whether the empire's player may act now (the question on the screen is
    // theirs, or anyone's).
    bool MayAct(int seat) const;
    // Sends what changed on the screen to every joined player.
    void SendChanges();

    // What was refused, for the log and tests (never a code).
    int RefusedInputs() const { return refusedInputs_; }
    int ClosedForFaults() const { return closedForFaults_; }
    qint64 BytesSent() const { return bytesSent_; }
    // For measuring: the least time between two sendings from the waits
    // (30 ms; 0 sends at every wait), and a call for every message sent.
    void SetCastInterval(int ms) { castEveryMs_ = ms; }
    void SetSentHook(std::function<void(qsizetype bytes)> hook) { sentHook_ = std::move(hook); }

signals:
    void SeatsChanged();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    struct Player {
        QPointer<QWebSocket> socket;
        QHostAddress address;
        int seat = 0;
    };
    void OnTcpConnection();
    void OnRequest(QTcpSocket* socket);
    void OnSocket();
    void OnMessage(QWebSocket* socket, const QByteArray& bytes);
    void Drop(QWebSocket* socket, const QString& why);
    void Send(QWebSocket* socket, const QByteArray& bytes);
    void SendStatus();
    Player* PlayerOf(QWebSocket* socket);
    void Click(int x, int y);
    void KeyPress(int key, int modifiers, const QString& text);
    void Command(SeatCommand command);
    bool IsDelivering(const QEvent* event) const;
    QString StatusText() const;

    QTcpServer* tcp_ = nullptr;
    QWebSocketServer* sockets_ = nullptr;
    std::vector<Player> players_;
    RemoteSeats seats_;
    std::unique_ptr<Screencast> cast_;
    QPointer<QWidget> frame_;
    QTimer idle_;
    QElapsedTimer clock_;
    qint64 lastCastMs_ = -1000;
    QString lastStatus_;
    int lastAsked_ = 0;
    int refusedInputs_ = 0;
    int closedForFaults_ = 0;
    qint64 bytesSent_ = 0;
    int castEveryMs_ = 30;
    std::function<void(qsizetype)> sentHook_;
    QPointingDevice* mouse_ = nullptr;
    int deliveringKey_ = 0;  // a joined player's key on its way, at this wait depth
    int deliveringDepth_ = 0;
};

// The host of this program's game; null when it hosts none.
Host* CurrentHost();

// How the game carries out a joined player's command (End Turn as its own
// menu's item does, with that item's enabler); the game sets it.
void SetSeatCommandRunner(std::function<void(SeatCommand)> run);

}  // namespace net
