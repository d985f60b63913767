/** @file main.cpp The map and scenario generator: makes the area mask file, the scenarios and the previews. */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

#include "geo.h"
#include "mapbuild.h"
#include "preview.h"
#include "scenario.h"
#include "tables.h"

// The options are tested in a fixed order, and crop, grid, zoom and check each end the run. A
// plain run, or one with only the report option, goes on to write the data files and previews.
int main(int argc, char** argv) {
    // Pictures only, never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it. A
    // value already in the environment is kept.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Builds the map masks and scenarios of Talveron from tools/mapdata.");
    parser.addHelpOption();
    QCommandLineOption rootOpt("root", "Repository root.", "dir", TALVERON_SOURCE_DIR);
    QCommandLineOption cropOpt("crop", "Crop a world-atlas land TopoJSON into tools/mapdata/land-europe.json.",
                               "topojson");
    QCommandLineOption checkOpt("check", "Compare what the tables make with the committed data files.");
    QCommandLineOption gridOpt("grid", "Write a land picture with a degree grid, for placing anchors.", "png");
    QCommandLineOption zoomOpt("zoom", "Write a part of the map four times larger: x,y,width,height,png.", "part");
    QCommandLineOption reportOpt("report", "Print every area's size, status box, sea zones and links.");
    parser.addOptions({rootOpt, cropOpt, checkOpt, gridOpt, zoomOpt, reportOpt});
    // Ends the program itself for the help option and for unknown options.
    parser.process(app);

    const QDir root(parser.value(rootOpt));
    const QString src = root.filePath("tools/mapdata");
    try {
        if (parser.isSet(cropOpt)) {
            // Runs before any map source is read. The box is given as west, south, east, north:
            // longitudes -20 to 66, latitudes 24 to 72.
            CropTopoJson(parser.value(cropOpt), src + "/land-europe.json", CropBox{-20, 24, 66, 72},
                         "Natural Earth 1:50m land, version 4.1.0, public domain, via world-atlas 2.0.2 land-50m.json");
            std::printf("wrote %s\n", qPrintable(src + "/land-europe.json"));
            return 0;
        }
        MapSources sources = ReadMapSources(src);
        if (parser.isSet(gridOpt)) {
            WriteGridPicture(sources, parser.value(gridOpt));
            return 0;
        }
        MapData map = BuildMap(sources);
        // Does not return, so the report can be combined with zoom, check or a full run.
        if (parser.isSet(reportOpt)) PrintMapReport(map);
        if (parser.isSet(zoomOpt)) {
            const QStringList v = parser.value(zoomOpt).split(',');
            // The picture's path is the fifth part, so it cannot contain a comma itself. A part
            // that is not a number reads as 0.
            if (v.size() != 5) throw std::runtime_error("--zoom x,y,width,height,png");
            WriteZoom(map, QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()), 4, v[4]);
            return 0;
        }
        std::vector<Scenario> scenarios = ReadScenarios(src, map);

        if (parser.isSet(checkOpt)) {
            int differences = 0;
            auto compare = [&](const QString& name, const QByteArray& made) {
                QFile f(root.filePath("data/" + name));
                // A file that is missing or unreadable counts as a difference too. The comparison
                // is byte for byte, and covers only the names the sources produce: a stray file in
                // data goes unnoticed.
                if (!f.open(QIODevice::ReadOnly) || f.readAll() != made) {
                    std::printf("differs: data/%s\n", qPrintable(name));
                    ++differences;
                }
            };
            compare("talveron.amf", MaskFileBytes(map));
            for (const Scenario& s : scenarios) compare(s.fileName, ScenarioFileBytes(s, map));
            std::printf(differences ? "the committed data is not what the sources make\n"
                                    : "data reproduced exactly\n");
            // Exit code 1 lets a script tell a difference from a match, though an exception ends
            // with the same code.
            return differences ? 1 : 0;
        }

        auto write = [&](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            // A short write is an error as well, so a file cut off there does not pass for a
            // finished one.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
                throw std::runtime_error(("cannot write " + path).toStdString());
            std::printf("wrote %s (%lld bytes)\n", qPrintable(root.relativeFilePath(path)), (long long)bytes.size());
        };
        // Opening a file for writing does not create its directory, so both must exist first.
        root.mkpath("data");
        root.mkpath("docs/map");
        write(root.filePath("data/talveron.amf"), MaskFileBytes(map));
        for (const Scenario& s : scenarios) write(root.filePath("data/" + s.fileName), ScenarioFileBytes(s, map));
        WritePreviews(map, scenarios, root.filePath("docs/map"));
        PrintReport(map, scenarios);
    } catch (const std::exception& e) {
        // Files written before the error stay in place, so a failed run can leave a mix of new and
        // old data.
        std::fprintf(stderr, "talveron_datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
