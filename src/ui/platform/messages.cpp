/** @file messages.cpp Posting the game's messages. */
#include "ui/platform/messages.h"

#include <QCoreApplication>

// Reserves an event number from Qt and posts game messages under it; Qt's queue owns each posted
// event.
const QEvent::Type GameMessageEvent::Type = static_cast<QEvent::Type>(QEvent::registerEventType());

void PostGameMessage(QObject* target, int message) {
    QCoreApplication::postEvent(target, new GameMessageEvent(message));
}
