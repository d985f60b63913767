/** @file colourvision.h The player's colour palettes: the standard colours, or palettes for colour-blind eyes. */
#pragma once

#include <cstdint>

#include "app/colourdiff.h"
#include "state/areadef.h"

// Which colours the map and windows use. Standard is the game's own
// colours, unchanged; the others are drawn for one colour blindness each.
enum class ColourVision { Standard, Deuteranopia, Protanopia, Tritanopia };
constexpr int NumColourVisions = 4;

// Steps of the scales other than the ratings.
constexpr int NumRangeSteps = 4;  ///< route cost 0, 1, 2, beyond

// One palette for a colour-blind eye. Empire colours go by the empire's
// number, whatever the scenario gives it.
struct VisionPalette {
    uint32_t empire[MaxEmpires];      ///< areas held and claimed, empires 1..8
    uint32_t religion[NumReligions];  ///< by religion 0..5
    uint32_t language[NumLanguages];  ///< by language index, a hue for each group
    uint32_t rating[7];               ///< values -3..3
    uint32_t range[NumRangeSteps];    ///< route costs 0, 1, 2 and beyond
    uint32_t belowNormal;             ///< stripes of a social state below 0
    uint32_t aboveNormal;             ///< stripes of a social state above 0
    uint32_t fort, army;              ///< the forces' stripes
};

const char* ColourVisionName(ColourVision vision);
Deficiency DeficiencyOf(ColourVision vision);
// The palette for a colour blindness; null for Standard.
const VisionPalette* PaletteOf(ColourVision vision);

// The palette the colour lookups use now (Standard unless chosen).
void UseColourVision(ColourVision vision);
ColourVision ColourVisionInUse();
const VisionPalette* VisionPaletteInUse();

// The group (0..8) of a language index, -1 outside the table.
int LanguageGroupOf(int index);

// The lighter shades a palette derives from an empire's colour: areas held
// without a claim, and its text on the dark panels.
uint32_t AltShade(uint32_t colour);
uint32_t TextShade(uint32_t colour);

// What a colour lookup gives with the standard colours, whatever palette is
// in use.
template <typename Lookup>
uint32_t StandardColourOf(Lookup lookup) {
    const ColourVision kept = ColourVisionInUse();
    if (kept == ColourVision::Standard) return lookup();
    UseColourVision(ColourVision::Standard);
    const uint32_t colour = lookup();
    UseColourVision(kept);
    return colour;
}
