/** @file chart.cpp The chart of the share of victory points per empire and style, as a PNG picture. */
#include "chart.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

// Draws a bar chart as a PNG: title and legend on top, then the panels stacked below, each with
// its groups of bars side by side. DrawShareChart sizes the image, draws the header and calls
// DrawPanel for each panel before saving. Top is computed once over all panels, so bar heights can
// be compared between them. A series is known by its index, which picks both its colour and its
// place in a group, so the bars must come in the order of the series names.
constexpr int BarWidth = 22;
constexpr int GroupGap = 26;
constexpr int MinGroupWidth = 80;  ///< room for an empire's name
constexpr int Left = 56;
constexpr int Right = 16;
constexpr int PanelHeight = 250;
constexpr int PlotTop = 28;     ///< within a panel, below its title
constexpr int PlotBottom = 40;  ///< within a panel, room for the empires' names
constexpr int Header = 56;      ///< the title and the legend

// Three series need 3 * 22 + 26 = 92 pixels; one or two would need 48 or 70 and get the minimum of
// 80.
int GroupWidth(size_t series) { return std::max(int(series) * BarWidth + GroupGap, MinGroupWidth); }

const QColor SeriesColours[] = {QColor(200, 70, 50), QColor(70, 110, 190), QColor(90, 160, 80), QColor(200, 160, 50),
                                QColor(140, 90, 170)};

// The colours repeat after five series, so a sixth would look like the first.
QColor Colour(size_t series) { return SeriesColours[series % std::size(SeriesColours)]; }

// Takes the highest value or interval end, at least 0.1, and rounds it up to a tenth: 0.374 gives
// ceil(3.74) / 10 = 0.4. The small subtraction keeps a rounding error just above a whole tenth
// from adding another one.
double Top(const std::vector<ChartPanel>& panels) {
    double top = 0.1;
    for (const ChartPanel& p : panels)
        for (const ChartGroup& g : p.groups)
            for (const Estimate& e : g.bars)
                if (e.n > 0) top = std::max({top, e.value, std::isnan(e.ci.high) ? 0.0 : e.ci.high});
    return std::ceil(top * 10 - 1e-9) / 10;
}

void DrawPanel(QPainter& p, const ChartPanel& panel, size_t series, int y, int width, double top) {
    p.setPen(Qt::black);
    p.drawText(QRect(Left, y, width - Left - Right, PlotTop - 6), Qt::AlignLeft | Qt::AlignBottom,
               QString::fromStdString(panel.title));
    const int plotTop = y + PlotTop, plotBottom = y + PanelHeight - PlotBottom;
    // Pixel rows grow downwards, so the height is subtracted from the bottom. The plot is 250 - 28
    // - 40 = 182 pixels high; with top at 0.4, a share of 0.2 lies 91 pixels above the base line.
    const auto yOf = [&](double share) { return plotBottom - int(std::lround(share / top * (plotBottom - plotTop))); };
    // One line for every 5 %. As top is a multiple of 0.1, top * 20 is whole up to rounding: 8 for
    // 0.4.
    for (int tick = 0; tick <= int(std::lround(top * 20)); ++tick) {
        const double share = tick * 0.05;
        p.setPen(tick ? QColor(225, 225, 225) : QColor(90, 90, 90));
        p.drawLine(Left, yOf(share), width - Right, yOf(share));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(0, yOf(share) - 8, Left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString("%1 %").arg(tick * 5));
    }
    int x = Left;
    const int groupWidth = GroupWidth(series), barsLeft = (groupWidth - int(series) * BarWidth) / 2;
    for (const ChartGroup& g : panel.groups) {
        for (size_t s = 0; s < g.bars.size() && s < series; ++s) {
            const Estimate& e = g.bars[s];
            // A bar without data leaves its slot empty, so the bars after it keep their places and
            // colours.
            if (e.n == 0) continue;
            const int bx = x + barsLeft + int(s) * BarWidth;
            p.fillRect(QRect(bx + 1, yOf(e.value), BarWidth - 2, plotBottom - yOf(e.value)), Colour(s));
            if (!std::isnan(e.ci.low)) {
                const int cx = bx + BarWidth / 2;
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(cx, yOf(e.ci.low), cx, yOf(e.ci.high));
                p.drawLine(cx - 4, yOf(e.ci.low), cx + 4, yOf(e.ci.low));
                p.drawLine(cx - 4, yOf(e.ci.high), cx + 4, yOf(e.ci.high));
            }
        }
        p.setPen(Qt::black);
        const QRect label(x + 2, plotBottom + 4, groupWidth - 4, PlotBottom - 8);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(g.label));
        x += groupWidth;
    }
}

}  // namespace

bool DrawShareChart(const std::string& path, const std::string& title, const std::vector<std::string>& series,
                    const std::vector<ChartPanel>& panels) {
    size_t groups = 1;
    for (const ChartPanel& p : panels) groups = std::max(groups, p.groups.size());
    // Eight groups of three series make 56 + 16 + 8 * 92 = 808 pixels; a smaller chart is still
    // 640 wide.
    const int width = std::max(640, Left + Right + int(groups) * GroupWidth(series.size()));
    const int height = Header + int(panels.size()) * PanelHeight;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(Left, 6, width - Left - Right, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(title));
    int x = Left;
    for (size_t s = 0; s < series.size(); ++s) {
        p.fillRect(QRect(x, 34, 12, 12), Colour(s));
        const QString name = QString::fromStdString(series[s]);
        p.drawText(QRect(x + 16, 30, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 16 + p.fontMetrics().horizontalAdvance(name) + 20;
    }
    p.drawText(QRect(x, 30, width - x - Right, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "bars: mean share of victory points; lines: 95 % interval");
    const double top = Top(panels);
    for (size_t i = 0; i < panels.size(); ++i)
        DrawPanel(p, panels[i], series.size(), Header + int(i) * PanelHeight, width, top);
    p.end();
    QSaveFile file(QString::fromStdString(path));
    // If encoding fails, commit is not reached and a file already at path stays as it was.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
