/** @file drawing.cpp Drawing contexts over off-screen pictures, with the old platform's pixel rules. */
#include "ui/platform/drawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/platform/translate.h"

namespace {

bool skipDrawing = false;

constexpr QRgb Black = 0xFF000000u;
constexpr int DotsPerMeterAt96Dpi = 3780;  // 96 / 0.0254, as QImage stores it

// Measuring text shapes it, which takes longer than most of a computer's
// turn, and the windows measure the same few texts in the same fonts again
// and again. Every picture is at 96 dpi, so a font given in its family,
// size, weight and style measures a text the same every time while the
// application's font, which gives the rest, stays the same.
struct TFontMeasures {
    int height = -1;  ///< -1 until measured
    QHash<QString, int> advances;
};
constexpr qsizetype MaxMeasuredTexts = 4096;  // per font, so a long game does not grow without end

TFontMeasures* MeasuresOf(const QFont& font) {
    const uint given = font.resolveMask();
    const uint rest = QFont::SizeResolved | QFont::WeightResolved | QFont::StyleResolved;
    if (!(given & (QFont::FamilyResolved | QFont::FamiliesResolved)) || (given & rest) != rest) return nullptr;
    static QHash<QFont, TFontMeasures> measures;
    // What the font leaves out comes from the application's font.
    static QFont applicationFont;
    if (const QFont now = QGuiApplication::font(); !(now == applicationFont)) {
        measures.clear();
        applicationFont = now;
    }
    return &measures[font];
}

// Half of v rounded down, so the odd spare pixel of a centring goes right or down.
int FloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Reads the set pixels of a mask without the cost of QImage::pixel on 1-bit
// pictures; a row is looked up once and then read as plain bytes.
class TMaskReader {
public:
    explicit TMaskReader(const QImage& mask) : mask_(mask) {
        mono_ = mask.format() == QImage::Format_Mono || mask.format() == QImage::Format_MonoLSB;
        lsb_ = mask.format() == QImage::Format_MonoLSB;
        if (mono_) setIndex_ = WhiteIndex(mask.colorTable());
    }

    // The bit value that stands for a set pixel of a 1-bit mask.
    int SetIndex() const { return setIndex_; }
    bool IsMono() const { return mono_; }

    // (x, y) must lie inside the mask.
    bool At(int x, int y) const {
        if (!mono_) return (mask_.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        return InRow(mask_.constScanLine(y), x);
    }

    // Calls op(x0, x1, set) for the runs of equal pixels that make up
    // [from, to) of row y, which must lie inside the mask, left to right.
    // Bytes all set or all clear, the bulk of a map mask, go eight at a time.
    template <typename SpanOp>
    void ForRowSpans(int y, int from, int to, SpanOp op) const {
        const uchar* bits = mono_ ? mask_.constScanLine(y) : nullptr;
        const uchar allSet = setIndex_ ? 0xFF : 0x00;
        int start = from;
        bool runSet = false;
        for (int x = from; x < to;) {
            bool set;
            int step = 1;
            if (!mono_) {
                set = At(x, y);
            } else if ((x & 7) == 0 && x + 8 <= to && (bits[x >> 3] == 0x00 || bits[x >> 3] == 0xFF)) {
                set = bits[x >> 3] == allSet;
                step = 8;
            } else {
                set = InRow(bits, x);
            }
            if (x == from) {
                runSet = set;
            } else if (set != runSet) {
                op(start, x, runSet);
                start = x;
                runSet = set;
            }
            x += step;
        }
        if (from < to) op(start, to, runSet);
    }

private:
    bool InRow(const uchar* bits, int x) const {
        const uchar byte = bits[x >> 3];
        const int bit = lsb_ ? (byte >> (x & 7)) & 1 : (byte >> (7 - (x & 7))) & 1;
        return bit == setIndex_;
    }

    // Bit 1 is white unless the colour table says otherwise.
    static int WhiteIndex(const QList<QRgb>& table) {
        const auto isWhite = [&](int i) { return i < table.size() && (table[i] & 0xFFFFFFu) == 0xFFFFFFu; };
        return isWhite(0) && !isWhite(1) ? 0 : 1;
    }

    const QImage& mask_;
    bool mono_ = false;
    bool lsb_ = false;
    int setIndex_ = 1;
};

// The runs of set pixels of a 1-bit mask, row by row, worked out once per
// picture: painting an area then costs only its fills. Kept by the picture's
// cache key, which changes whenever the picture does.
struct TMaskRuns {
    std::vector<int> rowStart;                // runs of row y: [rowStart[y], rowStart[y + 1])
    std::vector<std::pair<int, int>> spans;  // [x0, x1) set
};

const TMaskRuns& RunsOf(const QImage& mask, const TMaskReader& reader) {
    static std::unordered_map<qint64, TMaskRuns> cache;
    constexpr size_t MaxMasks = 512;  // a map has 85; masks replaced leave stale entries
    auto found = cache.find(mask.cacheKey());
    if (found != cache.end()) return found->second;
    if (cache.size() >= MaxMasks) cache.clear();
    TMaskRuns& runs = cache[mask.cacheKey()];
    runs.rowStart.reserve(size_t(mask.height()) + 1);
    for (int y = 0; y < mask.height(); ++y) {
        runs.rowStart.push_back(int(runs.spans.size()));
        reader.ForRowSpans(y, 0, mask.width(), [&](int x0, int x1, bool set) {
            if (set) runs.spans.emplace_back(x0, x1);
        });
    }
    runs.rowStart.push_back(int(runs.spans.size()));
    return runs;
}

// Pixel of the line from `from` towards `to` at step i of n, for the major axis
// of length n; the minor coordinate is rounded, halves towards the start.
QPoint LinePoint(QPoint from, QPoint to, int64_t i, int64_t n) {
    const int64_t dx = int64_t(to.x()) - from.x();
    const int64_t dy = int64_t(to.y()) - from.y();
    const auto minorStep = [&](int64_t d) {
        const int64_t t = i * std::abs(d);
        const int64_t q = (2 * t + n - 1) / (2 * n);
        return d < 0 ? -q : q;
    };
    if (std::abs(dx) >= std::abs(dy)) return QPoint(int(from.x() + (dx < 0 ? -i : i)), int(from.y() + minorStep(dy)));
    return QPoint(int(from.x() + minorStep(dx)), int(from.y() + (dy < 0 ? -i : i)));
}

// Whether pixel (x, y) belongs to the filled ellipse inscribed in the
// rectangle: its centre lies inside, or it is on the middle row or column,
// so even a flat ellipse reaches all four sides. Doubled coordinates keep
// everything integral.
bool InEllipse(const TRect& r, int x, int y) {
    const int64_t a = r.Width();
    const int64_t b = r.Height();
    if (a <= 0 || b <= 0 || !r.Contains(x, y)) return false;
    const int64_t px = 2 * int64_t(x) + 1 - (int64_t(r.left) + r.right);
    const int64_t py = 2 * int64_t(y) + 1 - (int64_t(r.top) + r.bottom);
    if (std::abs(px) <= 1 || std::abs(py) <= 1) return true;
    return px * px * b * b + py * py * a * a <= a * a * b * b;
}

// A pixel of the ellipse that the pen leaves to the brush: all four
// neighbours are in the ellipse (so the outline is closed) and, for a wide
// pen, it lies inside the ellipse shrunk by the pen's width.
bool InEllipseInside(const TRect& r, int width, int x, int y) {
    if (!(InEllipse(r, x - 1, y) && InEllipse(r, x + 1, y) && InEllipse(r, x, y - 1) && InEllipse(r, x, y + 1)))
        return false;
    return width <= 1 || InEllipse(r.Inflated(-width), x, y);
}

}  // namespace

QColor ColorRefToQColor(uint32_t colorRef) { return QColor::fromRgb(TColor(colorRef).Rgb()); }

TBrush TBrush::None() {
    TBrush brush;
    brush.kind_ = Kind::Null;
    return brush;
}

TBrush TBrush::Pattern(const QImage& tile) {
    if (tile.isNull()) return None();
    TBrush brush;
    brush.kind_ = Kind::Pattern;
    brush.tile_ = tile.convertToFormat(QImage::Format_RGB32);
    return brush;
}

QRgb TBrush::At(int x, int y) const {
    if (kind_ != Kind::Pattern) return color_.Rgb();
    const int w = tile_.width();
    const int h = tile_.height();
    return tile_.pixel(((x % w) + w) % w, ((y % h) + h) % h);
}

void SetDrawingSkipped(bool skipped) { skipDrawing = skipped; }
bool DrawingSkipped() { return skipDrawing; }

TDC::TDC(QImage& picture) : picture_(picture) {
    if (picture_.format() != QImage::Format_RGB32) picture_ = picture_.convertToFormat(QImage::Format_RGB32);
    if (picture_.dotsPerMeterX() != DotsPerMeterAt96Dpi) picture_.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    if (picture_.dotsPerMeterY() != DotsPerMeterAt96Dpi) picture_.setDotsPerMeterY(DotsPerMeterAt96Dpi);
}

TPen TDC::SetPen(const TPen& pen) { return std::exchange(pen_, pen); }
TBrush TDC::SetBrush(const TBrush& brush) { return std::exchange(brush_, brush); }
QFont TDC::SetFont(const QFont& font) { return std::exchange(font_, font); }
TColor TDC::SetTextColor(TColor color) { return std::exchange(textColor_, color); }

void TDC::FillClipped(TRect rect, const TBrush& brush) {
    rect = Intersection(rect, Bounds());
    if (rect.IsEmpty() || brush.IsNull() || skipDrawing) return;
    const QRgb solid = brush.At(0, 0);
    for (int y = rect.top; y < rect.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        if (brush.IsSolid())
            std::fill(line + rect.left, line + rect.right, solid);
        else
            for (int x = rect.left; x < rect.right; ++x) line[x] = brush.At(x, y);
    }
}

void TDC::FillRect(const TRect& rect, const TBrush& brush) { FillClipped(rect, brush); }

void TDC::FrameRect(const TRect& rect, const TBrush& brush, int width) {
    if (rect.IsEmpty() || width < 1) return;
    const int top = std::min(rect.top + width, rect.bottom);
    const int bottom = std::max(rect.bottom - width, top);
    const int left = std::min(rect.left + width, rect.right);
    const int right = std::max(rect.right - width, left);
    FillClipped(TRect{rect.left, rect.top, rect.right, top}, brush);
    FillClipped(TRect{rect.left, bottom, rect.right, rect.bottom}, brush);
    FillClipped(TRect{rect.left, top, left, bottom}, brush);
    FillClipped(TRect{right, top, rect.right, bottom}, brush);
}

void TDC::Rectangle(const TRect& rect) {
    if (rect.IsEmpty()) return;
    if (pen_.style == TPenStyle::Null) {
        FillClipped(TRect{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, brush_);
        return;
    }
    FillClipped(rect, brush_);
    if (pen_.style == TPenStyle::InsideFrame || pen_.width == 1) {
        FrameRect(rect, TBrush(pen_.color), pen_.width);
        return;
    }
    // A wide solid pen is centred on the one-pixel outline, its extra half up and left.
    const int w = pen_.width;
    const TRect path{rect.left - w / 2, rect.top - w / 2, rect.right - 1 - w / 2 + w, rect.bottom - 1 - w / 2 + w};
    FrameRect(path, TBrush(pen_.color), w);
}

void TDC::Ellipse(const TRect& rect) {
    if (rect.IsEmpty() || skipDrawing) return;
    const bool nullPen = pen_.style == TPenStyle::Null;
    const TRect outer = nullPen ? TRect{rect.left, rect.top, rect.right - 1, rect.bottom - 1} : rect;
    const TRect area = Intersection(outer, Bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = area.left; x < area.right; ++x) {
            if (!InEllipse(outer, x, y)) continue;
            if (nullPen || InEllipseInside(outer, pen_.width, x, y)) {
                if (!brush_.IsNull()) line[x] = brush_.At(x, y);
            } else {
                line[x] = pen_.color.Rgb();
            }
        }
    }
}

void TDC::StampLine(QPoint from, QPoint to, const TPen& pen) {
    if (pen.style == TPenStyle::Null || skipDrawing) return;
    const int64_t n = std::max(std::abs(int64_t(to.x()) - from.x()), std::abs(int64_t(to.y()) - from.y()));
    const int w = pen.width;
    const TBrush ink(pen.color);
    for (int64_t i = 0; i < n; ++i) {
        const QPoint p = LinePoint(from, to, i, n);
        FillClipped(TRect{p.x() - w / 2, p.y() - w / 2, p.x() - w / 2 + w, p.y() - w / 2 + w}, ink);
    }
}

void TDC::LineTo(int x, int y) {
    StampLine(position_, QPoint(x, y), pen_);
    position_ = QPoint(x, y);
}

void TDC::Polyline(std::span<const QPoint> points) {
    for (size_t i = 1; i < points.size(); ++i) StampLine(points[i - 1], points[i], pen_);
}

void TDC::Blit(int x, int y, const QImage& source) { Blit(x, y, source, TRect{0, 0, source.width(), source.height()}); }

void TDC::Blit(int x, int y, const QImage& source, const TRect& part) {
    const int dx = x - part.left;
    const int dy = y - part.top;
    const TRect from = Intersection(part, TRect{0, 0, source.width(), source.height()});
    const TRect to = Intersection(from.Offset(dx, dy), Bounds());
    if (to.IsEmpty() || skipDrawing) return;
    // A copy of just the part, so a picture may be blitted onto itself.
    const QImage piece = source.copy(ToQRect(to.Offset(-dx, -dy))).convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < piece.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(to.top + row));
        std::memcpy(line + to.left, piece.constScanLine(row), size_t(piece.width()) * sizeof(QRgb));
    }
}

template <typename SpanOp>
void TDC::ForMaskSpans(int x, int y, const QImage& mask, const TRect& part, SpanOp op) {
    const TRect from = Intersection(part, TRect{0, 0, mask.width(), mask.height()});
    const int dx = x - part.left;
    const int dy = y - part.top;
    const TRect to = Intersection(from.Offset(dx, dy), Bounds());
    if (to.IsEmpty() || skipDrawing) return;
    const TMaskReader reader(mask);
    const int left = to.left - dx, right = to.right - dx;  // in mask coordinates
    const TMaskRuns* runs = reader.IsMono() ? &RunsOf(mask, reader) : nullptr;
    for (int py = to.top; py < to.bottom; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(picture_.scanLine(py)) + to.left;
        // Offsets into the clipped row, so no pointer ever leaves the row.
        const auto give = [&](int x0, int x1, bool set) {
            if (x0 < x1) op(line + (x0 - left), line + (x1 - left), set);
        };
        if (!runs) {
            reader.ForRowSpans(py - dy, left, right, give);
            continue;
        }
        int at = left;
        const int row = py - dy;
        for (int i = runs->rowStart[size_t(row)]; i < runs->rowStart[size_t(row) + 1]; ++i) {
            const int x0 = std::max(runs->spans[size_t(i)].first, left);
            const int x1 = std::min(runs->spans[size_t(i)].second, right);
            if (x0 >= x1) continue;
            give(at, x0, false);
            give(x0, x1, true);
            at = x1;
        }
        give(at, right, false);
    }
}

void TDC::AndMask(int x, int y, const QImage& mask) { AndMask(x, y, mask, TRect{0, 0, mask.width(), mask.height()}); }

void TDC::AndMask(int x, int y, const QImage& mask, const TRect& part) {
    ForMaskSpans(x, y, mask, part, [](QRgb* begin, QRgb* end, bool set) {
        if (!set) std::fill(begin, end, Black);
    });
}

void TDC::PaintThroughMask(int x, int y, const QImage& mask, TColor color) {
    PaintThroughMask(x, y, mask, TRect{0, 0, mask.width(), mask.height()}, color);
}

void TDC::PaintThroughMask(int x, int y, const QImage& mask, const TRect& part, TColor color) {
    const QRgb rgb = color.Rgb();
    ForMaskSpans(x, y, mask, part, [rgb](QRgb* begin, QRgb* end, bool set) {
        if (set) std::fill(begin, end, rgb);
    });
}

namespace {

QStringList TextLines(const QString& text, bool single) {
    return single ? QStringList{text} : QString(text).remove('\r').split('\n');
}

// The room the lines take: the widest line and their height.
QSize LinesExtent(const QStringList& lines, const QFontMetrics& metrics) {
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * int(lines.size()));
}

// A translation that needs more of the box than its English is reported to
// the test that watches for text cut off.
void CheckFit(const QString& english, const QString& shown, bool single, QSize box, const QFontMetrics& metrics) {
    if (!HasTextFitHook() || english == shown) return;
    const QSize was = LinesExtent(TextLines(english, single), metrics);
    const QSize now = LinesExtent(TextLines(shown, single), metrics);
    const bool wide = now.width() > box.width() && now.width() > was.width();
    const bool tall = now.height() > box.height() && now.height() > was.height();
    if (wide || tall) ReportTextFit(english, shown, now, box);
}

}  // namespace

int TDC::DrawText(const QString& english, const TRect& rect, unsigned format) {
    const QString text = Translated(english);
    const QFontMetrics metrics(PixelExactFont(font_), &picture_);
    const int lineHeight = metrics.height();
    const bool single = format & DtSingleLine;
    const QStringList lines = TextLines(text, single);
    if (skipDrawing) return lineHeight * int(lines.size());
    CheckFit(english, text, single, QSize(rect.Width(), rect.Height()), metrics);

    int y = rect.top;
    if (single && (format & DtVCenter)) y = rect.top + FloorHalf(rect.Height() - lineHeight);
    if (single && (format & DtBottom) && !(format & DtVCenter)) y = rect.bottom - lineHeight;

    QPainter painter(&picture_);
    painter.setFont(PixelExactFont(font_));
    painter.setPen(QColor::fromRgb(textColor_.Rgb()));
    painter.setClipRect(ToQRect(rect));
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int x = rect.left;
        if (format & DtCenter)
            x = rect.left + FloorHalf(rect.Width() - width);
        else if (format & DtRight)
            x = rect.right - width;
        painter.drawText(QPoint(x, y + metrics.ascent()), line);
        y += lineHeight;
    }
    return lineHeight * int(lines.size());
}

void TDC::TextOut(int x, int y, const QString& english) {
    if (skipDrawing) return;
    const QString text = Translated(english);
    const QFont font = PixelExactFont(font_);
    CheckFit(english, text, true, QSize(picture_.width() - x, picture_.height() - y), QFontMetrics(font, &picture_));
    QPainter painter(&picture_);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColor_.Rgb()));
    painter.drawText(QPoint(x, y + QFontMetrics(font, &picture_).ascent()), text);
}

QSize TDC::GetTextExtent(const QString& english) const {
    // Measured as shown, so a language's texts are kept apart from English's.
    const QString text = Translated(english);
    TFontMeasures* known = MeasuresOf(font_);
    if (known && known->height >= 0) {
        const auto advance = known->advances.constFind(text);
        if (advance != known->advances.constEnd()) return QSize(*advance, known->height);
    }
    const QFontMetrics metrics(PixelExactFont(font_), &picture_);
    const QSize extent(metrics.horizontalAdvance(text), metrics.height());
    if (known) {
        if (known->advances.size() >= MaxMeasuredTexts) known->advances.clear();
        known->height = extent.height();
        known->advances.insert(text, extent.width());
    }
    return extent;
}

TTextMetrics TDC::GetTextMetrics() const {
    const QFont font = PixelExactFont(font_);
    const QFontMetrics metrics(font, &picture_);
    const int em = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    TTextMetrics m;
    m.Height = metrics.height();
    m.Ascent = metrics.ascent();
    m.Descent = metrics.descent();
    m.InternalLeading = std::max(0, m.Height - em);
    m.ExternalLeading = std::max(0, metrics.leading());
    m.AveCharWidth = metrics.averageCharWidth();
    m.MaxCharWidth = metrics.maxWidth();
    return m;
}

QFont PixelExactFont(const QFont& font) {
    QFont exact(font);
    exact.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    exact.setHintingPreference(QFont::PreferFullHinting);
    return exact;
}

QImage NewPicture(int width, int height, TColor fill) {
    QImage picture(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    picture.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    picture.fill(fill.Rgb());
    return picture;
}

QImage NewMask(int width, int height) {
    QImage mask(std::max(width, 0), std::max(height, 0), QImage::Format_Mono);
    mask.setColorTable({Black, 0xFFFFFFFFu});
    mask.fill(0);
    return mask;
}

bool MaskPixel(const QImage& mask, int x, int y) {
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return false;
    return TMaskReader(mask).At(x, y);
}

void SetMaskPixel(QImage& mask, int x, int y, bool set) {
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return;
    const bool mono = mask.format() == QImage::Format_Mono || mask.format() == QImage::Format_MonoLSB;
    if (!mono) {
        if (mask.depth() < 32) mask = mask.convertToFormat(QImage::Format_RGB32);
        mask.setPixel(x, y, set ? 0xFFFFFFFFu : Black);
        return;
    }
    const int setIndex = TMaskReader(mask).SetIndex();
    mask.setPixel(x, y, uint(set ? setIndex : 1 - setIndex));
}

QImage MaskFromBits(std::span<const uint8_t> bits, int width, int height) {
    if (width <= 0 || height <= 0) return QImage();
    const size_t stride = size_t((width + 15) / 16) * 2;
    if (bits.size() < stride * size_t(height)) return QImage();
    QImage mask = NewMask(width, height);
    const size_t rowBytes = size_t((width + 7) / 8);
    for (int y = 0; y < height; ++y) std::memcpy(mask.scanLine(y), bits.data() + stride * size_t(y), rowBytes);
    return mask;
}
