/** @file titlebar_icons.cpp The religion icon strip, drawn at start in the game's colours. */
#include <QImage>

#include "app/tlcolors.h"
#include "state/areadef.h"
#include "ui/platform/drawing.h"
#include "ui/titlebar.h"

namespace {

constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr uint32_t PureBlack = RgbColor(0, 0, 0);

// Draws into one icon of the strip in icon coordinates.
class TIconPen {
public:
    TIconPen(TDC& dc, int religion) : dc_(dc), left_(religion * RelIconWidth) {}

    void Fill(int l, int t, int r, int b, uint32_t colour) {
        dc_.FillRect(TRect{left_ + l, t, left_ + r, b}, TBrush(colour));
    }
    void Dot(int x, int y, uint32_t colour) { Fill(x, y, x + 1, y + 1, colour); }

private:
    TDC& dc_;
    int left_;
};

void DrawBevel(TIconPen& pen) {
    pen.Fill(0, 0, RelIconWidth, 1, PureWhite);
    pen.Fill(0, 0, 1, RelIconHeight, PureWhite);
    pen.Fill(0, RelIconHeight - 1, RelIconWidth, RelIconHeight, PureBlack);
    pen.Fill(RelIconWidth - 1, 0, RelIconWidth, RelIconHeight, PureBlack);
}

void DrawLatinCross(TIconPen& pen, uint32_t colour) {
    pen.Fill(9, 3, 12, 17, colour);
    pen.Fill(5, 6, 16, 9, colour);
}

// Three bars and a slanted foot.
void DrawOrthodoxCross(TIconPen& pen, uint32_t colour) {
    pen.Fill(9, 2, 12, 18, colour);
    pen.Fill(7, 4, 14, 6, colour);
    pen.Fill(5, 7, 16, 10, colour);
    for (int i = 0; i < 8; ++i) {
        const int y = 15 - i * 4 / 7;
        pen.Dot(6 + i, y, colour);
        pen.Dot(6 + i, y - 1, colour);
    }
}

// Inside a circle, in doubled coordinates so centres may fall between pixels.
bool InCircle(int x, int y, int cx2, int cy2, int r2) {
    const int dx = 2 * x + 1 - cx2;
    const int dy = 2 * y + 1 - cy2;
    return dx * dx + dy * dy <= r2 * r2;
}

void DrawCrescentAndStar(TIconPen& pen, uint32_t colour) {
    for (int y = 1; y < RelIconHeight - 1; ++y)
        for (int x = 1; x < RelIconWidth - 1; ++x)
            if (InCircle(x, y, 19, 20, 14) && !InCircle(x, y, 24, 18, 11)) pen.Dot(x, y, colour);
    pen.Fill(14, 8, 17, 11, colour);
    pen.Dot(15, 7, colour);
    pen.Dot(15, 11, colour);
    pen.Dot(13, 9, colour);
    pen.Dot(17, 9, colour);
}

// A pitched roof over walls with a door.
void DrawHut(TIconPen& pen, uint32_t colour, uint32_t background) {
    for (int row = 0; row < 8; ++row) pen.Fill(10 - row, 3 + row, 11 + row, 4 + row, colour);
    pen.Fill(5, 11, 16, 17, colour);
    pen.Fill(9, 13, 12, 17, background);
}

}  // namespace

QImage MakeRelIcons() {
    QImage strip = NewPicture(RelIconWidth * NumReligions, RelIconHeight);
    TDC dc(strip);
    // Backgrounds and glyph colours by religion; the named colours as they
    // stand once the palette has been made.
    const uint32_t backgrounds[NumReligions] = {OFFYELLOW, LTORANGE, GOLD, LTGREEN, PURPLE, ORANGE};
    for (int religion = 0; religion < NumReligions; ++religion) {
        TIconPen pen(dc, religion);
        pen.Fill(0, 0, RelIconWidth, RelIconHeight, backgrounds[religion]);
        switch (religion) {
            case Catholic:
                DrawLatinCross(pen, PureBlack);
                break;
            case Protestant:
                DrawLatinCross(pen, OFFYELLOW);
                break;
            case Orthodox:
                DrawOrthodoxCross(pen, OFFYELLOW);
                break;
            case Islamic:
                DrawCrescentAndStar(pen, PureBlack);
                break;
            case Pagan:
                DrawHut(pen, PureBlack, backgrounds[religion]);
                break;
            case Heretical:
                DrawLatinCross(pen, PureWhite);
                break;
        }
        DrawBevel(pen);
    }
    return strip;
}
