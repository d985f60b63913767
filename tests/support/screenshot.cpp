/** @file screenshot.cpp Screenshots of the windows under test. */
#include "support/screenshot.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

void SaveScreenshot(QWidget* window, const QString& name, QWidget* dialog) {
    if (!window) return;
    QDir().mkpath(TALVERON_SCREENSHOT_DIR);
    QPixmap picture = window->grab();
    if (dialog) {
        QPainter painter(&picture);
        QPoint at = window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
        painter.drawPixmap(at, dialog->grab());
    }
    picture.save(QString(TALVERON_SCREENSHOT_DIR) + "/" + name + ".png");
}

void SaveZoomedScreenshot(QWidget* window, const QRect& part, int zoom, const QString& name) {
    if (!window) return;
    QDir().mkpath(TALVERON_SCREENSHOT_DIR);
    const QImage picture = window->grab(part).toImage();
    picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString(TALVERON_SCREENSHOT_DIR) + "/" + name + ".png");
}
