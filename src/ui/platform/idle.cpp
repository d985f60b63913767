/** @file idle.cpp The idle hook over the event dispatcher. */
#include "ui/platform/idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace {
std::function<void(int)> idleHook;
QMetaObject::Connection connection;
}  // namespace

void SetIdleHook(std::function<void(int)> hook) {
    idleHook = std::move(hook);
    QObject::disconnect(connection);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !idleHook) return;
    // The dispatcher blocks only when nothing is pending, so each wait is a
    // fresh idle period.
    connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (idleHook) idleHook(1);
    });
}
