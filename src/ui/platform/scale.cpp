/** @file scale.cpp Choosing the whole-number scale of the game's windows. */
#include "ui/platform/scale.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <vector>

// The game's whole screen of 640 x 480, as the layouts assume.
constexpr QSize GameScreen(640, 480);

int WholeScaleFor(QSize available, QSize window) {
    for (int scale : {3, 2})
        if (window.width() * scale <= available.width() && window.height() * scale <= available.height()) return scale;
    return 1;
}

QByteArray QtScaleFactorFor(int scale, double screenRatio) {
    if (screenRatio <= 0 || std::abs(scale - screenRatio) < 1e-9) return {};
    return QByteArray::number(scale / screenRatio, 'g', 10);
}

void ChooseWholeScale(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) return;
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    int count = argc;
    int scale = 1;
    double ratio = 1;
    {
        // A short-lived application only to look at the screen; Qt reads its
        // scale setting when the real one starts.
        QGuiApplication probe(count, args.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        ratio = screen->devicePixelRatio();
        const QSize available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
        // Qt's own ratio (a high-dpi screen) is never undercut: the game
        // stays at least as large as the desktop's other windows.
        scale = std::max(WholeScaleFor(available, GameScreen), int(std::lround(ratio)));
    }
    const QByteArray factor = QtScaleFactorFor(scale, ratio);
    if (!factor.isEmpty()) qputenv("QT_SCALE_FACTOR", factor);
}

QPoint GamePixelOf(const QWidget& widget, const QMouseEvent& press) {
    const QPointF inTop = press.scenePosition() - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    const QPointF own = press.position();
    const bool fromTheTop = std::abs(inTop.x() - own.x()) <= 0.5 && std::abs(inTop.y() - own.y()) <= 0.5;
    return GamePixelAt(fromTheTop ? inTop : own);
}
