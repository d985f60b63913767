/** @file titlebar.cpp The title bar window. */
#include "ui/titlebar.h"

TTitleBarWn* TitleBarWn = nullptr;

TTitleBarWn::TTitleBarWn(QWidget* parent, const TRect& rect) : TImageWindow(parent, rect) {
    hide();
    setEnabled(false);
}
