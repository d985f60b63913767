/** @file tlcolors.cpp The named colours, their tables, the palette branches, the colour lookups and bitmap loading. */
#include "app/tlcolors.h"

#include <QRegularExpression>
#include <memory>

#include "app/colourvision.h"

// Every named colour with its start-up value, in the order the palette
// and the tables refer to them.
// clang-format off
#define TL_NAMED_COLORS(X)                                                                                     \
    X(BLACK, 0, 0, 0) X(WHITE, 255, 255, 255) X(RED, 192, 0, 0) X(ORANGE, 240, 80, 48) X(GOLD, 208, 112, 16)  \
    X(LTBLUE, 64, 144, 240) X(OFFWHITE, 224, 240, 224) X(LTGREEN, 64, 176, 32) X(YELLOW, 255, 208, 80)         \
    X(LTORANGE, 240, 144, 48) X(DARKBLUE, 0, 0, 240) X(GREEN, 0, 144, 0) X(BRIGHTPURPLE, 240, 0, 192)          \
    X(PURPLE, 192, 96, 144) X(VIOLET, 144, 48, 224) X(NEUTRAL, 208, 192, 144) X(LTGRAY, 208, 208, 208)         \
    X(MEDGRAY, 192, 192, 192) X(REDPURPLE, 192, 64, 112) X(DARKYELLOW, 240, 192, 48)                           \
    X(OFFYELLOW, 240, 208, 96) X(YLTORANGE, 255, 176, 64) X(REDYELLOW, 240, 112, 48)                           \
    X(DARKORANGE, 192, 96, 32) X(REDLTORANGE, 224, 80, 32) X(MEDORANGE, 240, 112, 48) X(BLUE1, 32, 80, 128)    \
    X(BLUE2, 32, 80, 208) X(BLUE3, 32, 80, 255) X(BLUE4, 144, 176, 208) X(VDKGREEN, 0, 96, 0)                  \
    X(OFFGREEN, 128, 160, 80) X(GOLDGREEN, 128, 128, 16) X(YELPURPLE, 240, 128, 144)                           \
    X(ORPURPLE, 240, 80, 112) X(GOLDPURPLE, 208, 112, 80) X(ORVIOLET, 160, 96, 160)                            \
    X(LTVIOLET1, 192, 144, 224) X(LTVIOLET2, 208, 160, 255) X(LTGOLD1, 224, 176, 128)                          \
    X(LTGOLD2, 240, 192, 144) X(PALEGREEN1, 144, 208, 128) X(PALEGREEN2, 176, 224, 144)                        \
    X(PALEGREEN3, 160, 192, 64) X(LTTAN, 224, 224, 192) X(REDGREEN, 96, 80, 0) X(VDKYELLOW, 224, 176, 48)      \
    X(OFFRED, 208, 128, 112) X(INDICOL1, 208, 96, 80) X(INDICOL2, 224, 144, 96) X(INDICOL3, 208, 160, 80)      \
    X(INDICOL4, 112, 96, 80) X(INDICOL5, 208, 144, 144) X(ORBLUE, 128, 80, 144) X(ORPURPLE2, 224, 96, 96)      \
    X(ORGOLD, 224, 96, 32) X(ORRED, 224, 48, 32) X(RUSGREEN, 48, 112, 32) X(ECMAIN1, 0, 128, 128)              \
    X(ECALT1, 0, 160, 160) X(ECMAIN2, 255, 128, 128) X(ECALT2, 255, 160, 160)
// clang-format on

namespace StartColors {
// Turns the list into constants that keep the start-up values: X(RED, 192, 0, 0) becomes RED =
// RGB(192, 0, 0), which is 0x000000C0. The tables below and RestoreStartColors depend on these
// staying apart from the changeable globals of the same names.
#define TL_START_VALUE(name, r, g, b) constexpr uint32_t name = RGB(r, g, b);
TL_NAMED_COLORS(TL_START_VALUE)
#undef TL_START_VALUE
}  // namespace StartColors

// The changeable globals, expanded from the same list so that names and start values cannot drift
// apart. A colour added to the list also needs its extern declaration in the header.
#define TL_DEFINE_COLOR(name, r, g, b) uint32_t name = StartColors::name;
TL_NAMED_COLORS(TL_DEFINE_COLOR)
#undef TL_DEFINE_COLOR

const uint32_t LangColors[NumLanguages] = {
    // Romance
    StartColors::OFFYELLOW, StartColors::LTORANGE, StartColors::REDYELLOW, StartColors::DARKORANGE,
    StartColors::REDLTORANGE, StartColors::MEDORANGE,
    // Germanic
    StartColors::BLUE1, StartColors::BLUE3, StartColors::LTBLUE, StartColors::BLUE4, StartColors::BLUE2,
    // Slavonic
    StartColors::VDKGREEN, StartColors::OFFGREEN, StartColors::GOLDGREEN,
    // Hellenic, Baltic
    StartColors::YELPURPLE, StartColors::ORPURPLE, StartColors::GOLDPURPLE,
    // Celtic
    StartColors::ORVIOLET, StartColors::LTVIOLET1, StartColors::LTVIOLET2,
    // Finno-Ugric
    StartColors::LTGOLD1, StartColors::LTGOLD2,
    // Afro-Asiatic, Turkish
    StartColors::PALEGREEN2, StartColors::PALEGREEN1, StartColors::PALEGREEN3, StartColors::LTTAN};

// Indexed by value - MinRating, so the order runs from worst to best number: -3 takes entry 0
// (YELLOW), 0 takes entry 3 (NEUTRAL) and 3 takes entry 6 (GREEN).
const uint32_t RatingColor[NumRatingColors] = {StartColors::YELLOW,  StartColors::VDKYELLOW,  StartColors::REDYELLOW,
                                               StartColors::NEUTRAL, StartColors::PALEGREEN3, StartColors::LTGREEN,
                                               StartColors::GREEN};

// Minor powers count from 1 and the table from 0, so minor power 4 takes entry 3, NEUTRAL.
const uint32_t MinorPowerColor[NumMPColors] = {StartColors::INDICOL1, StartColors::INDICOL2, StartColors::INDICOL3,
                                               StartColors::NEUTRAL,  StartColors::INDICOL4, StartColors::INDICOL5};

// Set by MakePalette and read by GetRelColor, which picks a different Orthodox colour when it is
// 0.
uint8_t palSupported = 0;

namespace {

// The two limits must span exactly NumRatingColors values, here 3 - (-3) + 1 = 7, because they
// guard the index into the rating tables.
constexpr int MinRating = -3;
constexpr int MaxRating = 3;

// Null unless BuildPalette has run since the last FreePalette. It is a copy of the palette below,
// so a later AddToPal does not change it.
std::unique_ptr<TLogPalette> gamePalette;  // the palette object
TLogPalette building;                      // the palette AddToPal fills

// Colours the palette holds beyond the named ones.
const uint32_t ExtraPaletteColors[] = {RGB(192, 192, 0),  RGB(240, 240, 0), RGB(255, 128, 0),  RGB(255, 96, 0),
                                       RGB(128, 0, 128),  RGB(0, 128, 255), RGB(32, 160, 255), RGB(192, 64, 96),
                                       RGB(224, 96, 128), RGB(0, 128, 0),   RGB(64, 176, 0)};

// Starts from an empty palette because AddToPal appends; without the reset a second build would
// find it full and keep the old entries. The two lists and the extra colours give 20 + 42 + 11 =
// 73 entries, exactly PaletteSize, so one more colour would be dropped silently unless that
// constant grows too.
void BuildPalette() {
    building = TLogPalette{};
    // The first eighteen named colours, then DARKYELLOW before REDPURPLE.
    for (uint32_t colour :
         {BLACK,    WHITE, RED,          ORANGE, GOLD,   LTBLUE,  OFFWHITE, LTGREEN, YELLOW,     LTORANGE,
          DARKBLUE, GREEN, BRIGHTPURPLE, PURPLE, VIOLET, NEUTRAL, LTGRAY,   MEDGRAY, DARKYELLOW, REDPURPLE})
        AddToPal(colour);
    // These loops read the globals, not StartColors, so the palette takes whatever values the
    // named colours have at this moment.
    for (uint32_t colour :
         {OFFYELLOW, YLTORANGE, REDYELLOW, DARKORANGE, REDLTORANGE, MEDORANGE,  BLUE1,      BLUE2,     BLUE3,
          BLUE4,     VDKGREEN,  OFFGREEN,  GOLDGREEN,  YELPURPLE,   ORPURPLE,   GOLDPURPLE, ORVIOLET,  LTVIOLET1,
          LTVIOLET2, LTGOLD1,   LTGOLD2,   PALEGREEN1, PALEGREEN2,  PALEGREEN3, LTTAN,      REDGREEN,  VDKYELLOW,
          OFFRED,    INDICOL1,  INDICOL2,  INDICOL3,   INDICOL4,    INDICOL5,   ORBLUE,     ORPURPLE2, ORGOLD,
          ORRED,     RUSGREEN,  ECMAIN1,   ECALT1,     ECMAIN2,     ECALT2})
        AddToPal(colour);
    for (uint32_t colour : ExtraPaletteColors) AddToPal(colour);
    gamePalette = std::make_unique<TLogPalette>(building);
}

// Pure values for a screen without a palette, where the designed shades
// would be dithered.
void UsePureColors() {
    OFFWHITE = RGB(255, 255, 192);
    GREEN = RGB(0, 128, 0);
    NEUTRAL = MEDGRAY;
    YELLOW = RGB(255, 255, 0);
    PURPLE = RGB(128, 0, 128);
    LTBLUE = RGB(0, 0, 255);
    LTORANGE = RGB(255, 128, 0);
    // Must follow the change to LTORANGE, so that GOLD becomes 255, 128, 0 as well. DARKYELLOW
    // below depends on the new YELLOW in the same way.
    GOLD = LTORANGE;
    DARKYELLOW = YELLOW;
    REDLTORANGE = RED;
    ORANGE = RGB(128, 64, 0);
}

// Empire slots are numbered from 1, so 0 is refused here. The null test covers calls made before
// the empires are allocated.
bool ValidEmpireSlot(int e) { return Empires != nullptr && e >= 1 && e <= MaxEmpires; }

// Colour of the minor power that the negative empire number e stands for;
// checked before negating so no value overflows.
uint32_t MinorColorOf(int e) { return e >= -NumMPColors ? GetMPColor(-e) : BlackColor; }

}  // namespace

// Drops the old palette first, so the branch without a palette leaves GamePalette null. Colours
// changed by UsePureColors stay changed on a later call until RestoreStartColors puts them back.
void MakePalette(bool screenHasPalette) {
    FreePalette();
    palSupported = screenHasPalette ? 1 : 0;
    if (screenHasPalette)
        BuildPalette();
    else
        UsePureColors();
}

// Harmless when there is no palette. Pointers obtained earlier from GamePalette dangle after this.
void FreePalette() { gamePalette.reset(); }

// The palette stays owned here; the pointer is good until the next MakePalette, FreePalette or
// RestoreStartColors.
const TLogPalette* GamePalette() { return gamePalette.get(); }

void AddToPal(uint32_t colour) {
    // Keeps the index below within 0 to PaletteSize - 1.
    if (building.numEntries >= PaletteSize) return;
    TPaletteEntry& entry = building.entries[building.numEntries++];
    // Red is the lowest byte of the colour: GOLD (208, 112, 16) is 0x001070D0 and splits into D0,
    // 70 and 10. A non-zero top byte is dropped.
    entry.red = static_cast<uint8_t>(GetRValue(colour));
    entry.green = static_cast<uint8_t>(GetGValue(colour));
    entry.blue = static_cast<uint8_t>(GetBValue(colour));
    entry.flags = 0;
}

void RestoreStartColors() {
// Assigns every global from its constant, which undoes UsePureColors whether or not it ran.
#define TL_RESTORE_COLOR(name, r, g, b) name = StartColors::name;
    TL_NAMED_COLORS(TL_RESTORE_COLOR)
#undef TL_RESTORE_COLOR
    FreePalette();
    palSupported = 0;
}

uint32_t GetRelColor(int religion) {
    // A religion outside the vision table falls through to the switch, whose default gives black.
    if (const VisionPalette* p = VisionPaletteInUse(); p && religion >= 0 && religion < NumReligions)
        return p->religion[religion];
    switch (religion) {
        case Catholic:
            return DARKYELLOW;
        case Protestant:
            return LTORANGE;
        case Orthodox:
            // Without a palette GOLD has the same value as LTORANGE, the Protestant colour, so
            // ORANGE is used to keep the two religions apart.
            return palSupported ? GOLD : ORANGE;
        case Islamic:
            return LTGREEN;
        case Pagan:
            return PURPLE;
        case Heretical:
            return REDLTORANGE;
        default:
            return BlackColor;
    }
}

uint32_t GetLangIndexColor(int index) {
    // Comes before both lookups, since the vision table and LangColors are read with the same
    // index.
    if (index < 0 || index >= NumLanguages) return BlackColor;
    if (const VisionPalette* p = VisionPaletteInUse()) return p->language[index];
    return LangColors[index];
}

// An index out of range from GetLangIndex ends as black through the check in GetLangIndexColor.
uint32_t GetLangColor(int code) { return GetLangIndexColor(GetLangIndex(code)); }

uint32_t GetRatingColor(int value) {
    if (value < MinRating || value > MaxRating) return BlackColor;
    // Uses the same shift as RatingColor, so a vision palette must order its ratings from -3 to 3
    // too.
    if (const VisionPalette* p = VisionPaletteInUse()) return p->rating[value - MinRating];
    return RatingColor[value - MinRating];
}

// Does not consult the vision palette, so minor powers keep these colours when one is in use.
uint32_t GetMPColor(int minor) {
    if (minor < 1 || minor > NumMPColors) return BlackColor;
    return MinorPowerColor[minor - 1];
}

// Unlike the two lookups below, this gives NEUTRAL for any minor power and WHITE for nobody.
uint32_t GetPureEmpColor(int e) {
    if (e < 0) return NEUTRAL;
    if (e == 0) return WHITE;
    // The vision table starts at empire 1 in entry 0, while Empires is indexed by the empire
    // number itself. An invalid slot skips this line and ends as black below.
    if (const VisionPalette* p = VisionPaletteInUse(); p && ValidEmpireSlot(e)) return TextShade(p->empire[e - 1]);
    return ValidEmpireSlot(e) ? uint32_t{Empires[e].TextColor} : BlackColor;  // copied: packed field
}

uint32_t GetEmpColor(int e) {
    // For example, -2 gives the colour of minor power 2, INDICOL2, and -7 lies beyond the six
    // minor powers and gives black.
    if (e < 0) return MinorColorOf(e);
    if (e == 0) return OFFRED;
    if (const VisionPalette* p = VisionPaletteInUse(); p && ValidEmpireSlot(e)) return p->empire[e - 1];
    return ValidEmpireSlot(e) ? uint32_t{Empires[e].MainColor} : BlackColor;  // copied: packed field
}

// Follows the same cases as GetEmpColor; the two differ only for real empires, which get their
// alternate shade here.
uint32_t GetEmpColor2(int e) {
    if (e < 0) return MinorColorOf(e);
    if (e == 0) return OFFRED;
    if (const VisionPalette* p = VisionPaletteInUse(); p && ValidEmpireSlot(e)) return AltShade(p->empire[e - 1]);
    return ValidEmpireSlot(e) ? uint32_t{Empires[e].AltColor} : BlackColor;  // copied: packed field
}

uint32_t GetNeutralColor(int any) {
    (void)any;
    return MEDGRAY;
}

uint32_t GetRangeColor(int cost) {
    // Costs 0, 1 and 2 index directly, and anything else, such as 5 or -1, takes entry 3, matching
    // the default case of the switch.
    if (const VisionPalette* p = VisionPaletteInUse()) return p->range[cost >= 0 && cost <= 2 ? cost : 3];
    switch (cost) {
        case 0:
            return LTBLUE;
        case 1:
            return GREEN;
        case 2:
            return RED;
        default:
            return BLACK;
    }
}

uint32_t GetSSColor(bool belowNormal) {
    if (const VisionPalette* p = VisionPaletteInUse()) return belowNormal ? p->belowNormal : p->aboveNormal;
    return belowNormal ? LTORANGE : LTGREEN;
}

uint32_t GetFortColor() {
    const VisionPalette* p = VisionPaletteInUse();
    // YELLOW is read at call time, so the stripe follows the pure value when there is no palette.
    return p ? p->fort : YELLOW;
}

uint32_t GetArmyColor() {
    const VisionPalette* p = VisionPaletteInUse();
    return p ? p->army : GREEN;
}

QImage LoadDIBFromResource(const QString& name) {
    // Names are plain resource names; anything that could leave the folder is refused.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    // "AWNBM" passes and is loaded from :/resources/bitmaps/AWNBM.png; an empty name, or one with
    // a dot or slash, gives a null image.
    if (!plainName.match(name).hasMatch()) return QImage();
    return LoadDIBFromFile(QStringLiteral(":/resources/bitmaps/") + name + QStringLiteral(".png"));
}

QImage LoadDIBFromFile(const QString& path) {
    QImage image(path);
    // A missing or unreadable file is passed on as a null image, so callers can test isNull. The
    // format used below has no alpha channel, so transparency in the file is not kept.
    if (image.isNull()) return image;
    // The screen's own format, so every window draws its pictures alike.
    return image.convertToFormat(QImage::Format_RGB32);
}
