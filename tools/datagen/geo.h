/** @file geo.h Land polygons: the cropped extract, the map projection and rasterising. */
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

struct LonLat {
    double lon = 0, lat = 0;
};
using Ring = std::vector<LonLat>;

struct CropBox {
    double lonMin, latMin, lonMax, latMax;
};

// Decodes a TopoJSON land topology, clips it to the box and writes the rings as
// a small GeoJSON file (one ring per line, 0.01 degree steps).
void CropTopoJson(const QString& topoPath, const QString& outPath, const CropBox& box, const QString& sourceNote);

// Reads the rings written by CropTopoJson. Outer rings and holes alike: land is
// filled even-odd.
std::vector<Ring> ReadLandRings(const QString& path);

// Lambert conformal conic onto map pixels: x = originX + scale * X, y = originY - scale * Y.
struct Projection {
    double lon0 = 20, lat0 = 48, parallel1 = 38, parallel2 = 58;
    double scale = 600, originX = 400, originY = 174;

    QPointF project(double lon, double lat) const;
};

// Marks the pixels whose centres lie inside the land (1) in a width x height grid.
std::vector<uint8_t> RasteriseRings(const std::vector<Ring>& rings, const Projection& proj, int width, int height);

// Pixels of a 4-connected line from a to b (both in map pixels).
std::vector<std::pair<int, int>> Line4(QPointF a, QPointF b);
