/** @file colourfigures.h How far apart the colours of a palette look to a colour-blind eye. */
#pragma once

#include "app/colourdiff.h"
#include "app/colourvision.h"

// The smallest CIEDE2000 differences of the colours the game shows with one
// palette, seen by one eye. Empires are those of the records read now.
struct PaletteFigures {
    double empires = 0;         ///< any two empires' colours
    double religions = 0;       ///< any two religions
    double languageGroups = 0;  ///< two languages of different groups
    double rating = 0;          ///< neighbouring steps of the ratings -3..3
    double range = 0;           ///< neighbouring route costs 0, 1, 2, beyond
    double socialState = 0;     ///< any two of a box's stripes: empty, below, above, out of reach
    double forces = 0;          ///< any two of empty, fort and army
};
PaletteFigures MeasurePalette(ColourVision palette, Deficiency eye);
