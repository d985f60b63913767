/** @file main.cpp talveron-colours: the smallest colour differences of every palette, as each colour-blind eye sees
 * them. */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/colourfigures.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "state/savegame.h"

namespace {

const char* EyeName(Deficiency eye) {
    switch (eye) {
        case Deficiency::Deuteranopia:
            return "deuteranopia";
        case Deficiency::Protanopia:
            return "protanopia";
        case Deficiency::Tritanopia:
            return "tritanopia";
        default:
            return "normal";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) scenarios.push_back(argv[i]);
    if (scenarios.empty()) scenarios = {"data/1100.SCN", "data/1450.SCN"};

    // The empires' figure is the smallest over the scenarios; the rest do not
    // depend on them.
    struct Row {
        ColourVision palette;
        Deficiency eye;
        double empires = 1e9;
        PaletteFigures rest;
    };
    std::vector<Row> rows;
    for (Deficiency eye : Deficiencies) rows.push_back({ColourVision::Standard, eye, 1e9, {}});
    for (int v = 1; v < NumColourVisions; ++v) rows.push_back({ColourVision(v), DeficiencyOf(ColourVision(v)), 1e9, {}});
    // And how every palette looks to the other players at the table.
    for (int v = 0; v < NumColourVisions; ++v) rows.push_back({ColourVision(v), Deficiency::None, 1e9, {}});
    AllocGlobalData();
    MakePalette();  // the game's colours, as its window builds them
    for (const std::string& path : scenarios) {
        NumAreas = MaxAreas;
        if (ReadScenFile(path) != ScenReadOk) {
            std::fprintf(stderr, "talveron-colours: cannot read %s\n", path.c_str());
            return 2;
        }
        for (Row& row : rows) {
            row.rest = MeasurePalette(row.palette, row.eye);
            row.empires = std::min(row.empires, row.rest.empires);
        }
    }
    std::printf(
        "| palette | eye | empires | religions | language groups | ratings | route costs | social state | forces |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", ColourVisionName(r.palette),
                    EyeName(r.eye), r.empires, r.rest.religions, r.rest.languageGroups, r.rest.rating, r.rest.range,
                    r.rest.socialState, r.rest.forces);
    return 0;
}
