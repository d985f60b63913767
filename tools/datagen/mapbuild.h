/** @file mapbuild.h The 85 area shapes: growing them over land, borders, status boxes, links and sea zones. */
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "geo.h"

// The map window and the fixed panels on its left that no area may lie under.
constexpr int MapWidth = 638;  // ClientWidth with the fixed window metrics
constexpr int MapHeight = 378;
constexpr int PanelRight = 146;
constexpr int NumMapAreas = 85;
constexpr int NumSeaZones = 13;
constexpr int BoxWidth = 10, BoxHeight = 14;
constexpr int MinAreaPixels = 200, MinAreaAcross = 8;  // the smallest area a player can see and click

struct AreaDef {
    int index = 0;
    QString name;
    std::vector<LonLat> anchors;
    double speed = 1.0;  // growth relative to the others: distances count 1 / speed
    double reach = 40;   // farthest growth from an anchor, in pixels
    int inland = 0;      // farthest growth from the coast in pixels, 0 = no limit
    int line = 0;
};

struct SeaZoneDef {
    int zone = 0;
    QString name;
    std::vector<LonLat> seeds;
    LonLat label;  // where the preview writes the number
};

struct StraitDef {
    QString a, b, name;
};

struct BridgeDef {
    LonLat from, to;
    QString note;
};

// An island drawn larger than life: its land grows this many pixels into the
// sea, staying two pixels clear of other land.
struct IslandDef {
    LonLat at;
    int grow = 0;
    QString name;
};

// A line of pixels along points: water cut through land (a strait the raster
// closes), or a border hint that no area's growth crosses.
struct PolyLineDef {
    std::vector<LonLat> points;
    int width = 1;  // pixels across, for water
    QString name;
};

struct MapSources {
    QString dir;
    Projection proj;
    std::vector<Ring> land;
    std::vector<AreaDef> areas;  // areas[i] is area i + 1
    std::vector<SeaZoneDef> zones;
    std::vector<std::pair<int, int>> zoneJoins;  // zones joined through narrows the raster closes
    std::vector<StraitDef> straits;
    std::vector<BridgeDef> bridges;
    std::vector<IslandDef> islands;
    std::vector<PolyLineDef> channels;
    std::vector<PolyLineDef> borders;
    Ring frontier;  // the outline of the land that areas may take
    int minContact = 4;
};

struct AreaShape {
    QString name;
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    int boxX = 0, boxY = 0;                          // map coordinates
    bool boxOutside = false;
    std::vector<int> links;
    std::array<int, 2> seaZone{0, 0};
    int pixelCount = 0;
    int across = 0;  // side of the largest square of the area's pixels
};

struct MapData {
    std::vector<int16_t> label;    // MapWidth x MapHeight: area index, 0 = background
    std::vector<uint8_t> land;     // the rasterised land, before panels and borders
    std::vector<int8_t> zone;      // sea zone of a sea pixel, 0 = none
    std::vector<AreaShape> areas;  // index 1..85; 0 unused
    std::vector<SeaZoneDef> zones;
    Projection proj;

    int at(int x, int y) const { return label[size_t(y) * MapWidth + x]; }
};

MapSources ReadMapSources(const QString& dir);
MapData BuildMap(const MapSources& sources);
void PrintMapReport(const MapData& map);

// The area mask file: records in the game's AreaFileOrder.
QByteArray MaskFileBytes(const MapData& map);
extern const int16_t AreaFileOrder[NumMapAreas + 1];

// The mask bits of one area: top row first, rows padded to 16 bits, 1 = area.
QByteArray AreaMaskBits(const MapData& map, int area);

// Land in grey with a degree grid and the anchors, to place anchors by eye.
void WriteGridPicture(const MapSources& sources, const QString& path);
