/** @file mapwn.cpp The map window. */
#include "ui/mapwn.h"

TMapWn* MapWn = nullptr;

TMapWn::TMapWn(QWidget* parent, const TRect& rect) : TImageWindow(parent, rect) {
    hide();
    setEnabled(false);
}
