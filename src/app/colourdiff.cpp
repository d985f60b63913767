/** @file colourdiff.cpp Colour-blindness simulation in linear RGB and the CIEDE2000 difference. */
#include "app/colourdiff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = double[3][3];

// Machado et al. 2009, severity 1.0.
constexpr Matrix Identity = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Each row gives one output channel from the linear red, green and blue. The rows sum to 1 within
// rounding, so greys and white stay as they are: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix Deuteranopia = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix Protanopia = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr Matrix Tritanopia = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

const Matrix& MatrixOf(Deficiency d) {
    switch (d) {
        case Deficiency::Deuteranopia:
            return Deuteranopia;
        case Deficiency::Protanopia:
            return Protanopia;
        case Deficiency::Tritanopia:
            return Tritanopia;
        default:
            return Identity;
    }
}

// Undoes the sRGB curve, taking 0..255 to 0..1. The straight part near black covers channels 0 to
// 10, since 0.04045 * 255 is about 10.3.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root grows too steep near zero, so a straight line replaces it there. Both branches
// meet at epsilon: kappa * epsilon = 8, and (8 + 16) / 116 = 6/29, the cube root of 216/24389.
double LabF(double t) {
    constexpr double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Takes b before a, as atan2 does, and moves its -180..180 degrees to 0..360. A colour without hue
// gets 0, which the mean hue in DeltaE2000 relies on.
double HueAngle(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360.0 : h;
}

// Rises from 0 for greys toward 1 for strong colours; at c = 25 it is the root of 1/2, about 0.71.
double Pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

}  // namespace

LabColour SeenAs(uint32_t colour, Deficiency deficiency) {
    // Red is the lowest byte. The top byte is ignored.
    const double in[3] = {Linear(colour & 0xFF), Linear(colour >> 8 & 0xFF), Linear(colour >> 16 & 0xFF)};
    const Matrix& m = MatrixOf(deficiency);
    double rgb[3];
    // The matrices have negative and large entries, so results can leave 0..1: pure blue under
    // Deuteranopia gives red -0.227968, clamped to 0.
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // Division by the D65 white makes white come out at L = 100 with a and b near 0; its y is
    // already 1.
    const double fx = LabF(x / 0.95047), fy = LabF(y), fz = LabF(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE2000(const LabColour& x, const LabColour& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    // Stretches a for weak colours: by 1.5 at zero chroma, by almost nothing at high chroma.
    const double g = 0.5 * (1.0 - Pow7Ratio((c1 + c2) / 2.0));
    const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
    const double h1 = HueAngle(x.b, a1), h2 = HueAngle(y.b, a2);
    const bool grey = c1p * c2p == 0;

    double dh = grey ? 0 : h2 - h1;
    // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = y.L - x.L, dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

    const double meanL = (x.L + y.L) / 2.0, meanC = (c1p + c2p) / 2.0;
    // With a grey, whose hue is 0, the sum is simply the other colour's hue.
    double meanH = h1 + h2;
    if (!grey) {
        meanH = (h1 + h2) / 2.0;
        // Hues 340 and 10 average to 175, on the far side of the circle; adding 180 gives 355.
        if (std::abs(h1 - h2) > 180) meanH += meanH < 180 ? 180 : -180;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at 30 for hue 275, in the blues, where rT couples the chroma and hue differences.
    const double rotation = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2));
    const double rT = -std::sin(Radians(2 * rotation)) * 2.0 * Pow7Ratio(meanC);
    const double sL = 1.0 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sC = 1.0 + 0.045 * meanC, sH = 1.0 + 0.015 * meanC * t;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double SmallestDifference(std::span<const uint32_t> colours, Deficiency deficiency) {
    double smallest = 0;
    bool any = false;
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const double d = DeltaE2000(SeenAs(colours[i], deficiency), SeenAs(colours[j], deficiency));
            // The flag lets the first pair set the value; a plain minimum would stay at the
            // starting 0.
            smallest = any ? std::min(smallest, d) : d;
            any = true;
        }
    return smallest;
}

double SmallestStep(std::span<const uint32_t> colours, Deficiency deficiency) {
    double smallest = 0;
    for (size_t i = 1; i < colours.size(); ++i) {
        const double d = DeltaE2000(SeenAs(colours[i - 1], deficiency), SeenAs(colours[i], deficiency));
        smallest = i == 1 ? d : std::min(smallest, d);
    }
    return smallest;
}
