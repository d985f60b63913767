/** @file main.cpp The icon generator: draws the icon "TALVERON" as PNGs at the desktop's sizes, as SVG, and a sheet of the sizes. */
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

namespace {

// The icon is drawn on a 256-unit square; every size scales the same shapes.
constexpr double Canvas = 256;
// Main stores the PNGs in this order and SheetOf reads them back by position. The sheet's height
// allows for at most 256 pixels.
const int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// One step of an outline: move, line, quadratic curve (control, end) or close.
struct Step {
    // 'M' and 'L' use only x1, y1. 'Q' takes its control point from x1, y1 and its end from x2,
    // y2. 'Z' uses no numbers.
    char op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A shape is either an outline or, when path is empty, a circle given by cx, cy and r. IconShapes
// fills the fields by position, so their order matters.
struct Shape {
    std::vector<Step> path;  // empty for a circle
    double cx = 0, cy = 0, r = 0;
    QColor fill;
    QColor stroke;  // invalid: no outline
    double strokeWidth = 0;
};

const QColor Gold(0xd9, 0xa5, 0x21);
const QColor Ink(0x2b, 0x1d, 0x06);
const QColor Blue(0x1d, 0x3f, 0x8f);
const QColor Ruby(0xb3, 0x1b, 0x1b);

// A gold-rimmed blue shield with a crown: the arms of an empire.
std::vector<Shape> IconShapes() {
    std::vector<Shape> shapes;
    // The sides and top move in by the full inset and the tip by 1.3 times as much. An inset of 18
    // gives left 50, right 206, top 58 and tip 220.6. The sides turn into curves at y = 136
    // whatever the inset.
    auto shield = [](double inset) {
        const double l = 32 + inset, r = 224 - inset, t = 40 + inset, bottom = 244 - inset * 1.3;
        return std::vector<Step>{{'M', l, t},
                                 {'L', r, t},
                                 {'L', r, 136},
                                 {'Q', r, 204 - inset * 0.4, 128, bottom},
                                 {'Q', l, 204 - inset * 0.4, l, 136},
                                 {'Z'}};
    };
    // List order is painting order, with later shapes covering earlier ones. The blue shield, set
    // in by 18, leaves a gold rim. The inner half of the 8-unit outline covers 4 of those units,
    // so 14 stay gold along the sides.
    shapes.push_back({shield(0), 0, 0, 0, Gold, Ink, 8});
    shapes.push_back({shield(18), 0, 0, 0, Blue, {}, 0});
    // The crown: five points over a band.
    shapes.push_back({{{'M', 70, 170},
                       {'L', 62, 92},
                       {'L', 98, 128},
                       {'L', 128, 74},
                       {'L', 158, 128},
                       {'L', 194, 92},
                       {'L', 186, 170},
                       {'Z'}},
                      0, 0, 0, Gold, Ink, 6});
    // The band runs from y = 164 to 192 and is painted after the crown, so it hides the crown's
    // lower edge at 170.
    shapes.push_back({{{'M', 66, 164}, {'L', 190, 164}, {'L', 190, 192}, {'L', 66, 192}, {'Z'}}, 0, 0, 0, Gold, Ink, 6});
    // Each jewel is centred 4 units above one of the crown's tall points: the middle tip is at y =
    // 74 and its jewel at 70.
    for (auto [x, y, r] : {std::tuple{62.0, 88.0, 11.0}, {128.0, 70.0, 12.0}, {194.0, 88.0, 11.0}})
        shapes.push_back({{}, x, y, r, Ruby, Ink, 5});
    shapes.push_back({{}, 128, 178, 8, Ruby, {}, 0});
    return shapes;
}

// Builds the outline in canvas units; the painter's scale turns them into pixels.
QPainterPath PathOf(const Shape& s) {
    QPainterPath path;
    if (s.path.empty()) {
        path.addEllipse(QPointF(s.cx, s.cy), s.r, s.r);
        return path;
    }
    for (const Step& st : s.path) {
        switch (st.op) {
            case 'M': path.moveTo(st.x1, st.y1); break;
            case 'L': path.lineTo(st.x1, st.y1); break;
            case 'Q': path.quadTo(st.x1, st.y1, st.x2, st.y2); break;
            case 'Z': path.closeSubpath(); break;
        }
    }
    return path;
}

// Draws the shapes afresh at this size rather than shrinking a large image, on a transparent
// ground.
QByteArray PngOf(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved, so all drawing is finished
        // by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Canvas is a double, so the division keeps its fraction: size 32 scales by 0.125. Pen
        // widths scale too, so the shield's 8-unit outline is 1 pixel wide at 32 and, with the 0.6
        // factor, 0.3 pixel at 16.
        p.scale(size / Canvas, size / Canvas);
        // At the smallest sizes a thin outline would only muddy the shapes.
        const double strokeScale = size < 32 ? 0.6 : 1.0;
        for (const Shape& s : IconShapes()) {
            // The painter keeps its pen from shape to shape, so a shape with no outline has to
            // clear it.
            if (s.stroke.isValid()) p.setPen(QPen(s.stroke, s.strokeWidth * strokeScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            else p.setPen(Qt::NoPen);
            p.setBrush(s.fill);
            p.drawPath(PathOf(s));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes the same shapes as IconShapes gives the PNGs, in canvas units and with full stroke
// widths. The thinner outlines of the smallest PNGs don't apply here.
QByteArray SvgOf() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <title>Talveron</title>\n");
    for (const Shape& s : IconShapes()) {
        QString style = QStringLiteral("fill=\"%1\"").arg(s.fill.name());
        // Without a stroke attribute SVG draws no outline, which matches the cleared pen in PngOf.
        if (s.stroke.isValid())
            style += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                         .arg(s.stroke.name())
                         .arg(s.strokeWidth);
        if (s.path.empty()) {
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n").arg(s.cx).arg(s.cy).arg(s.r).arg(style);
            continue;
        }
        QStringList d;
        for (const Step& st : s.path) {
            if (st.op == 'Z') d << "Z";
            else if (st.op == 'Q') d << QStringLiteral("Q %1 %2 %3 %4").arg(st.x1).arg(st.y1).arg(st.x2).arg(st.y2);
            else d << QStringLiteral("%1 %2 %3").arg(QChar(st.op)).arg(st.x1).arg(st.y1);
        }
        svg += QStringLiteral("  <path d=\"%1\" %2/>\n").arg(d.join(' '), style);
    }
    svg += "</svg>\n";
    return svg.toUtf8();
}

// Every size side by side on a light ground, for the README.
QByteArray SheetOf(const std::vector<std::pair<QString, QByteArray>>& pngs) {
    // An 8-pixel margin comes first and another follows each size: 8 + 590 + 8 * 8 makes the sheet
    // 662 wide.
    int width = 8;
    for (int size : Sizes) width += size + 8;
    QImage sheet(width, 256 + 16, QImage::Format_RGB32);
    sheet.fill(QColor(0xe6, 0xe6, 0xe6));
    {
        QPainter p(&sheet);
        int x = 8, i = 0;
        for (int size : Sizes) {
            // Images stand on a common base line at y = 264, so size 16 starts at y = 248. They
            // are decoded from the finished PNG bytes, and pngs must begin with one entry per
            // size, in the order of Sizes.
            p.drawImage(x, 8 + 256 - size, QImage::fromData(pngs[i++].second, "PNG"));
            x += size + 8;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is made, because that is when Qt picks its platform. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the Talveron icon into resources/icons and its sheet of sizes into docs.");
    parser.addHelpOption();
    QCommandLineOption rootOpt("root", "Repository root.", "dir", TALVERON_SOURCE_DIR);
    QCommandLineOption checkOpt("check", "Compare what is drawn with the committed icons.");
    parser.addOptions({rootOpt, checkOpt});
    parser.process(app);

    const QDir root(parser.value(rootOpt));
    std::vector<std::pair<QString, QByteArray>> files;
    for (int size : Sizes) files.emplace_back(QStringLiteral("resources/icons/talveron-%1.png").arg(size), PngOf(size));
    // At this point files holds only the sized PNGs, which is what SheetOf expects. The sheet is
    // built before it is appended.
    files.emplace_back(QStringLiteral("docs/icon-sizes.png"), SheetOf(files));
    files.emplace_back(QStringLiteral("resources/icons/talveron.svg"), SvgOf());

    int differences = 0;
    if (!parser.isSet(checkOpt)) {
        root.mkpath("resources/icons");
        root.mkpath("docs");
    }
    for (const auto& [name, bytes] : files) {
        QFile f(root.filePath(name));
        if (parser.isSet(checkOpt)) {
            // A file that can't be opened counts as different. Bytes are compared, not pixels, so
            // the same picture compressed in another way also differs. The loop goes on, to list
            // every difference.
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) {
                std::printf("differs: %s\n", qPrintable(name));
                ++differences;
            }
            continue;
        }
        // The first failed write ends the run; files written before it stay.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "talveron_icongen: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        std::printf("wrote %s (%lld bytes)\n", qPrintable(name), (long long)bytes.size());
    }
    if (parser.isSet(checkOpt)) std::printf(differences ? "the committed icons are not what is drawn\n" : "icons reproduced exactly\n");
    // Differences are counted only with --check, so a run that writes everything returns 0.
    return differences ? 1 : 0;
}
