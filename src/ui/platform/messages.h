/** @file messages.h The game's own messages posted to its windows. */
#pragma once

#include <QEvent>

class QObject;

// The game advances by posting these to the game window.
enum GameMessage {
    MsgStartGame = 1254,
    MsgRoundStart = 1255,
    MsgEndOfRound = 1256,
    MsgNewPlrTurn = 1257,
    MsgEndOfTurn = 1258,
    MsgCPTurn = 1259,
};

class GameMessageEvent : public QEvent {
public:
    static const QEvent::Type Type;
    explicit GameMessageEvent(int message) : QEvent(Type), message_(message) {}
    int Message() const { return message_; }

private:
    int message_;
};

// Posts a game message; it is handled after the current handler returns,
// never inside a delay or a captured-mouse wait.
void PostGameMessage(QObject* target, int message);
