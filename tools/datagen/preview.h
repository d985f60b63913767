/** @file preview.h PNG pictures of the map for the documentation. */
#pragma once

#include <QString>
#include <vector>

#include "mapbuild.h"
#include "scenario.h"

void WritePreviews(const MapData& map, const std::vector<Scenario>& scenarios, const QString& dir);
