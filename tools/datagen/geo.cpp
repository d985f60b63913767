/** @file geo.cpp Land polygons: the cropped extract, the map projection and rasterising. */
#include "geo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Failures in these functions leave as std::runtime_error, which main catches, prints and turns
// into exit code 1.
[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Returns only a parsed document. A file that cannot be opened and one that is not valid JSON both
// end in Fail, the latter with the parser's own message. The structure is not looked at here: a
// missing key reads as an empty array or object in the callers.
QJsonDocument ReadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Fail("cannot open " + path);
    QJsonParseError err;
    QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (doc.isNull()) Fail(path + ": " + err.errorString());
    return doc;
}

// One edge of the box at a time (Sutherland-Hodgman). The clipped ring may run
// along the box edge; the box is larger than the map, so that never shows.
Ring ClipRing(const Ring& ring, const CropBox& box) {
    // Each pass clips the result of the pass before against one side, in the order west, east,
    // south, north. A ring wholly outside one side becomes empty and ends the loop.
    Ring out = ring;
    for (int side = 0; side < 4 && !out.empty(); ++side) {
        auto inside = [&](const LonLat& p) {
            switch (side) {
                case 0:
                    return p.lon >= box.lonMin;
                case 1:
                    return p.lon <= box.lonMax;
                case 2:
                    return p.lat >= box.latMin;
                default:
                    return p.lat <= box.latMax;
            }
        };
        // Called only for two points on opposite sides of the current edge, so their lon (or lat)
        // differs and the divisor is not zero. With lonMin -20, a at lon -25 and b at -15, t is 5
        // / 10 = 0.5, the midpoint.
        auto cut = [&](const LonLat& a, const LonLat& b) {
            double t;
            if (side < 2) {
                double x = side == 0 ? box.lonMin : box.lonMax;
                t = (x - a.lon) / (b.lon - a.lon);
            } else {
                double y = side == 2 ? box.latMin : box.latMax;
                t = (y - a.lat) / (b.lat - a.lat);
            }
            return LonLat{a.lon + t * (b.lon - a.lon), a.lat + t * (b.lat - a.lat)};
        };
        Ring in = out;
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const LonLat& cur = in[i];
            // The first point's predecessor is the last one, so the ring counts as closed whether
            // or not its first point is repeated at the end.
            const LonLat& prev = in[(i + in.size() - 1) % in.size()];
            if (inside(cur)) {
                // Entering the box adds the crossing before the point itself; leaving it, in the
                // branch below, adds the crossing alone. This keeps the points in ring order.
                if (!inside(prev)) out.push_back(cut(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(cut(prev, cur));
            }
        }
    }
    return out;
}

// Two decimals, for example 12.3456 to 12.35. Points that round alike become equal doubles, which
// the exact comparisons in CropTopoJson rely on.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

void CropTopoJson(const QString& topoPath, const QString& outPath, const CropBox& box, const QString& sourceNote) {
    QJsonObject topo = ReadJson(topoPath).object();
    QJsonArray scale = topo["transform"].toObject()["scale"].toArray();
    QJsonArray translate = topo["transform"].toObject()["translate"].toArray();
    const double sx = scale[0].toDouble(), sy = scale[1].toDouble();
    const double tx = translate[0].toDouble(), ty = translate[1].toDouble();

    // Arcs are delta-encoded quantized positions.
    std::vector<Ring> arcs;
    for (const QJsonValue& arcValue : topo["arcs"].toArray()) {
        Ring arc;
        // The running sums start again at zero for each arc. Positions [10,5], [3,-1] stand for
        // (10,5) and (13,4), and only the sums are scaled and shifted to degrees.
        long long qx = 0, qy = 0;
        for (const QJsonValue& pos : arcValue.toArray()) {
            qx += pos.toArray()[0].toInteger();
            qy += pos.toArray()[1].toInteger();
            arc.push_back({qx * sx + tx, qy * sy + ty});
        }
        arcs.push_back(arc);
    }
    auto ringFromArcs = [&](const QJsonArray& indexes) {
        Ring ring;
        for (const QJsonValue& v : indexes) {
            int i = v.toInt();
            // A negative index means the arc run backwards, with ~i as its number: -1 is arc 0
            // reversed, -3 is arc 2 reversed. The arc is a copy, because neighbouring shapes may
            // use the same one in the other direction.
            Ring arc = arcs[i >= 0 ? i : ~i];
            if (i < 0) std::reverse(arc.begin(), arc.end());
            // Consecutive arcs share their joining point.
            ring.insert(ring.end(), arc.begin() + (ring.empty() ? 0 : 1), arc.end());
        }
        return ring;
    };

    std::vector<Ring> rings;
    for (const QJsonValue& geomValue : topo["objects"].toObject()["land"].toObject()["geometries"].toArray()) {
        QJsonObject geom = geomValue.toObject();
        QJsonArray polygons = geom["arcs"].toArray();
        // A Polygon holds a list of rings, a MultiPolygon a list of such lists. Wrapping the
        // former lets one loop handle both.
        if (geom["type"].toString() == "Polygon") polygons = QJsonArray{polygons};
        for (const QJsonValue& polygon : polygons)
            for (const QJsonValue& ringArcs : polygon.toArray()) {
                Ring clipped = ClipRing(ringFromArcs(ringArcs.toArray()), box);
                // Thin to 0.01 degree steps, about a tenth of a map pixel.
                Ring thin;
                for (const LonLat& p : clipped) {
                    LonLat q{Round2(p.lon), Round2(p.lat)};
                    if (thin.empty() || q.lon != thin.back().lon || q.lat != thin.back().lat) thin.push_back(q);
                }
                // Drops the repeated closing point, so rings are stored open; RasteriseRings joins
                // the last point to the first itself. Whatever then has fewer than three points
                // encloses no area and is left out.
                while (thin.size() > 1 && thin.front().lon == thin.back().lon && thin.front().lat == thin.back().lat)
                    thin.pop_back();
                if (thin.size() >= 3) rings.push_back(thin);
            }
    }

    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write " + outPath);
    QTextStream ts(&out);
    ts << "{\"type\": \"FeatureCollection\", \"features\": [{\"type\": \"Feature\",\n";
    // The note goes into the JSON string unescaped, so it must contain no quotes or backslashes.
    ts << " \"properties\": {\"source\": \"" << sourceNote << "\", \"box\": [" << box.lonMin << ", " << box.latMin
       << ", " << box.lonMax << ", " << box.latMax << "]},\n";
    ts << " \"geometry\": {\"type\": \"MultiPolygon\", \"coordinates\": [\n";
    for (size_t r = 0; r < rings.size(); ++r) {
        // Every ring is written as a polygon of its own, holes included. Which is which gets lost
        // here, and the even-odd fill does not need it.
        ts << "  [[";
        for (size_t i = 0; i < rings[r].size(); ++i) {
            if (i) ts << ",";
            ts << "[" << QString::number(rings[r][i].lon, 'f', 2) << "," << QString::number(rings[r][i].lat, 'f', 2)
               << "]";
        }
        ts << "]]" << (r + 1 < rings.size() ? "," : "") << "\n";
    }
    ts << "]}}]}\n";
}

// Flattens all features and polygons into one list, keeping the file's order and the points as
// they are.
std::vector<Ring> ReadLandRings(const QString& path) {
    std::vector<Ring> rings;
    QJsonArray features = ReadJson(path).object()["features"].toArray();
    for (const QJsonValue& feature : features) {
        QJsonObject geom = feature.toObject()["geometry"].toObject();
        for (const QJsonValue& polygon : geom["coordinates"].toArray())
            for (const QJsonValue& ringValue : polygon.toArray()) {
                Ring ring;
                for (const QJsonValue& pos : ringValue.toArray())
                    ring.push_back({pos.toArray()[0].toDouble(), pos.toArray()[1].toDouble()});
                rings.push_back(ring);
            }
    }
    return rings;
}

// The scale is true along the two parallels, which must differ, or n becomes 0 / 0. The point
// (lon0, lat0) has theta 0 and rho equal to rho0, so it lands exactly on (originX, originY): with
// the defaults, lon 20 and lat 48 give pixel (400, 174).
QPointF Projection::project(double lon, double lat) const {
    const double d = M_PI / 180.0;
    auto t = [&](double la) { return std::tan(M_PI / 4 + la * d / 2); };
    const double n =
        std::log(std::cos(parallel1 * d) / std::cos(parallel2 * d)) / std::log(t(parallel2) / t(parallel1));
    const double f = std::cos(parallel1 * d) * std::pow(t(parallel1), n) / n;
    // Distance from the cone's apex. It shrinks towards the north, so y grows northwards and has
    // to be subtracted below, as pixel rows count downwards.
    const double rho = f / std::pow(t(lat), n);
    const double rho0 = f / std::pow(t(lat0), n);
    const double theta = n * (lon - lon0) * d;
    const double x = rho * std::sin(theta);
    const double y = rho0 - rho * std::cos(theta);
    return {originX + scale * x, originY - scale * y};
}

std::vector<uint8_t> RasteriseRings(const std::vector<Ring>& rings, const Projection& proj, int width, int height) {
    std::vector<std::vector<QPointF>> projected;
    for (const Ring& ring : rings) {
        std::vector<QPointF> pts;
        for (const LonLat& p : ring) pts.push_back(proj.project(p.lon, p.lat));
        projected.push_back(pts);
    }
    // Even-odd scanlines through the pixel centres.
    std::vector<uint8_t> land(size_t(width) * height, 0);
    std::vector<double> xs;
    for (int y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (const auto& pts : projected)
            for (size_t i = 0; i < pts.size(); ++i) {
                const QPointF& a = pts[i];
                const QPointF& b = pts[(i + 1) % pts.size()];
                // A vertex exactly on the scanline belongs to one side only, so a line passing
                // through it is counted once and a level edge not at all. That also keeps the
                // divisor from zero and the number of crossings even for each closed ring.
                if ((a.y() <= cy) != (b.y() <= cy))
                    xs.push_back(a.x() + (cy - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
            }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the pixels whose centres lie between the two crossings: 2.3 to 5.7 gives
            // pixels 2 to 5. A span from 2.6 to 3.4 holds no centre, so x0 is 3, x1 is 2 and
            // nothing is filled. Parts beyond the grid are cut off.
            int x0 = std::max(0, int(std::ceil(xs[i] - 0.5)));
            int x1 = std::min(width - 1, int(std::floor(xs[i + 1] - 0.5)));
            for (int x = x0; x <= x1; ++x) land[size_t(y) * width + x] = 1;
        }
    }
    return land;
}

// Both end pixels are included. Each step brings x or y one nearer to its goal, so the loop ends
// after |x1 - x| + |y1 - y| steps. From (0.5, 0.5) to (2.5, 1.5) the pixels are (0,0), (1,0),
// (1,1), (2,1).
std::vector<std::pair<int, int>> Line4(QPointF a, QPointF b) {
    std::vector<std::pair<int, int>> pixels;
    int x = int(std::floor(a.x())), y = int(std::floor(a.y()));
    const int x1 = int(std::floor(b.x())), y1 = int(std::floor(b.y()));
    pixels.emplace_back(x, y);
    // Step in x or y only, so the line is 4-connected.
    while (x != x1 || y != y1) {
        // The cross product is the distance times the segment's length. Both candidates share that
        // factor, so it need not be divided out to compare them; a tie goes to the step in x.
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        // Distance of the next candidate pixel centres from the segment.
        auto off = [&](int px, int py) { return std::abs((px + 0.5 - a.x()) * dy - (py + 0.5 - a.y()) * dx); };
        const int sx = x1 > x ? 1 : -1, sy = y1 > y ? 1 : -1;
        if (x == x1)
            y += sy;
        else if (y == y1)
            x += sx;
        else if (off(x + sx, y) <= off(x, y + sy))
            x += sx;
        else
            y += sy;
        pixels.emplace_back(x, y);
    }
    return pixels;
}
