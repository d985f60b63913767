/** @file gamestyle.cpp The application's style: the platform's, with its costly pictures made on first use. */
#include "ui/platform/gamestyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include "ui/platform/lazyicon.h"

namespace {

class TGameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        const bool overflowButton =
            icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
        if (!overflowButton || option) return QProxyStyle::standardIcon(icon, option, widget);
        // The widget may be gone by the time the picture is drawn.
        QPointer<QStyle> base(baseStyle());
        QPointer<const QWidget> owner(widget);
        return DeferredIcon([base, owner, icon] { return base ? base->standardIcon(icon, nullptr, owner) : QIcon(); });
    }
};

}  // namespace

void UseGameStyle() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // A new one of the style in use, which honours -style and QT_STYLE_OVERRIDE.
    QApplication::setStyle(new TGameStyle(QStyleFactory::create(QApplication::style()->name())));
}
