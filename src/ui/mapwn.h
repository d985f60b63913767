/** @file mapwn.h The map window below the title bar. */
#pragma once

#include "ui/platform/window.h"

// The map of the areas. It is created hidden and disabled and shown when a
// game or the editor starts.
class TMapWn : public TImageWindow {
    Q_OBJECT
public:
    TMapWn(QWidget* parent, const TRect& rect);
};

extern TMapWn* MapWn;
