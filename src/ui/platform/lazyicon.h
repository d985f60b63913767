/** @file lazyicon.h Icons whose pictures are read the first time something draws them. */
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

struct TIconPicture {
    int Size;      ///< width and height in pixels
    QString File;  ///< a square picture of that size
};

// An icon of square pictures that reads none of them until one is drawn,
// and each at most once. A size between two pictures is the next larger one
// scaled down; above them all, the largest as it is. Every mode and state
// shows the same pictures.
QIcon LazyIcon(std::vector<TIconPicture> pictures);

// An icon that `make` builds the first time anything asks about it.
QIcon DeferredIcon(std::function<QIcon()> make);
