/** @file colourdiff.h How colours look to a colour-blind eye, and how far apart two colours look (CIEDE2000). */
#pragma once

#include <cstdint>
#include <span>

// The three full colour blindnesses, or none.
enum class Deficiency { None, Deuteranopia, Protanopia, Tritanopia };
constexpr Deficiency Deficiencies[] = {Deficiency::Deuteranopia, Deficiency::Protanopia, Deficiency::Tritanopia};

struct LabColour {
    double L = 0, a = 0, b = 0;  ///< CIELAB, D65 white
};

// The colour 0x00BBGGRR as the eye with the deficiency sees it: Machado,
// Oliveira and Fernandes (2009) at full severity, applied in linear RGB.
LabColour SeenAs(uint32_t colour, Deficiency deficiency);
// The CIEDE2000 difference, with kL = kC = kH = 1.
double DeltaE2000(const LabColour& x, const LabColour& y);

// The smallest difference between any two of the colours, and between
// neighbouring ones of a scale, as the eye with the deficiency sees them
// (0 for fewer than two colours).
double SmallestDifference(std::span<const uint32_t> colours, Deficiency deficiency);
double SmallestStep(std::span<const uint32_t> colours, Deficiency deficiency);
