/** @file titlebar.h The title bar across the top of the game window. */
#pragma once

#include "ui/platform/window.h"

// The bar that shows the empire whose turn it is. It is created hidden and
// disabled and shown when a game or the editor starts.
class TTitleBarWn : public TImageWindow {
    Q_OBJECT
public:
    TTitleBarWn(QWidget* parent, const TRect& rect);
};

extern TTitleBarWn* TitleBarWn;
