/** @file drawing.h Drawing contexts over off-screen pictures, with the old platform's pixel rules. */
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "ui/platform/rect.h"

// The game's colour value, 0x00BBGGRR. Files may carry 2 in the high byte
// (a palette-relative colour); only the low 24 bits count.
constexpr uint32_t RgbColor(int r, int g, int b) {
    return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16;
}
QColor ColorRefToQColor(uint32_t colorRef);

// A colour as the drawing calls take it: a QColor, a Qt colour name or a game
// colour value. A plain integer is always read as 0x00BBGGRR, never as QRgb.
class TColor {
public:
    constexpr TColor() = default;
    constexpr TColor(uint32_t colorRef)
        : rgb_(0xFF000000u | (colorRef & 0xFF) << 16 | (colorRef & 0xFF00) | (colorRef >> 16 & 0xFF)) {}
    TColor(const QColor& color) : rgb_(0xFF000000u | color.rgb()) {}
    TColor(Qt::GlobalColor color) : TColor(QColor(color)) {}

    constexpr QRgb Rgb() const { return rgb_; }
    friend constexpr bool operator==(const TColor&, const TColor&) = default;

private:
    QRgb rgb_ = 0xFF000000u;
};

enum class TPenStyle {
    Solid,        // a wide pen straddles the outline; lines always draw this way
    InsideFrame,  // rectangles keep the whole width of the pen inside themselves
    Null,         // draws nothing
};

struct TPen {
    TPen() = default;
    TPen(TColor color, int width = 1, TPenStyle style = TPenStyle::Solid)
        : color(color), width(width < 1 ? 1 : width), style(style) {}
    static TPen None() { return TPen(TColor(), 1, TPenStyle::Null); }

    TColor color;
    int width = 1;
    TPenStyle style = TPenStyle::Solid;
};

// A solid colour, nothing, or a pattern tiled from the picture's origin.
class TBrush {
public:
    TBrush() = default;
    TBrush(TColor color) : kind_(Kind::Solid), color_(color) {}
    TBrush(uint32_t colorRef) : TBrush(TColor(colorRef)) {}
    TBrush(const QColor& color) : TBrush(TColor(color)) {}
    TBrush(Qt::GlobalColor color) : TBrush(TColor(color)) {}
    static TBrush None();
    static TBrush Pattern(const QImage& tile);

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsSolid() const { return kind_ == Kind::Solid; }
    // The colour the brush gives at a pixel of the picture.
    QRgb At(int x, int y) const;

private:
    enum class Kind { Null, Solid, Pattern };
    Kind kind_ = Kind::Solid;
    TColor color_ = TColor(RgbColor(255, 255, 255));
    QImage tile_;
};

// Placement of DrawText; the values of the old flags, so they combine alike.
// Vertical centring and bottom placement apply to single-line text only.
enum TTextFormat : unsigned {
    DtLeft = 0x00,
    DtTop = 0x00,
    DtCenter = 0x01,
    DtRight = 0x02,
    DtVCenter = 0x04,
    DtBottom = 0x08,
    DtSingleLine = 0x20,
};

struct TTextMetrics {
    int Height = 0;  // Ascent + Descent, the height of one line
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0;  // Height less the em size the font was asked for
    int ExternalLeading = 0;
    int AveCharWidth = 0;
    int MaxCharWidth = 0;
};

// A drawing context over a picture (the picture must outlive it). Every
// rectangle is right and bottom exclusive; every drawing is clipped to the
// picture. Text is always drawn with a transparent background.
//
// Masks are 1-bit pictures (QImage Format_Mono, as NewMask makes them, or any
// picture read pixel by pixel). A mask pixel is *set* when it is white: bit 1
// under the black/white colour table that NewMask and MaskFromBits give. This
// is the old monochrome bitmap, where a 1 bit is white and marks a pixel of an
// area's shape, and where an AND blit onto a colour picture keeps the picture
// under white and blacks it out under black.
class TDC {
public:
    // Converts the picture to RGB32 when it is not, and fixes it at 96 dpi so
    // fonts sized in points come out the same on every screen.
    explicit TDC(QImage& picture);

    QImage& Picture() { return picture_; }
    TRect Bounds() const { return TRect{0, 0, picture_.width(), picture_.height()}; }

    // Each returns what was selected before, for the caller to restore.
    TPen SetPen(const TPen& pen);
    TBrush SetBrush(const TBrush& brush);
    QFont SetFont(const QFont& font);
    TColor SetTextColor(TColor color);
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    const QFont& Font() const { return font_; }
    TColor TextColor() const { return textColor_; }

    // Fills the rectangle, right and bottom edges left out.
    void FillRect(const TRect& rect, const TBrush& brush);
    // A border `width` pixels wide, inside the rectangle.
    void FrameRect(const TRect& rect, const TBrush& brush, int width = 1);
    // Outline in the pen, inside filled with the brush. With a null pen the
    // brush fills one pixel less at the right and bottom, as it always did.
    void Rectangle(const TRect& rect);
    // The ellipse inscribed in the rectangle; the pen is always inside it.
    void Ellipse(const TRect& rect);

    // Lines leave out their last pixel, so joined lines draw each point once.
    void MoveTo(int x, int y) { position_ = QPoint(x, y); }
    void MoveTo(QPoint p) { position_ = p; }
    void LineTo(int x, int y);
    void LineTo(QPoint p) { LineTo(p.x(), p.y()); }
    QPoint Position() const { return position_; }
    // Lines through the points; the current position stays where it was.
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points) { Polyline(std::span(points.begin(), points.size())); }

    // Copies a picture, or the part of it, with its top-left at (x, y).
    void Blit(int x, int y, const QImage& source);
    void Blit(int x, int y, const QImage& source, const TRect& part);

    // Blacks out the picture where the mask is clear; set pixels keep it.
    void AndMask(int x, int y, const QImage& mask);
    void AndMask(int x, int y, const QImage& mask, const TRect& part);
    // Every set pixel of the mask takes the colour; the rest stays.
    void PaintThroughMask(int x, int y, const QImage& mask, TColor color);
    void PaintThroughMask(int x, int y, const QImage& mask, const TRect& part, TColor color);

    // Text in the text colour, placed by the format and clipped to the
    // rectangle. Without DtSingleLine the lines break at '\n'. Returns the
    // height of the text.
    int DrawText(const QString& text, const TRect& rect, unsigned format);
    // Text with the top-left of its first character cell at (x, y).
    void TextOut(int x, int y, const QString& text);
    // Advance width and line height of the text in the current font.
    QSize GetTextExtent(const QString& text) const;
    TTextMetrics GetTextMetrics() const;

private:
    void FillClipped(TRect rect, const TBrush& brush);
    void StampLine(QPoint from, QPoint to, const TPen& pen);
    // Calls op(begin, end, set) for the runs of picture pixels under set and
    // under clear pixels of the mask, row by row.
    template <typename SpanOp>
    void ForMaskSpans(int x, int y, const QImage& mask, const TRect& part, SpanOp op);

    QImage& picture_;
    TPen pen_;
    TBrush brush_;
    QFont font_;
    TColor textColor_;
    QPoint position_;
};

// Programs that play games nobody sees (talveron-autoplay's --no-drawing,
// talveron-tournament) skip the pixels: with this on, every drawing call
// leaves its picture as it was and the game's windows paint nothing, while
// text measures stay true. No rule reads a picture, so a game plays and
// saves the same either way. The game itself always draws.
void SetDrawingSkipped(bool skipped);
bool DrawingSkipped();

// The font as the drawing contexts draw it: no antialiasing and full hinting,
// so text has the same pixels on every screen and in every run.
QFont PixelExactFont(const QFont& font);

// A picture for a drawing context, filled with one colour.
QImage NewPicture(int width, int height, TColor fill = TColor());

// 1-bit masks. Reading outside a mask gives false.
QImage NewMask(int width, int height);
bool MaskPixel(const QImage& mask, int x, int y);
void SetMaskPixel(QImage& mask, int x, int y, bool set);
// A mask from bits laid out as the old monochrome bitmaps: top row first,
// leftmost pixel in the high bit, each row padded to 16 bits. A null picture
// when the bits are too few for the size.
QImage MaskFromBits(std::span<const uint8_t> bits, int width, int height);
