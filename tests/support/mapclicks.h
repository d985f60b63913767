/** @file mapclicks.h Finding where to click an area on the committed map, whatever its shapes. */
#pragma once

#include <QPoint>
#include <cstdint>

// A map point on the area, from its mask (a test failure when it has none).
QPoint PointIn(int16_t area);
