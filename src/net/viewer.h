/** @file viewer.h A joined player's copy of the host's windows: pictures drawn on it, with its cache of tiles. */
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "net/protocol.h"

namespace net {

// The tiles the host asked this viewer to keep, slot by slot.
class TileCache {
public:
    // Draws a Picture on the viewer's copy of its window (made anew, grey,
    // when its size changed): the parts over what is there, then the tiles to
    // keep are kept, then the kept ones to repeat drawn. False with the
    // reason when a part does not read or a slot repeated holds no tile of
    // that size: the viewer and the host then disagree, and the viewer leaves.
    bool Draw(const HostMessage& picture, QImage& window, QString* error = nullptr);
    // A viewer that joins again starts empty.
    void Clear() { slots_.clear(); }

private:
    std::vector<QImage> slots_;
};

}  // namespace net
