/** @file miscfont.h The Times font of the game's windows, its height and average character width. */
#pragma once

#include <QFont>

class QPainter;

// The text whose mean advance stands for a font's character width.
inline constexpr char AvgWidthSample[] = "ABCDIJMTVabcdijmtv";

// Font height asked for a size in points: -(points * 96 / 72), rounded half
// away from zero. Negative, as it asks for the character height.
int HeightInPixels(int points);

// "Times New Roman" of `size` points, or of character height -size pixels
// when size is negative; weight on the 0..1000 scale (400 normal, 700 bold).
QFont CreateTimesFont(int size, int weight, bool italic);

// Line height of a font: its height plus its external leading. The painter
// forms use the painter's current font.
int FontHeight(const QFont& font);
int FontHeight(const QPainter& dc);

// Average character width of a font, rounded: see AvgWidthFromSampleWidth.
int AvgFontWidth(const QFont& font);
int AvgFontWidth(const QPainter& dc);
// (width of the 18-character sample / 9 + 1) / 2 in integer arithmetic.
int AvgWidthFromSampleWidth(int sampleWidth);
