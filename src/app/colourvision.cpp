/** @file colourvision.cpp The colour-blind palettes and the one in use. */
#include "app/colourvision.h"

#include <array>
#include <cmath>

#include "app/tlcolors.h"
#include "ui/platform/translate.h"

namespace {

// Keeps the three colour-blind palettes as constants and remembers which colour vision is in use.
// Make builds each palette from its empire, religion and language group colours, spreads the group
// colours into shades for the single languages, and adds scales and stripes common to all three.
// UseColourVision sets the choice, and VisionPaletteInUse turns it into a palette, or null for the
// standard colours. The choice is one value for the whole program, so code that changes it for a
// moment must put it back.
ColourVision inUse = ColourVision::Standard;

// Languages by group, in index order: Romance, Germanic, Slavonic, Hellenic,
// Baltic, Celtic, Finno-Ugric, Afro-Asiatic, Turkish.
constexpr int GroupSizes[] = {6, 5, 3, 2, 1, 3, 2, 3, 1};
// Must match the entries of GroupSizes. Those sum to 26, and LanguageShades writes one colour for
// each, so the sum must not exceed NumLanguages.
constexpr int NumGroups = 9;

// Moves each channel the given share of its way, so toward must stay within -1..1 to keep channels
// in 0..255. Channel 155 with 0.28 becomes 155 + 100 * 0.28 = 183; channel 100 with -0.28 becomes
// 72.
uint32_t Mix(uint32_t colour, double toward) {
    // toward > 0 lightens toward white, < 0 darkens toward black.
    const auto channel = [toward](int c) {
        const double v = toward >= 0 ? c + (255 - c) * toward : c * (1 + toward);
        return static_cast<int>(std::lround(v));
    };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

// Within a group the languages share a hue: the group's colour, then
// lighter and darker by turns.
std::array<uint32_t, NumLanguages> LanguageShades(const uint32_t (&groups)[NumGroups]) {
    // Indexed by the place within a group, so it needs as many entries as the largest group, now
    // six. The leading 0 leaves the first language the group's own colour.
    constexpr double Shades[] = {0, 0.28, -0.28, 0.5, -0.45, 0.66};
    std::array<uint32_t, NumLanguages> out{};
    int index = 0;
    for (int g = 0; g < NumGroups; ++g)
        for (int k = 0; k < GroupSizes[g]; ++k) out[index++] = Mix(groups[g], Shades[k]);
    return out;
}

// Each set was searched for the largest smallest difference as its eye sees
// it, near the game's own colours where that costs little; see
// talveron-colours for the figures.
constexpr uint32_t RatingScale[7] = {RGB(153, 52, 4),    RGB(217, 95, 14),  RGB(254, 174, 80), RGB(224, 224, 210),
                                     RGB(146, 197, 222), RGB(67, 147, 195), RGB(33, 82, 150)};
constexpr uint32_t RangeScale[NumRangeSteps] = {RGB(86, 180, 233), RGB(240, 228, 66), RGB(213, 94, 0), RGB(0, 0, 0)};

// The array references fix the list lengths: an entry too many does not compile, but one too few
// compiles and leaves a 0, which is black.
VisionPalette Make(const uint32_t (&empires)[MaxEmpires], const uint32_t (&religions)[NumReligions],
                   const uint32_t (&groups)[NumGroups]) {
    VisionPalette p{};
    for (int e = 0; e < MaxEmpires; ++e) p.empire[e] = empires[e];
    for (int r = 0; r < NumReligions; ++r) p.religion[r] = religions[r];
    const auto languages = LanguageShades(groups);
    for (int l = 0; l < NumLanguages; ++l) p.language[l] = languages[l];
    for (int v = 0; v < 7; ++v) p.rating[v] = RatingScale[v];
    for (int s = 0; s < NumRangeSteps; ++s) p.range[s] = RangeScale[s];
    // These stripe colours, like the two scales, are the same for every eye. Army and above normal
    // share one blue.
    p.belowNormal = RGB(230, 159, 0);
    p.aboveNormal = RGB(0, 114, 178);
    p.fort = RGB(240, 228, 66);
    p.army = RGB(0, 114, 178);
    return p;
}

// PaletteOf hands out the addresses of these palettes, which stay valid while the program runs.
const VisionPalette Deuteranopic = Make(
    {RGB(192, 16, 0), RGB(0, 0, 240), RGB(208, 208, 160), RGB(255, 144, 32), RGB(192, 64, 112), RGB(144, 112, 208),
     RGB(0, 176, 80), RGB(0, 128, 128)},
    {RGB(240, 192, 48), RGB(255, 224, 192), RGB(208, 144, 112), RGB(32, 144, 80), RGB(192, 96, 144), RGB(224, 64, 16)},
    {RGB(64, 224, 160), RGB(224, 96, 160), RGB(192, 224, 128), RGB(224, 224, 255), RGB(192, 96, 32), RGB(32, 160, 192),
     RGB(0, 32, 255), RGB(192, 64, 255), RGB(64, 96, 0)});

const VisionPalette Protanopic = Make(
    {RGB(192, 0, 0), RGB(0, 0, 240), RGB(192, 192, 0), RGB(255, 112, 32), RGB(240, 80, 176), RGB(128, 32, 96),
     RGB(80, 192, 144), RGB(0, 128, 128)},
    {RGB(240, 192, 48), RGB(240, 176, 144), RGB(160, 128, 96), RGB(32, 160, 0), RGB(192, 96, 144), RGB(224, 80, 16)},
    {RGB(96, 224, 128), RGB(224, 192, 255), RGB(0, 160, 160), RGB(255, 128, 0), RGB(160, 0, 128), RGB(192, 64, 64),
     RGB(224, 224, 0), RGB(0, 128, 255), RGB(0, 0, 255)});

const VisionPalette Tritanopic =
    Make({RGB(192, 0, 0), RGB(0, 0, 240), RGB(192, 192, 0), RGB(255, 112, 32), RGB(144, 112, 112), RGB(128, 32, 96),
          RGB(80, 112, 16), RGB(0, 128, 128)},
         {RGB(255, 224, 80), RGB(255, 160, 64), RGB(224, 64, 0), RGB(64, 176, 32), RGB(192, 96, 144), RGB(144, 64, 48)},
         {RGB(128, 128, 160), RGB(96, 192, 32), RGB(192, 96, 255), RGB(32, 96, 255), RGB(128, 32, 96), RGB(255, 32, 96),
          RGB(64, 255, 224), RGB(224, 224, 0), RGB(255, 192, 64)});

}  // namespace

const char* ColourVisionName(ColourVision vision) {
    switch (vision) {
        case ColourVision::Deuteranopia:
            return Tx::N("Deuteranopia");
        case ColourVision::Protanopia:
            return Tx::N("Protanopia");
        case ColourVision::Tritanopia:
            return Tx::N("Tritanopia");
        default:
            return Tx::N("Standard");
    }
}

// The two enums are separate types, so values are matched by name and neither depends on the
// other's order.
Deficiency DeficiencyOf(ColourVision vision) {
    switch (vision) {
        case ColourVision::Deuteranopia:
            return Deficiency::Deuteranopia;
        case ColourVision::Protanopia:
            return Deficiency::Protanopia;
        case ColourVision::Tritanopia:
            return Deficiency::Tritanopia;
        default:
            return Deficiency::None;
    }
}

const VisionPalette* PaletteOf(ColourVision vision) {
    switch (vision) {
        case ColourVision::Deuteranopia:
            return &Deuteranopic;
        case ColourVision::Protanopia:
            return &Protanopic;
        case ColourVision::Tritanopia:
            return &Tritanopic;
        default:
            return nullptr;
    }
}

// A value without a palette, such as a number out of range cast to the enum, becomes Standard, so
// ColourVisionInUse never reports an unknown one.
void UseColourVision(ColourVision vision) { inUse = PaletteOf(vision) ? vision : ColourVision::Standard; }

ColourVision ColourVisionInUse() { return inUse; }

const VisionPalette* VisionPaletteInUse() { return PaletteOf(inUse); }

// Walks the running group ends 6, 11, 14 and so on: index 12 is not below 6 or 11 but is below 14,
// so its group is 2. A negative index passes the first test and is turned into -1 there; 26 and
// above fall through the loop.
int LanguageGroupOf(int index) {
    int end = 0;
    for (int g = 0; g < NumGroups; ++g)
        if (index < (end += GroupSizes[g])) return index >= 0 ? g : -1;
    return -1;
}

// A channel of 55 becomes 55 + 200 * 0.3 = 115.
uint32_t AltShade(uint32_t colour) { return Mix(colour, 0.3); }

// Lighter than AltShade: a channel of 55 becomes 145.
uint32_t TextShade(uint32_t colour) { return Mix(colour, 0.45); }
