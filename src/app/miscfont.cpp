/** @file miscfont.cpp The Times font of the game's windows, its height and average character width. */
#include "app/miscfont.h"

#include <QPainter>

#include "ui/platform/fonts.h"

int HeightInPixels(int points) { return -MulDiv(points, ScreenDpi, PointsPerInch); }

QFont CreateTimesFont(int size, int weight, bool italic) {
    const int height = size >= 0 ? HeightInPixels(size) : size;
    return TimesFontByPixels(height, weight, italic);
}

int FontHeight(const QFont& font) {
    const TFontMetrics metrics = FontMetrics(font);
    return metrics.Height + metrics.ExternalLeading;
}

int FontHeight(const QPainter& dc) { return FontHeight(dc.font()); }

int AvgFontWidth(const QFont& font) {
    return AvgWidthFromSampleWidth(TextExtent(font, QString::fromLatin1(AvgWidthSample)).width());
}

int AvgFontWidth(const QPainter& dc) { return AvgFontWidth(dc.font()); }

// Halving the width of nine characters rounds the mean of eighteen.
int AvgWidthFromSampleWidth(int sampleWidth) { return (sampleWidth / 9 + 1) / 2; }
