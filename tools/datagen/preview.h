/** @file preview.h PNG pictures of the map for the documentation. */
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "mapbuild.h"
#include "scenario.h"

void WritePreviews(const MapData& map, const std::vector<Scenario>& scenarios, const QString& dir);

// A part of the map, each pixel `factor` times larger, the sea in blue: to judge small shapes by eye.
void WriteZoom(const MapData& map, const QRect& part, int factor, const QString& path);
