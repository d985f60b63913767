/** @file fonts.cpp The game's fonts: face resolution, pixel sizing, extents and metrics. */
#include "ui/platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Faces with the advance widths of "Times New Roman", best first.
const QStringList TimesCompatibleFaces = {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};

// Where Debian keeps the metric-compatible serif (fonts-liberation2, or the
// older fonts-liberation).
const QStringList SerifFontFolders = {QStringLiteral("/usr/share/fonts/truetype/liberation2"),
                                      QStringLiteral("/usr/share/fonts/truetype/liberation")};

constexpr int DefaultPoints = 12;  // what a height of 0 asks for

bool fontsInstalled = false;

bool AnyFamilyKnown(const QStringList& families) {
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return true;
    return false;
}

void RegisterSystemSerif() {
    for (const QString& folder : SerifFontFolders) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("LiberationSerif-*.ttf")}, QDir::Files);
        for (const QString& file : files) QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + file);
        if (!files.isEmpty()) return;
    }
}

QStringList FamiliesFor(const QString& face) {
    QStringList families{face == SmallSerifFace ? SmallSerifFace : TimesFace};
    families += TimesCompatibleFaces;
    return families;
}

// The old weight scale and Qt 6's share their anchors (400 normal, 700 bold).
QFont BaseFont(const QString& face, int weight, bool italic) {
    InstallGameFonts();
    QFont font;
    font.setFamilies(FamiliesFor(face));
    font.setStyleHint(QFont::Serif);
    // Hinted monochrome glyphs with whole-pixel advances: the same pixels and
    // widths in every run, and the same choice the drawing contexts make.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setWeight(static_cast<QFont::Weight>(QtWeightFromOld(weight)));
    font.setItalic(italic);
    return font;
}

// The largest em size whose cell fits in `cell` pixels.
int EmForCellHeight(QFont font, int cell) {
    for (int em = cell; em > 1; --em) {
        font.setPixelSize(em);
        if (QFontMetrics(font).height() <= cell) return em;
    }
    return 1;
}

}  // namespace

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const int64_t product = static_cast<int64_t>(number) * numerator;
    int64_t quotient = product / denominator;
    const int64_t remainder = product % denominator;
    const int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    const int64_t absDenominator = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
    if (2 * absRemainder >= absDenominator) quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(quotient);
}

int PointsToPixels(int points) { return MulDiv(points, ScreenDpi, PointsPerInch); }

void InstallGameFonts() {
    if (fontsInstalled || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    fontsInstalled = true;
    if (!AnyFamilyKnown(TimesCompatibleFaces)) RegisterSystemSerif();
    // Plain QFont("Times New Roman") elsewhere, in dialogs, lands on the same face.
    if (!QFontDatabase::hasFamily(TimesFace)) QFont::insertSubstitutions(TimesFace, TimesCompatibleFaces);
    if (!QFontDatabase::hasFamily(SmallSerifFace)) QFont::insertSubstitutions(SmallSerifFace, TimesCompatibleFaces);
}

bool TimesFaceIsMetricCompatible() {
    const QString family = ResolvedFamily(TimesFontByPixels(-PointsToPixels(10)));
    return family == TimesFace || TimesCompatibleFaces.contains(family);
}

QString ResolvedFamily(const QFont& font) { return QFontInfo(font).family(); }

QFont MakeGameFont(const QString& face, int height, int weight, bool italic) {
    QFont font = BaseFont(face, weight, italic);
    if (height == 0) height = -PointsToPixels(DefaultPoints);
    font.setPixelSize(height < 0 ? -height : EmForCellHeight(font, height));
    return font;
}

QFont TimesFontByPixels(int height, int weight, bool italic) { return MakeGameFont(TimesFace, height, weight, italic); }

QFont TimesFontByPoints(int points, int weight, bool italic) {
    const int height = points > 0 ? -PointsToPixels(points) : 0;  // no size asks for the default
    return MakeGameFont(TimesFace, height, weight, italic);
}

QFont SmallSerifFont(int height, int weight, bool italic) {
    return MakeGameFont(SmallSerifFace, height, weight, italic);
}

int QtWeightFromOld(int weight) {
    constexpr int QtMinWeight = 1;
    constexpr int QtMaxWeight = 1000;
    if (weight <= FwDontCare) return QFont::Normal;
    return std::clamp(weight, QtMinWeight, QtMaxWeight);
}

QSize TextExtent(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

TFontMetrics FontMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    TFontMetrics result;
    result.Height = metrics.height();
    result.Ascent = metrics.ascent();
    result.Descent = metrics.descent();
    result.InternalLeading = std::max(0, metrics.height() - QFontInfo(font).pixelSize());
    result.ExternalLeading = std::max(0, metrics.leading());
    return result;
}
