/** @file gamestyle_test.cpp The application's style draws what the platform's would. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>

// The test program takes the game's style as the game does. The overflow
// button's picture, made when first drawn, is the platform style's own.
TEST(GameStyle, TheOverflowButtonsPicturesAreThePlatformStylesOwn) {
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (QStyle::StandardPixmap kind :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage shown = style->standardIcon(kind).pixmap(QSize(16, 16), 1.0).toImage();
        const QImage own = style->baseStyle()->standardIcon(kind).pixmap(QSize(16, 16), 1.0).toImage();
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(shown, own) << kind;
    }
    // The picture of a menu bar's button can still be drawn once the bar is gone.
    QIcon kept;
    {
        QMenuBar bar;
        const auto buttons = bar.findChildren<QToolButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        kept = buttons.front()->icon();
    }
    EXPECT_FALSE(kept.pixmap(QSize(16, 16), 1.0).isNull());
}
