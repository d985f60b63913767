/** @file chart.h The chart of the share of victory points per empire and style, as a PNG picture. */
#pragma once

#include <string>
#include <vector>

#include "tourstats.h"

struct ChartGroup {
    std::string label;           ///< an empire, or "all"
    std::vector<Estimate> bars;  ///< one per series
};
struct ChartPanel {
    std::string title;  ///< the scenario
    std::vector<ChartGroup> groups;
};

// Needs a QGuiApplication for its text. False when the file cannot be written.
bool DrawShareChart(const std::string& path, const std::string& title, const std::vector<std::string>& series,
                    const std::vector<ChartPanel>& panels);
