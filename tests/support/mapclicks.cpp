/** @file mapclicks.cpp Click points of areas. */
#include "support/mapclicks.h"

#include <gtest/gtest.h>

#include "state/areadef.h"
#include "state/areamask.h"

// Scans the area's mask rectangle row by row, edges included, and returns the first point FindArea
// gives to that area, else (-1, -1).
QPoint PointIn(int16_t area) {
    const AreaRecord& r = Areas[area];
    for (int y = r.MaskRect[1]; y <= r.MaskRect[3]; ++y)
        for (int x = r.MaskRect[0]; x <= r.MaskRect[2]; ++x)
            if (FindArea(QPoint(x, y)) == area) return QPoint(x, y);
    ADD_FAILURE() << "no point on area " << area;
    return QPoint(-1, -1);
}
