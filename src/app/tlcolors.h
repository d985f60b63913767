/** @file tlcolors.h The named colours, the colour tables and lookups, the game palette and bitmap loading. */
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>

#include "state/areadef.h"
#include "ui/platform/drawing.h"

// Colours are 32-bit values 0x00BBGGRR (see RgbColor in the drawing layer).
// Records and files may carry a non-zero top byte; it is kept as stored and
// ignored when drawing.
constexpr uint32_t RGB(int red, int green, int blue) { return RgbColor(red, green, blue); }
constexpr int GetRValue(uint32_t colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(uint32_t colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The named colours. MakePalette without a palette replaces some of them.
extern uint32_t BLACK, WHITE, RED, ORANGE, GOLD, LTBLUE, OFFWHITE, LTGREEN, YELLOW, LTORANGE, DARKBLUE, GREEN,
    BRIGHTPURPLE, PURPLE, VIOLET, NEUTRAL, LTGRAY, MEDGRAY, REDPURPLE, DARKYELLOW, OFFYELLOW, YLTORANGE, REDYELLOW,
    DARKORANGE, REDLTORANGE, MEDORANGE, BLUE1, BLUE2, BLUE3, BLUE4, VDKGREEN, OFFGREEN, GOLDGREEN, YELPURPLE, ORPURPLE,
    GOLDPURPLE, ORVIOLET, LTVIOLET1, LTVIOLET2, LTGOLD1, LTGOLD2, PALEGREEN1, PALEGREEN2, PALEGREEN3, LTTAN, REDGREEN,
    VDKYELLOW, OFFRED, INDICOL1, INDICOL2, INDICOL3, INDICOL4, INDICOL5, ORBLUE, ORPURPLE2, ORGOLD, ORRED, RUSGREEN,
    ECMAIN1, ECALT1, ECMAIN2, ECALT2;

// Colour tables, holding the start-up values of the named colours whatever
// MakePalette does to them later.
constexpr int NumRatingColors = 7;               // values -3..3
constexpr int NumMPColors = 6;                   // minor powers 1..6
extern const uint32_t LangColors[NumLanguages];  // by language index 0..25
extern const uint32_t RatingColor[NumRatingColors];
extern const uint32_t MinorPowerColor[NumMPColors];

// The game palette, kept as data: a true-colour screen shows every entry
// exactly, so nothing needs realising.
constexpr int PaletteSize = 73;
constexpr uint16_t PaletteVersion = 0x300;
struct TPaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;  ///< always 0
};
struct TLogPalette {
    uint16_t version = PaletteVersion;
    uint16_t numEntries = 0;  ///< entries filled, at most PaletteSize
    TPaletteEntry entries[PaletteSize];
};

extern uint8_t palSupported;  ///< 1 = the screen is treated as palette-based

// Builds the palette when the screen has one (the program's choice: it
// does); otherwise replaces a handful of named colours by pure values.
void MakePalette(bool screenHasPalette = true);
void FreePalette();
// The game palette; null when there is none.
const TLogPalette* GamePalette();
// Selects the palette into a drawing context (a QPainter or a TDC) before
// painting. Qt paints in true colour, so there is nothing to select; kept so
// every paint starts the same way.
template <typename Context>
void SelectPal(Context& dc) {
    (void)dc;
}
// Appends a colour to the palette being built; ignored once it is full.
void AddToPal(uint32_t colour);
// Puts back the start-up named colours and drops the palette, as before
// MakePalette (for tests and a rebuilt game window).
void RestoreStartColors();

// Lookups. Inputs outside their tables (an index from a file, a stray
// minor-power number) give BlackColor instead of reading past a table.
constexpr uint32_t BlackColor = RGB(0, 0, 0);
uint32_t GetRelColor(int religion);
uint32_t GetLangIndexColor(int index);
uint32_t GetLangColor(int code);
uint32_t GetRatingColor(int value);
uint32_t GetMPColor(int minor);
// Empire colours; a negative e is minor power -e, 0 is nobody.
uint32_t GetPureEmpColor(int e);
uint32_t GetEmpColor(int e);
uint32_t GetEmpColor2(int e);
uint32_t GetNeutralColor(int any);
// The steps of the box displays: route cost 0, 1, 2 and beyond; the social
// state's stripes below and above 0; a fort's and an army's stripe.
uint32_t GetRangeColor(int cost);
uint32_t GetSSColor(bool belowNormal);
uint32_t GetFortColor();
uint32_t GetArmyColor();

// Bitmaps of the program by resource name, e.g. "AWNBM", stored as
// resources/bitmaps/NAME.png (see resources/README.md). Null when missing.
QImage LoadDIBFromResource(const QString& name);
// The same from a file path, for tests and tools.
QImage LoadDIBFromFile(const QString& path);
