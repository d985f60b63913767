/** @file mapbuild_read.cpp Reading the area, sea-zone and strait tables into the generator's map sources. */
#include "mapbuild.h"
#include "tables.h"

// Reads four files of one directory in turn, the land outline and then the area, sea-zone and
// strait tables, and gathers them in one MapSources that is returned by value. Rows are checked
// while they are read, and a bad one goes to TableError with its file and line number. Areas and
// zones have to be listed in number order, because each number is compared with the count read so
// far. Four sections of areas.txt may be left out, and their lists then stay empty.
MapSources ReadMapSources(const QString& dir) {
    MapSources src;
    src.dir = dir;
    src.land = ReadLandRings(dir + "/land-europe.json");

    const TableFile areas = ReadTableFile(dir + "/areas.txt");
    auto num = [&](const QString& key) { return ToDouble(areas.value("projection", key), areas.path, 0); };
    src.proj.lon0 = num("centre lon");
    src.proj.lat0 = num("centre lat");
    src.proj.parallel1 = num("parallel 1");
    src.proj.parallel2 = num("parallel 2");
    src.proj.scale = num("scale");
    src.proj.originX = num("origin x");
    src.proj.originY = num("origin y");
    // Read as a double and cut to a whole number, so 3.7 would count as 3.
    src.minContact = int(num("min contact"));
    for (const TableRow& row : areas.section("areas").rows) {
        if (row.cells.size() != 6)
            TableError(areas.path, row.line, "expected: index | name | anchors | speed | reach | inland");
        AreaDef a;
        a.line = row.line;
        a.index = ToInt(row.cells[0], areas.path, row.line);
        a.name = row.cells[1];
        for (auto [lon, lat] : ToPoints(row.cells[2], areas.path, row.line)) a.anchors.push_back({lon, lat});
        a.speed = ToDouble(row.cells[3], areas.path, row.line);
        a.reach = ToDouble(row.cells[4], areas.path, row.line);
        a.inland = ToInt(row.cells[5], areas.path, row.line);
        // The area is not in the list yet, so its number must be the size plus one: after two
        // areas the next row must be 3. Area n therefore ends up at position n - 1.
        if (a.index != int(src.areas.size()) + 1)
            TableError(areas.path, row.line, "areas must be numbered 1, 2, 3 ...");
        if (a.name.toLatin1().size() > 15) TableError(areas.path, row.line, "name longer than 15 characters");
        src.areas.push_back(a);
    }
    if (src.areas.size() != NumMapAreas) TableError(areas.path, 0, "expected 85 areas");
    // Optional, so it is looked up only when the file has it. The points of all rows run on into
    // one list, and the breaks between rows are not kept.
    if (areas.sections.count("frontier"))
        for (const TableRow& row : areas.section("frontier").rows)
            for (auto [lon, lat] : ToPoints(row.cells[0], areas.path, row.line)) src.frontier.push_back({lon, lat});
    for (const TableRow& row : areas.section("bridges").rows) {
        auto pts = ToPoints(row.cells[0], areas.path, row.line);
        // Has to come before the second point is used. The name may be missing, as value(1) gives
        // an empty string for a row with one cell.
        if (pts.size() != 2) TableError(areas.path, row.line, "a bridge joins two points");
        src.bridges.push_back({{pts[0].first, pts[0].second}, {pts[1].first, pts[1].second}, row.cells.value(1)});
    }

    if (areas.sections.count("islands"))
        for (const TableRow& row : areas.section("islands").rows) {
            auto pts = ToPoints(row.cells[0], areas.path, row.line);
            if (pts.size() != 1 || row.cells.size() != 3)
                TableError(areas.path, row.line, "expected: lon lat | pixels | island");
            src.islands.push_back(
                {{pts[0].first, pts[0].second}, ToInt(row.cells[1], areas.path, row.line), row.cells[2]});
        }
    // Serves two sections with different columns: channels have points, width and name, borders
    // only points and name, so the name moves from cell 2 to cell 1. An absent section leaves its
    // list untouched.
    auto polyLines = [&](const QString& section, std::vector<PolyLineDef>& out, bool widths) {
        if (!areas.sections.count(section)) return;
        for (const TableRow& row : areas.section(section).rows) {
            PolyLineDef l;
            for (auto [lon, lat] : ToPoints(row.cells[0], areas.path, row.line)) l.points.push_back({lon, lat});
            if (l.points.size() < 2) TableError(areas.path, row.line, "a line needs two points or more");
            if (widths) {
                if (row.cells.size() != 3) TableError(areas.path, row.line, "expected: points | pixels | name");
                l.width = ToInt(row.cells[1], areas.path, row.line);
            }
            l.name = row.cells.value(widths ? 2 : 1);
            out.push_back(l);
        }
    };
    polyLines("channels", src.channels, true);
    polyLines("borders", src.borders, false);

    const TableFile zones = ReadTableFile(dir + "/seazones.txt");
    for (const TableRow& row : zones.section("zones").rows) {
        if (row.cells.size() != 4) TableError(zones.path, row.line, "expected: zone | name | label | seeds");
        SeaZoneDef z;
        z.zone = ToInt(row.cells[0], zones.path, row.line);
        z.name = row.cells[1];
        auto label = ToPoints(row.cells[2], zones.path, row.line);
        // Only the first point of the label cell is used.
        z.label = {label.at(0).first, label.at(0).second};
        for (auto [lon, lat] : ToPoints(row.cells[3], zones.path, row.line)) z.seeds.push_back({lon, lat});
        // The same numbering rule as for areas, so zone n sits at position n - 1.
        if (z.zone != int(src.zones.size()) + 1) TableError(zones.path, row.line, "zones must be numbered 1, 2, 3 ...");
        src.zones.push_back(z);
    }
    if (src.zones.size() != NumSeaZones) TableError(zones.path, 0, "expected 13 sea zones");
    for (const TableRow& row : zones.section("joins").rows)
        src.zoneJoins.emplace_back(ToInt(row.cells[0], zones.path, row.line),
                                   ToInt(row.cells[1], zones.path, row.line));

    const TableFile straits = ReadTableFile(dir + "/straits.txt");
    for (const TableRow& row : straits.section("straits").rows) {
        if (row.cells.size() != 3) TableError(straits.path, row.line, "expected: area | area | strait");
        // Both areas are kept as names, not numbers, and are not looked up in src.areas here.
        src.straits.push_back({row.cells[0], row.cells[1], row.cells[2]});
    }
    return src;
}
