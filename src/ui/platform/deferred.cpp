/** @file deferred.cpp Deferred deletion through the event loop. */
#include "ui/platform/deferred.h"

#include <QCoreApplication>

void deferred_detail::Schedule(QObject* object) { object->deleteLater(); }

void FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
