/** @file preview.cpp PNG pictures of the map for the documentation, in the game's own colours. */
#include "preview.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Draws the map and the scenarios as PNG pictures. WritePreviews drives it: two enlarged cut-outs
// through WriteZoom, one picture of the areas, one of the sea zones, and then three for each
// scenario. The full-size pictures share one path: Render colours the pixels through a function
// the caller passes in, a QPainter adds marks and text on top, and Save writes the file or throws.
// Map positions must be multiplied by Zoom before they are drawn on a rendered image, while
// legends are placed in picture pixels.
constexpr int Zoom = 2;

// The game's colours of religions and languages, as the map shows them.
const QRgb ReligionColors[6] = {qRgb(240, 192, 48), qRgb(240, 144, 48), qRgb(208, 112, 16),
                                qRgb(64, 176, 32),  qRgb(192, 96, 144), qRgb(224, 80, 32)};
// Indexed by the religion number 0 to 5, in the same order as ReligionColors and as ReligionKeys
// in the scenario reader. Moving an entry in one of them alone would label areas wrongly.
const char* ReligionNames[6] = {"Catholic", "Protestant", "Orthodox", "Islamic", "Pagan", "Heretical"};
struct Lang {
    int code;
    const char* name;
    QRgb color;
};
// Has to cover the LanguageCodes of the scenario reader. A code accepted there but absent here
// would be painted in the first entry's colour by LangColor and get no legend row.
const Lang Languages[26] = {{11, "North Italic", qRgb(240, 208, 96)},  {12, "South Italic", qRgb(240, 144, 48)},
                            {13, "Langue d'Oc", qRgb(240, 112, 48)},   {14, "Langue d'Oil", qRgb(192, 96, 32)},
                            {15, "Iberian", qRgb(224, 80, 32)},        {16, "Vlach", qRgb(240, 112, 48)},
                            {21, "Anglo-Saxon", qRgb(32, 80, 128)},    {22, "Low Frankish", qRgb(32, 80, 255)},
                            {23, "Old Saxon", qRgb(64, 144, 240)},     {24, "Old German", qRgb(144, 176, 208)},
                            {25, "Old Norse", qRgb(32, 80, 208)},      {31, "West Slavonic", qRgb(0, 96, 0)},
                            {32, "East Slavonic", qRgb(128, 160, 80)}, {33, "South Slavonic", qRgb(128, 128, 16)},
                            {41, "Greek", qRgb(240, 128, 144)},        {42, "Armenian", qRgb(240, 80, 112)},
                            {50, "Baltic", qRgb(208, 112, 80)},        {61, "Celtic", qRgb(160, 96, 160)},
                            {62, "Latin", qRgb(192, 144, 224)},        {63, "Gaulish", qRgb(208, 160, 255)},
                            {71, "Finnish", qRgb(224, 176, 128)},      {72, "Magyar", qRgb(240, 192, 144)},
                            {81, "Hamitic", qRgb(176, 224, 144)},      {82, "Semitic", qRgb(144, 208, 128)},
                            {83, "Caucasian", qRgb(160, 192, 64)},     {90, "Turkish", qRgb(224, 224, 192)}};
// For areas without an owner on the political maps.
const QRgb Neutral = qRgb(192, 192, 192);
// Neighbouring zones in clearly different blues and teals.
const QRgb ZoneColors[14] = {qRgb(0, 0, 0),      qRgb(40, 80, 170),  qRgb(30, 120, 150), qRgb(20, 50, 110),
                             qRgb(70, 140, 200), qRgb(40, 70, 140),  qRgb(60, 130, 190), qRgb(25, 60, 130),
                             qRgb(70, 110, 180), qRgb(30, 140, 150), qRgb(35, 80, 150),  qRgb(80, 100, 190),
                             qRgb(20, 110, 120), qRgb(50, 90, 170)};

// Scenario colours keep red in the lowest byte, while QRgb keeps blue there, so the parts change
// places. For example 0x30C0F0 becomes qRgb(240, 192, 48).
QRgb Rgb(uint32_t colorRef) { return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF); }

QRgb LangColor(int code) {
    for (const Lang& l : Languages)
        if (l.code == code) return l.color;
    return Languages[0].color;
}

// The map as the game paints it: areas in colour, one-pixel black borders, the
// panels' strip on the left in dark grey. Scaled up for reading.
QImage Render(const MapData& map, const std::function<QRgb(int)>& areaColor, bool seaZones = false) {
    QImage img(MapWidth * Zoom, MapHeight * Zoom, QImage::Format_RGB32);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int a = map.at(x, y);
            // Stays black when no area holds the pixel, unless sea zones are asked for and the
            // pixel lies in one.
            QRgb c = qRgb(0, 0, 0);
            if (a)
                c = areaColor(a);
            else if (seaZones && map.zone[size_t(y) * MapWidth + x])
                c = ZoneColors[map.zone[size_t(y) * MapWidth + x]];
            // A third of each part plus 24 takes 240 to 104 and black to 24, so the map still
            // shows faintly in the strip and white text can be read on it.
            if (x < PanelRight) c = qRgb(qRed(c) / 3 + 24, qGreen(c) / 3 + 24, qBlue(c) / 3 + 24);
            // Each map pixel becomes a block of Zoom by Zoom picture pixels, which keeps edges
            // sharp.
            for (int j = 0; j < Zoom; ++j)
                for (int i = 0; i < Zoom; ++i) img.setPixel(x * Zoom + i, y * Zoom + j, c);
        }
    return img;
}

// Sizes are in pixels, so the text does not depend on the resolution of the image. Qt takes
// another font when this one is not installed, which is why callers measure a text before centring
// it.
QFont LabelFont(int px, bool bold = false) {
    QFont f("Liberation Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Draws the text eight times in bg, shifted by one pixel to every side and corner, then once in
// fg. The order matters, as the shifted copies would otherwise cover the letters. The point is the
// left end of the baseline, not the corner of a box.
void OutlinedText(QPainter& p, QPointF at, const QString& text, QColor fg = Qt::black, QColor bg = Qt::white) {
    p.setPen(bg);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) p.drawText(at + QPointF(dx, dy), text);
    p.setPen(fg);
    p.drawText(at, text);
}

// The middle of the area's status box, not of its land, in picture pixels of a Render image.
// Numbers, link lines and court dots all hang on it. Dividing by 2.0 keeps the half pixel of an
// odd box size.
QPointF Centre(const MapData& map, int a) {
    const AreaShape& s = map.areas[a];
    return QPointF((s.boxX + BoxWidth / 2.0) * Zoom, (s.boxY + BoxHeight / 2.0) * Zoom);
}

// Legend rows in the panels' strip.
void Legend(QPainter& p, const QString& title, const std::vector<std::pair<QString, QRgb>>& rows) {
    // The caller may have left a brush set, as the political map does for its court dots. The
    // frame drawn around each patch would then be filled and hide the patch's colour.
    p.setBrush(Qt::NoBrush);
    p.setFont(LabelFont(13, true));
    p.setPen(Qt::white);
    p.drawText(QPointF(10, 22), title);
    p.setFont(LabelFont(12));
    // The first patch is at 40 and each further one 19 lower. WritePreviews repeats both numbers
    // to place its notes under the political legend, so they have to change together.
    int y = 40;
    for (const auto& [name, color] : rows) {
        p.fillRect(QRect(10, y, 22, 14), QColor::fromRgb(color));
        p.setPen(Qt::black);
        p.drawRect(QRect(10, y, 22, 14));
        p.setPen(Qt::white);
        p.drawText(QPointF(38, y + 12), name);
        y += 19;
    }
}

void Save(const QImage& img, const QString& path) {
    // QImage::save only returns false when it fails, for example because the directory does not
    // exist, so the result is turned into an exception.
    if (!img.save(path, "PNG")) throw std::runtime_error(("cannot write " + path).toStdString());
    // Shows the last three parts of the path: a/b/c/d.png is printed as b/c/d.png.
    std::printf("wrote %s\n", qPrintable(path.section('/', -3)));
}

void AreaNumbers(QPainter& p, const MapData& map) {
    p.setFont(LabelFont(11, true));
    for (int a = 1; a <= NumMapAreas; ++a) {
        const QString t = QString::number(a);
        QPointF c = Centre(map, a);
        // Text starts at its left end on the baseline, so half its width goes to the left and 4
        // pixels go down to bring its middle onto the box's middle.
        OutlinedText(p, c - QPointF(p.fontMetrics().horizontalAdvance(t) / 2.0, -4), t);
    }
}

}  // namespace

// Paints by itself instead of through Render, as it needs a free scale, only a part of the map,
// and land told apart from sea. Positions are taken relative to the part's corner before they are
// scaled. Boxes that lie elsewhere fall outside the image and are clipped.
void WriteZoom(const MapData& map, const QRect& part, int factor, const QString& path) {
    QImage img(part.width() * factor, part.height() * factor, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // QRect counts its bottom row and right column as inside, hence <=, which agrees with the
    // height and width used for the image.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            // The part may reach past the map's edge, where there is nothing to read. Those pixels
            // keep the black of the fill.
            if (x < 0 || y < 0 || x >= MapWidth || y >= MapHeight) continue;
            const int a = map.at(x, y);
            const bool land = map.land[size_t(y) * MapWidth + x];
            // 47 shares no factor with 360, so up to 360 areas get different hues, and areas next
            // to each other in number differ clearly: area 1 has hue 47, area 2 has 94, area 8
            // wraps round to 16.
            QRgb c = a ? QColor::fromHsv((a * 47) % 360, 70, 230).rgb() : land ? qRgb(0, 0, 0) : qRgb(20, 40, 90);
            p.fillRect((x - part.left()) * factor, (y - part.top()) * factor, factor, factor, QColor::fromRgb(c));
        }
    for (int a = 1; a <= NumMapAreas; ++a) {
        const AreaShape& s = map.areas[a];
        p.setPen(s.boxOutside ? QColor(255, 80, 80) : QColor(40, 40, 40));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the size given, so 1 is taken off to keep
        // the frame within the box.
        p.drawRect((s.boxX - part.left()) * factor, (s.boxY - part.top()) * factor, BoxWidth * factor - 1,
                   BoxHeight * factor - 1);
        p.setFont(LabelFont(12, true));
        OutlinedText(p, QPointF((s.boxX - part.left()) * factor + 2, (s.boxY - part.top()) * factor + 14),
                     QString::number(a));
    }
    // Painting has to be finished before the image is saved.
    p.end();
    Save(img, path);
}

namespace {

// The map pixels that hold a box of longitudes and latitudes.
QRect PartOf(const MapData& map, double lonMin, double latMin, double lonMax, double latMax) {
    QRectF r;
    // The middle longitude is tried too, because a projected parallel may be curved and bulge
    // beyond its two ends. The corners alone would then give too small a part.
    for (double lon : {lonMin, (lonMin + lonMax) / 2, lonMax})
        for (double lat : {latMin, latMax}) {
            const QPointF p = map.proj.project(lon, lat);
            // The first point replaces the null rectangle. Points count as 1 by 1, since united()
            // would ignore a rectangle without size.
            r = r.isNull() ? QRectF(p, QSizeF(1, 1)) : r.united(QRectF(p, QSizeF(1, 1)));
        }
    return r.toAlignedRect();
}

}  // namespace

// Needs a finished map, with links, boxes and zones set, and scenarios that passed the reader's
// checks, because owners, religions and zones are used as indices without a test. The directory
// must exist already.
void WritePreviews(const MapData& map, const std::vector<Scenario>& scenarios, const QString& dir) {
    // The small areas of the east at four times their size.
    WriteZoom(map, PartOf(map, 25.5, 39.6, 31.0, 42.6), 4, dir + "/bosporus-4x.png");
    WriteZoom(map, PartOf(map, 21.5, 34.4, 29.5, 41.2), 4, dir + "/aegean-4x.png");
    // Areas with their numbers, status boxes and links.
    {
        QImage img = Render(map, [&](int a) { return QColor::fromHsv((a * 47) % 360, 70, 230).rgb(); });
        QPainter p(&img);
        // The lines are half transparent. The test b > a draws a pair that both areas list only
        // once, as a second line on top would look brighter.
        p.setPen(QColor(255, 255, 255, 110));
        for (int a = 1; a <= NumMapAreas; ++a)
            for (int b : map.areas[a].links)
                if (b > a) p.drawLine(Centre(map, a), Centre(map, b));
        for (int a = 1; a <= NumMapAreas; ++a) {
            const AreaShape& s = map.areas[a];
            p.setPen(s.boxOutside ? QColor(255, 80, 80) : QColor(40, 40, 40));
            p.drawRect(QRect(s.boxX * Zoom, s.boxY * Zoom, BoxWidth * Zoom - 1, BoxHeight * Zoom - 1));
        }
        AreaNumbers(p, map);
        p.setFont(LabelFont(12));
        int y = 20;
        p.setPen(Qt::white);
        p.drawText(QPointF(10, y), "Areas, status boxes and links");
        p.setFont(LabelFont(11));
        for (int a = 1; a <= NumMapAreas; ++a) {
            // A column holds 43 names: area 43 is row 42 of column 0, and area 44 is row 0 of
            // column 1.
            const int col = (a - 1) / 43, row = (a - 1) % 43;
            p.drawText(QPointF(8 + col * 140, 40 + row * 16.5), QString("%1 %2").arg(a).arg(map.areas[a].name));
        }
        p.end();
        Save(img, dir + "/areas.png");
    }
    // Sea zones with their numbers; the areas' zones in each area.
    {
        QImage img = Render(
            map, [&](int a) { return map.areas[a].seaZone[0] ? qRgb(200, 196, 170) : qRgb(150, 146, 130); }, true);
        QPainter p(&img);
        p.setFont(LabelFont(9));
        for (int a = 1; a <= NumMapAreas; ++a) {
            const AreaShape& s = map.areas[a];
            // The first slot is filled before the second, so 0 here means that the area has no sea
            // zone at all.
            if (!s.seaZone[0]) continue;
            QString t = QString::number(s.seaZone[0]) + (s.seaZone[1] ? "," + QString::number(s.seaZone[1]) : "");
            QPointF c = Centre(map, a);
            p.setPen(QColor(20, 40, 110));
            p.drawText(c - QPointF(p.fontMetrics().horizontalAdvance(t) / 2.0, -3), t);
        }
        p.setFont(LabelFont(20, true));
        std::vector<std::pair<QString, QRgb>> rows;
        for (const SeaZoneDef& z : map.zones) {
            // The projection gives map pixels, so Zoom has to be applied here as Centre does for
            // boxes.
            QPointF c = map.proj.project(z.label.lon, z.label.lat) * Zoom;
            QString t = QString::number(z.zone);
            OutlinedText(p, c - QPointF(p.fontMetrics().horizontalAdvance(t) / 2.0, -8), t, Qt::white,
                         QColor(0, 0, 60));
            rows.emplace_back(QString("%1 %2").arg(z.zone).arg(z.name), ZoneColors[z.zone]);
        }
        Legend(p, "Sea zones", rows);
        p.end();
        Save(img, dir + "/seazones.png");
    }
    for (const Scenario& s : scenarios) {
        // The year goes into the three file names, so scenarios need different first years to keep
        // their pictures apart.
        const QString year = QString::number(s.firstYear);
        {
            QImage img = Render(map, [&](int a) {
                const AreaState& st = s.areas[a];
                // Must come first, because owner 0 would index the empires at -1.
                if (!st.owner) return Neutral;
                const EmpireDef& e = s.empires[st.owner - 1];
                // Owners count from 1 and their bit is 1 << owner, so empire 1 has the value 2.
                // With a claim the area gets the main colour, without one the alternative.
                return Rgb(st.claims & (1u << st.owner) ? e.mainColor : e.altColor);
            });
            QPainter p(&img);
            // Courts marked with a ring.
            for (const EmpireDef& e : s.empires) {
                QPointF c = Centre(map, e.court);
                p.setPen(QPen(Qt::black, 2));
                p.setBrush(QColor::fromRgb(Rgb(e.textColor)));
                p.drawEllipse(c, 5, 5);
            }
            std::vector<std::pair<QString, QRgb>> rows;
            for (const EmpireDef& e : s.empires) rows.emplace_back(e.shortName, Rgb(e.mainColor));
            rows.emplace_back("Independent", Neutral);
            Legend(p, s.title, rows);
            p.setFont(LabelFont(11));
            p.setPen(QColor(200, 200, 200));
            // Starts below the last legend row: with 9 rows, 40 + 171 + 14 puts the baseline at
            // 225.
            p.drawText(QPointF(10, 40 + 19 * rows.size() + 14), "light shade: held without claim");
            p.drawText(QPointF(10, 40 + 19 * rows.size() + 30), "dot: court");
            p.end();
            Save(img, dir + "/political-" + year + ".png");
        }
        {
            QImage img = Render(map, [&](int a) { return ReligionColors[s.areas[a].religion]; });
            QPainter p(&img);
            std::vector<std::pair<QString, QRgb>> rows;
            for (int r = 0; r < 6; ++r) rows.emplace_back(ReligionNames[r], ReligionColors[r]);
            Legend(p, "Religions " + year, rows);
            p.end();
            Save(img, dir + "/religions-" + year + ".png");
        }
        {
            QImage img = Render(map, [&](int a) { return LangColor(s.areas[a].language); });
            QPainter p(&img);
            std::vector<std::pair<QString, QRgb>> rows;
            for (const Lang& l : Languages) {
                bool used = false;
                // Walking the table instead of the areas keeps the rows in its order and shows
                // each language once, and only if this scenario has it.
                for (int a = 1; a <= NumMapAreas; ++a) used |= s.areas[a].language == l.code;
                if (used) rows.emplace_back(l.name, l.color);
            }
            Legend(p, "Languages " + year, rows);
            p.end();
            Save(img, dir + "/languages-" + year + ".png");
        }
    }
}
