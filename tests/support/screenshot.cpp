/** @file screenshot.cpp Screenshots of the windows under test. */
#include "support/screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "ui/platform/translate.h"

namespace {

// The tests run again at scale 2 (window_scale_2); their pictures there keep
// names of their own instead of replacing the ones at scale 1.
QString PicturePath(const QString& name) {
    const bool scaled = qGuiApp && qGuiApp->devicePixelRatio() > 1 && !name.startsWith(QLatin1String("scale2_"));
    // In another language the pictures go to a folder of their own.
    QString folder = TALVERON_SCREENSHOT_DIR;
    if (CurrentLanguage() != "en") folder += "/" + CurrentLanguage();
    QDir().mkpath(folder);
    return folder + (scaled ? "/scale2_" : "/") + name + ".png";
}

}  // namespace

void SaveScreenshot(QWidget* window, const QString& name, QWidget* dialog) {
    if (!window) return;
    QDir().mkpath(TALVERON_SCREENSHOT_DIR);
    QPixmap picture = window->grab();
    if (dialog) {
        QPainter painter(&picture);
        QPoint at = window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
        painter.drawPixmap(at, dialog->grab());
    }
    picture.save(PicturePath(name));
}

void SaveZoomedScreenshot(QWidget* window, const QRect& part, int zoom, const QString& name) {
    if (!window) return;
    QDir().mkpath(TALVERON_SCREENSHOT_DIR);
    const QImage picture = window->grab(part).toImage();
    picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(PicturePath(name));
}
