/** @file colourfigures.cpp The smallest differences of a palette's colours, by the game's own lookups. */
#include "app/colourfigures.h"

#include <algorithm>
#include <vector>

#include "app/tlcolors.h"
#include "state/areadef.h"

namespace {

// Measures how far apart a palette keeps its colours for one eye: it switches the palette in use,
// asks the ordinary colour lookups, and reduces each set of answers to its smallest difference.
// The lookups take no palette argument, so the switch must come before them and the restore after
// the last. Language pairs are compared here because two languages of one group share a hue and
// must not count; the other sets go to the shared helpers.
double LanguageGroups(Deficiency eye) {
    double smallest = 0;
    bool any = false;
    for (int i = 0; i < NumLanguages; ++i)
        for (int j = i + 1; j < NumLanguages; ++j) {
            if (LanguageGroupOf(i) == LanguageGroupOf(j)) continue;
            const double d = DeltaE2000(SeenAs(GetLangIndexColor(i), eye), SeenAs(GetLangIndexColor(j), eye));
            smallest = any ? std::min(smallest, d) : d;
            any = true;
        }
    return smallest;
}

}  // namespace

PaletteFigures MeasurePalette(ColourVision palette, Deficiency eye) {
    const ColourVision kept = ColourVisionInUse();
    UseColourVision(palette);
    PaletteFigures f;
    std::vector<uint32_t> colours;
    // Without empire records the list stays empty and the figure is 0.
    const int empires = Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0;
    for (int e = 1; e <= empires; ++e) colours.push_back(GetEmpColor(e) & 0xFFFFFFu);
    f.empires = SmallestDifference(colours, eye);
    colours.clear();
    for (int r = 0; r < NumReligions; ++r) colours.push_back(GetRelColor(r));
    f.religions = SmallestDifference(colours, eye);
    f.languageGroups = LanguageGroups(eye);
    colours.clear();
    // Pushed in scale order, because SmallestStep compares only neighbours.
    for (int v = -3; v <= 3; ++v) colours.push_back(GetRatingColor(v));
    f.rating = SmallestStep(colours, eye);
    colours.clear();
    for (int c = 0; c < NumRangeSteps; ++c) colours.push_back(GetRangeColor(c));
    f.range = SmallestStep(colours, eye);
    const uint32_t white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const uint32_t stripes[] = {white, GetSSColor(true), GetSSColor(false), black};
    f.socialState = SmallestDifference(stripes, eye);
    const uint32_t forces[] = {white, GetFortColor(), GetArmyColor()};
    f.forces = SmallestDifference(forces, eye);
    UseColourVision(kept);
    return f;
}
