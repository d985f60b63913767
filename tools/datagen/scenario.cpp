/** @file scenario.cpp The scenario tables and the scenario files made from them. */
#include "scenario.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "state/areadef.h"
#include "tables.h"

namespace {

// Turns scenario tables into checked Scenario values, and those into the bytes of scenario files.
// A table is read in a fixed order: settings, empires, ratings, areas, then the checks that need
// all of them, and last the court costs, which depend on owners, courts and the map's links.
// Empires and areas are numbered from 1, with 0 for no owner. The file writer and the report only
// read the result and rely on the checks made before. Broken rules go to TableError or Fail, so no
// half-checked scenario is returned.
const char* const ReligionKeys[6] = {"Cath", "Prot", "Orth", "Isl", "Pagan", "Heret"};
// The codes that Language accepts. A new one also needs an entry in the preview's Languages table.
const int LanguageCodes[26] = {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 31, 32,
                               33, 41, 42, 50, 61, 62, 63, 71, 72, 81, 82, 83, 90};
// The position is stored as mpType and written to the file, so the order is fixed: - is 0, Normal
// is 1, Mongols is 4.
const char* const MinorKeys[5] = {"-", "Normal", "Raider", "Magnate", "Mongols"};
// The position is the index in the scenario's options, which go into the file as five bytes in
// this order.
const char* const OptionKeys[5] = {"minor powers", "card trading", "reduced languages", "reduced operations",
                                   "free running"};

// For trouble that belongs to no single table line.
[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Matches the key exactly, capitals included, and gives its place in ReligionKeys. ReligDiff and
// the preview's colours depend on these numbers. There is nothing to return after TableError, so
// that call must not come back.
int Religion(const QString& key, const QString& path, int line) {
    for (int r = 0; r < 6; ++r)
        if (key == ReligionKeys[r]) return r;
    TableError(path, line, "unknown religion '" + key + "' (Cath, Prot, Orth, Isl, Pagan, Heret)");
}

// Unlike Religion, gives the code itself and not its place in the list.
int Language(const QString& text, const QString& path, int line) {
    int code = ToInt(text, path, line);
    for (int c : LanguageCodes)
        if (c == code) return code;
    TableError(path, line, "unknown language code " + text);
}

uint32_t Color(const QString& text, const QString& path, int line) {
    // simplified() folds runs of spaces into one, so uneven spacing still gives three parts.
    QStringList rgb = text.simplified().split(' ');
    if (rgb.size() != 3) TableError(path, line, "a colour is 'red green blue'");
    uint32_t c = 0;
    for (int i = 0; i < 3; ++i) {
        int v = ToInt(rgb[i], path, line);
        if (v < 0 || v > 255) TableError(path, line, "colour parts are 0..255");
        // Red goes into the lowest byte, then green, then blue: '240 192 48' gives 0x30C0F0. The
        // top byte stays 0.
        c |= uint32_t(v) << (8 * i);
    }
    return c;
}

// Sea distances between zones: 1 within a zone, 2 for neighbours, 3 two steps apart.
int SeaRange(int a, int b) {
    // The table is symmetric, so a changed distance has to be entered twice. 10 stands for out of
    // reach, and index 0, an empty zone slot, is out of reach of everything, itself included.
    static const int table[14][14] = {
        // 0   1   2   3   4   5   6   7   8   9  10  11  12  13
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},  // 0
        {10, 1, 2, 3, 3, 10, 10, 10, 10, 10, 10, 10, 10, 10},      // 1
        {10, 2, 1, 2, 2, 3, 10, 10, 10, 10, 10, 10, 10, 10},       // 2
        {10, 3, 2, 1, 3, 2, 3, 10, 10, 10, 10, 10, 10, 10},        // 3
        {10, 3, 2, 3, 1, 2, 3, 10, 10, 10, 10, 10, 10, 10},        // 4
        {10, 10, 3, 2, 2, 1, 2, 3, 10, 10, 10, 10, 10, 10},        // 5
        {10, 10, 10, 3, 3, 2, 1, 2, 3, 10, 10, 10, 10, 10},        // 6
        {10, 10, 10, 10, 10, 3, 2, 1, 2, 10, 3, 10, 10, 10},       // 7
        {10, 10, 10, 10, 10, 10, 3, 2, 1, 3, 2, 3, 10, 10},        // 8
        {10, 10, 10, 10, 10, 10, 10, 10, 3, 1, 2, 3, 10, 10},      // 9
        {10, 10, 10, 10, 10, 10, 10, 3, 2, 2, 1, 2, 3, 3},         // 10
        {10, 10, 10, 10, 10, 10, 10, 10, 3, 3, 2, 1, 2, 2},        // 11
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 3, 2, 1, 3},      // 12
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 3, 2, 3, 1},      // 13
    };
    if (a < 0 || b < 0 || a > 13 || b > 13) return 10;
    return table[a][b];
}

// Takes the shortest distance between a zone of a and a zone of b, less one if a is seafaring.
// Only a's seafaring counts, so the order of the arguments matters: from a seafaring area in zone
// 1 to one in zone 3 the cost is 3 - 1 = 2, but 3 the other way if the second is not seafaring.
int RouteCost(const MapData& map, const Scenario& s, int a, int b) {
    const int sea = s.areas[a].seaFaring ? 1 : 0;
    int best = 10;
    for (int p : map.areas[a].seaZone) {
        if (!p) break;
        // An empty slot of b is not skipped, but it gives 10, or 9 after the seafaring step, and
        // SetRouteCost accepts at most 2.
        for (int q : map.areas[b].seaZone) best = std::min(best, SeaRange(p, q) - sea);
    }
    return best;
}

// Spreads a cost depth first over land links to areas of the same owner, but only where it is
// lower than the cost already there. That test also ends the recursion where links form a ring.
// The owner's areas must therefore stand at 10 before the first call.
void FollowLinks(const MapData& map, Scenario& s, int area, int cost) {
    s.areas[area].courtCost = cost;
    for (int l : map.areas[area].links)
        if (s.areas[l].owner == s.areas[area].owner && cost < s.areas[l].courtCost) FollowLinks(map, s, l, cost);
}

// The game's court connection: land through the empire's own areas costs 0, one
// sea hop from a connected coast costs the smallest threshold that reaches it.
void SetRouteCost(const MapData& map, Scenario& s, int emp) {
    std::vector<int> coastal;
    for (int a = 1; a <= NumMapAreas; ++a)
        if (s.areas[a].owner == emp) {
            // 10 means not connected, and areas that neither land nor sea joins to the court keep
            // it.
            s.areas[a].courtCost = 10;
            if (map.areas[a].seaZone[0]) coastal.push_back(a);
        }
    const int court = s.empires[emp - 1].court;
    // Without a court that the empire itself owns there is nothing to connect to, and its areas
    // stay at 10.
    if (!court || s.areas[court].owner != emp) return;
    FollowLinks(map, s, court, 0);
    // Cheap crossings are tried first, so a coast gets the lowest threshold at which a sweep
    // reaches it. Coasts joined in a sweep can at once serve those that come later in it. A hop
    // within one zone from a seafaring coast fits j = 0, while a hop to a neighbouring zone
    // without seafaring needs 2.
    for (int j = 0; j <= 2; ++j)
        for (int x : coastal) {
            if (s.areas[x].courtCost != 10) continue;
            for (int y : coastal)
                if (y != x && s.areas[y].courtCost != 10 && RouteCost(map, s, y, x) <= j) {
                    // Hands the hop's cost on to the land linked behind x. Those areas then count
                    // as connected and are skipped by the test above. One connected coast is
                    // enough, so the search for y ends here.
                    FollowLinks(map, s, x, j);
                    break;
                }
        }
}

// The first argument is the empire's religion and the second the area's, and they cannot be
// swapped. Two different religions from 0 to 2 give 1. From 4 upwards the first test gives 2 even
// for equal religions, so 4 against 4 is 2, while 3 against 3 is 0.
int ReligDiff(int a, int b) {
    if (a >= 4) return 2;
    if (a == b) return 0;
    if (a <= 2 && b <= 2) return 1;
    return 2;
}

// Reads one table and checks it against the map, which must already hold its names, zones and
// links. The sections cannot change places: ratings, owners, ties and claims name empires by tag,
// and a tag can be found only once the empires are in the list.
Scenario ReadScenario(const QString& path, const MapData& map) {
    const TableFile t = ReadTableFile(path);
    Scenario s;
    s.sourcePath = path;
    s.title = t.value("scenario", "title");
    s.fileName = t.value("scenario", "file");
    s.firstYear = ToInt(t.value("scenario", "first year"), path, 0);
    s.rounds = ToInt(t.value("scenario", "rounds"), path, 0);
    if (s.rounds < 5 || s.rounds > 95) TableError(path, 0, "rounds must be 5..95");
    // Empty parts are dropped, so an empty value simply leaves all five options at 0.
    const QStringList on = t.value("scenario", "options").split(',', Qt::SkipEmptyParts);
    for (int o = 0; o < 5; ++o) s.options[o] = 0;
    for (const QString& name : on) {
        int found = -1;
        for (int o = 0; o < 5; ++o)
            if (name.trimmed() == OptionKeys[o]) found = o;
        if (found < 0) TableError(path, 0, "unknown option '" + name.trimmed() + "'");
        s.options[found] = 1;
    }

    auto areaByName = [&](const QString& name, int line) {
        for (int a = 1; a <= NumMapAreas; ++a)
            if (map.areas[a].name == name) return a;
        TableError(path, line, "unknown area '" + name + "'");
    };
    // Gives the place in s.empires plus one, the number that owners and mask bits use.
    auto empireByTag = [&](const QString& tag, int line) {
        for (size_t e = 0; e < s.empires.size(); ++e)
            if (s.empires[e].tag == tag) return int(e) + 1;
        TableError(path, line, "unknown empire '" + tag + "'");
    };
    // Sets one bit for each empire at its own number: empires 1 and 3 give 2 + 8 = 10. Bit 0 stays
    // clear. The limit of 8 empires is checked before the first use and keeps the bits within 16.
    auto empireMask = [&](const QString& text, int line) {
        uint16_t mask = 0;
        if (text == "-") return mask;
        for (const QString& tag : text.simplified().split(' ')) mask |= uint16_t(1u << empireByTag(tag, line));
        return mask;
    };

    for (const TableRow& row : t.section("empires").rows) {
        const QStringList& c = row.cells;
        // The cells are taken by fixed position below, so their number has to be right first. The
        // other sections follow the same rule where they test the count.
        if (c.size() != 13)
            TableError(path, row.line,
                       "expected: tag | short | long | text | main | alt | court | religion | language | gold | "
                       "statures | king years | played by");
        EmpireDef e;
        e.tag = c[0];
        e.shortName = c[1];
        e.longName = c[2];
        // Counted in Latin-1 bytes, because ScenarioFileBytes stores the names in that form.
        if (e.shortName.toLatin1().size() > 11) TableError(path, row.line, "short name longer than 11 characters");
        if (e.longName.toLatin1().size() > 31) TableError(path, row.line, "long name longer than 31 characters");
        e.textColor = Color(c[3], path, row.line);
        e.mainColor = Color(c[4], path, row.line);
        e.altColor = Color(c[5], path, row.line);
        e.court = areaByName(c[6], row.line);
        e.religion = Religion(c[7], path, row.line);
        e.language = Language(c[8], path, row.line);
        e.gold = ToInt(c[9], path, row.line);
        QStringList st = c[10].simplified().split(' ');
        if (st.size() != 3) TableError(path, row.line, "three statures: military administration diplomatic");
        for (int i = 0; i < 3; ++i) {
            e.statures[i] = ToInt(st[i], path, row.line);
            if (!QList<int>{0, 1, 2, 3, 5, 9}.contains(e.statures[i]))
                TableError(path, row.line, "statures are 0 (rolled), 1, 2, 3, 5 or 9");
        }
        e.kingYears = ToInt(c[11], path, row.line);
        if (c[12] != "person" && c[12] != "computer") TableError(path, row.line, "played by 'person' or 'computer'");
        e.computer = c[12] == "computer";
        s.empires.push_back(e);
    }
    const int n = int(s.empires.size());
    // Comes before the ratings and areas, whose table size and masks depend on the number of
    // empires.
    if (n < 1 || n > 8) TableError(path, 0, "a scenario has 1 to 8 empires");

    // Row and column 0 are unused. Pairs that the table does not list keep 0, and the rating of f
    // by e is separate from that of e by f.
    s.ratings.assign(n + 1, std::vector<int>(n + 1, 0));
    if (t.sections.count("ratings"))
        for (const TableRow& row : t.section("ratings").rows) {
            if (row.cells.size() != 3) TableError(path, row.line, "expected: empire | of empire | rating");
            int e = empireByTag(row.cells[0], row.line), f = empireByTag(row.cells[1], row.line);
            s.ratings[e][f] = ToInt(row.cells[2], path, row.line);
        }

    s.areas.resize(NumMapAreas + 1);
    // Together with the loop after the rows, this makes sure that each area is listed exactly
    // once, in whatever order.
    std::vector<bool> seen(NumMapAreas + 1, false);
    for (const TableRow& row : t.section("areas").rows) {
        const QStringList& c = row.cells;
        if (c.size() != 15)
            TableError(path, row.line,
                       "expected: area | owner | religion | language | pop | normal ss | current ss | seafaring | "
                       "forts | armies | ties | claims | minor power | max | chance");
        const int a = areaByName(c[0], row.line);
        if (seen[a]) TableError(path, row.line, "area listed twice");
        seen[a] = true;
        AreaState& st = s.areas[a];
        st.owner = c[1] == "-" ? 0 : empireByTag(c[1], row.line);
        st.religion = Religion(c[2], path, row.line);
        st.language = Language(c[3], path, row.line);
        st.popVal = ToInt(c[4], path, row.line);
        st.normSS = ToInt(c[5], path, row.line);
        st.curSS = ToInt(c[6], path, row.line);
        st.seaFaring = ToInt(c[7], path, row.line) != 0;
        st.forts = ToInt(c[8], path, row.line);
        st.armies = ToInt(c[9], path, row.line);
        st.ties = empireMask(c[10], row.line);
        st.claims = empireMask(c[11], row.line);
        // -1 marks a key that was not found, as 0 is already the value for no minor power.
        st.mpType = -1;
        for (int m = 0; m < 5; ++m)
            if (c[12] == MinorKeys[m]) st.mpType = m;
        if (st.mpType < 0) TableError(path, row.line, "minor power is -, Normal, Raider, Magnate or Mongols");
        st.mpMaxApp = ToInt(c[13], path, row.line);
        st.mpProb = ToInt(c[14], path, row.line);

        auto check = [&](bool ok, const char* what) {
            if (!ok) TableError(path, row.line, what);
        };
        check(st.popVal >= -3 && st.popVal <= 3, "population value is -3..3");
        check(st.normSS >= -3 && st.normSS <= 3, "normal social state is -3..3");
        // With a normal state of -2 the current one may rise to 0. With a normal state of 2 the
        // cap of 3 applies instead of 4.
        check(st.curSS >= -3 && st.curSS <= std::min(3, st.normSS + 2),
              "current social state is -3..normal + 2, at most 3");
        check(!st.seaFaring || map.areas[a].seaZone[0], "a land-locked area cannot be seafaring");
        check(st.forts >= 0 && st.forts <= 3 && st.armies >= 0 && st.armies <= 3, "forts and armies are 0..3");
        check(st.owner || !st.armies, "armies need an owner");
        // Keeps the claim bits that have no tie bit: claims 6 with ties 2 leave 4, and the row is
        // refused.
        check((st.claims & ~st.ties) == 0, "a claim comes with a tie");
        check(st.mpType ? st.mpMaxApp > 0 && st.mpProb > 0 : !st.mpMaxApp && !st.mpProb,
              "an area marked for a minor power has a maximum and a chance, others neither");
        for (int e = 1; e <= n; ++e) {
            // A claim needs 0 or 1 here. As ReligDiff gives 2 for an empire of religion 4 or 5,
            // such an empire can claim nothing, not even areas of its own religion.
            const int rd = ReligDiff(s.empires[e - 1].religion, st.religion);
            // As the game's audit would: no claim across a wide religious gap, and
            // an owner with a tie holds the claim where the religion allows it.
            if (st.claims & (1u << e)) check(rd <= 1, "a claim across a wide religious difference");
            if (st.owner == e && (st.ties & (1u << e)))
                check(rd >= 2 || (st.claims & (1u << e)), "the owner's tie should come with its claim");
        }
    }
    for (int a = 1; a <= NumMapAreas; ++a)
        if (!seen[a]) TableError(path, 0, "area '" + map.areas[a].name + "' missing");

    // These checks look from an empire at its court and at the other empires, so they wait until
    // all areas are in.
    for (int e = 1; e <= n; ++e) {
        const EmpireDef& emp = s.empires[e - 1];
        const AreaState& court = s.areas[emp.court];
        if (court.owner != e) Fail(path + ": the court of " + emp.shortName + " is not its own");
        if (!(court.claims & (1u << e))) Fail(path + ": the court of " + emp.shortName + " has no claim");
        if (emp.religion == 5) Fail(path + ": " + emp.shortName + " cannot be heretical");
        if (court.religion != emp.religion || court.language != emp.language)
            Fail(path + ": " + emp.shortName + " should share its court's religion and language");
        // Starting at e + 1 takes each pair of empires once and never compares an empire with
        // itself.
        for (int f = e + 1; f <= n; ++f) {
            const EmpireDef& o = s.empires[f - 1];
            // Only the three colour bytes count, whatever the top byte holds.
            auto same = [](uint32_t x, uint32_t y) { return (x & 0xFFFFFF) == (y & 0xFFFFFF); };
            if (same(emp.textColor, o.textColor) || same(emp.mainColor, o.mainColor) ||
                same(emp.altColor, o.altColor) || same(emp.mainColor, o.altColor))
                Fail(path + ": " + emp.shortName + " and " + o.shortName + " share a colour");
        }
        // ScenarioFileBytes marks an enemy below -4 and a friend above 5, so a scenario that
        // passes starts with neither.
        for (int f = 1; f <= n; ++f)
            if (s.ratings[e][f] < -4 || s.ratings[e][f] > 5) Fail(path + ": starting ratings stay within -4..5");
    }
    // Each call changes only areas of its own empire, so the order of the empires does not matter.
    // Areas without an owner get no cost here.
    for (int e = 1; e <= n; ++e) SetRouteCost(map, s, e);
    return s;
}

// Copies raw bytes over part of out without making it longer, so the caller must have given out
// its full size and keep offset plus size within it.
void Put(QByteArray& out, int offset, const void* data, size_t size) { std::memcpy(out.data() + offset, data, size); }

}  // namespace

std::vector<Scenario> ReadScenarios(const QString& dir, const MapData& map) {
    std::vector<Scenario> scenarios;
    // Sorting by name gives the scenarios the same order on every run, whatever order the
    // directory lists them in.
    const QStringList files = QDir(dir).entryList({"scenario-*.txt"}, QDir::Files, QDir::Name);
    for (const QString& f : files) scenarios.push_back(ReadScenario(dir + "/" + f, map));
    if (scenarios.empty()) Fail("no scenario tables in " + dir);
    return scenarios;
}

// Fills the records in memory first and then copies them to fixed places in the file. The structs
// are copied byte for byte, so their layout is the file's layout, and a new field or other packing
// changes the format. Values are cut to 16 bits without a test, which relies on sensible numbers
// in the tables.
QByteArray ScenarioFileBytes(const Scenario& s, const MapData& map) {
    std::vector<AreaRecord> areas(MaxAreas + 1);
    std::vector<EmpireRecord> empires(MaxEmpires + 1);
    std::vector<MinorPowerRecord> minors(MaxMinors + 1);
    // Clears every byte, padding and the unused record 0 included, so equal input gives equal
    // files. The name copies below also depend on it, as strncpy is given one byte less than the
    // field and the last byte has to be 0 already.
    std::memset(areas.data(), 0, areas.size() * sizeof(AreaRecord));
    std::memset(empires.data(), 0, empires.size() * sizeof(EmpireRecord));
    std::memset(minors.data(), 0, minors.size() * sizeof(MinorPowerRecord));

    for (int a = 1; a <= NumMapAreas; ++a) {
        const AreaShape& g = map.areas[a];
        const AreaState& st = s.areas[a];
        AreaRecord& r = areas[a];
        // The geometry the mask file gives, so the file reads the same before it is loaded.
        const int16_t rect[4] = {int16_t(g.left), int16_t(g.top), int16_t(g.right), int16_t(g.bottom)};
        std::memcpy(r.MaskRect, rect, sizeof rect);
        // MaskRect holds the last column and row, this one the first beyond them. With left 100
        // and right 109 it ends at 110, and the width below comes to 10.
        const int16_t inval[4] = {int16_t(g.left), int16_t(g.top), int16_t(g.right + 1), int16_t(g.bottom + 1)};
        std::memcpy(r.InvalRect, inval, sizeof inval);
        r.MaskWidth = int16_t(g.right - g.left + 1);
        r.MaskHeight = int16_t(g.bottom - g.top + 1);
        // The mask is built only to learn its length; its bits do not go into this file.
        r.MaskBytes = int16_t(AreaMaskBits(map, a).size());
        std::strncpy(r.Name, g.name.toLatin1().constData(), sizeof r.Name - 1);
        r.BoxX = int16_t(g.boxX);
        r.BoxY = int16_t(g.boxY);
        r.BoxOutside = g.boxOutside ? 1 : 0;
        // Slots after the last link keep the 0 from the clearing above.
        for (size_t i = 0; i < g.links.size(); ++i) r.Links[i] = int16_t(g.links[i]);
        r.SeaZone[0] = int16_t(g.seaZone[0]);
        r.SeaZone[1] = int16_t(g.seaZone[1]);
        r.PopVal = int16_t(st.popVal);
        r.SeaFaring = st.seaFaring ? 1 : 0;
        r.Religion = int16_t(st.religion);
        r.Language = int16_t(st.language);
        r.NormSS = int16_t(st.normSS);
        r.Owner = int16_t(st.owner);
        r.CurSS = int16_t(st.curSS);
        // Costs are worked out for owned areas only, so the others are written as not connected.
        r.CourtCost = int16_t(st.owner ? st.courtCost : 10);
        r.Ties = st.ties;
        r.Claims = st.claims;
        r.Forts = int16_t(st.forts);
        r.Armies = int16_t(st.armies);
        r.MPType = int16_t(st.mpType);
        r.MPMaxApp = int16_t(st.mpMaxApp);
        r.MPProb = int16_t(st.mpProb);
    }
    const int n = int(s.empires.size());
    for (int e = 1; e <= n; ++e) {
        const EmpireDef& d = s.empires[e - 1];
        EmpireRecord& r = empires[e];
        std::strncpy(r.ShortName, d.shortName.toLatin1().constData(), sizeof r.ShortName - 1);
        std::strncpy(r.LongName, d.longName.toLatin1().constData(), sizeof r.LongName - 1);
        r.TextColor = d.textColor;
        r.MainColor = d.mainColor;
        r.AltColor = d.altColor;
        r.KingYears = int16_t(d.kingYears);
        r.IsComputer = d.computer ? 255 : 0;
        for (int i = 0; i < 3; ++i) r.Statures[i] = int16_t(d.statures[i]);
        r.Gold = int16_t(d.gold);
        r.CourtArea = int16_t(d.court);
        r.Religion = int16_t(d.religion);
        r.Language = int16_t(d.language);
        // Changes an area record from the empires' loop, so the areas may be copied into the
        // output only after this loop has ended.
        areas[d.court].Court = 1;
        for (int f = 1; f <= n; ++f) {
            r.EnemyRating[f] = int16_t(s.ratings[e][f]);
            if (s.ratings[e][f] < -4) r.EnemyMask |= uint16_t(1u << f);
            if (s.ratings[e][f] > 5) r.FriendMask |= uint16_t(1u << f);
            r.LeaderMask |= uint16_t(1u << f);  // every score starts at 0
        }
    }

    // The offsets below leave 10062 bytes for areas, 2898 for empires, 84 for minor powers, 5 for
    // options and 14 for the trailer, which with the 4 bytes at the head make 13067. A record size
    // or a maximum count cannot change without moving them.
    QByteArray out(13067, '\0');
    out[0] = 'T';
    out[1] = 'L';
    out[2] = 2;
    out[3] = 1;  // a scenario, as the editor writes it
    Put(out, 4, areas.data(), areas.size() * sizeof(AreaRecord));
    Put(out, 10066, empires.data(), empires.size() * sizeof(EmpireRecord));
    // No minor power is filled in above, so this block is all zeros.
    Put(out, 12964, minors.data(), minors.size() * sizeof(MinorPowerRecord));
    Put(out, 13048, s.options, 5);
    // Seven 16-bit numbers in the machine's own byte order. A round covers 5 years, so a first
    // year of 1000 with 20 rounds gives 1100 as the last one.
    const int16_t trailer[7] = {
        int16_t(n),       0, int16_t(s.firstYear), int16_t(s.firstYear), int16_t(s.firstYear + 5 * s.rounds), 1,
        int16_t(s.rounds)};
    Put(out, 13053, trailer, sizeof trailer);
    return out;
}

// Prints a short summary from the finished data and changes nothing. Its figures on connections
// come straight from the courtCost that SetRouteCost left.
void PrintReport(const MapData& map, const std::vector<Scenario>& scenarios) {
    int outside = 0;
    for (int a = 1; a <= NumMapAreas; ++a) outside += map.areas[a].boxOutside;
    std::printf("%d areas, %d status boxes on the background\n", NumMapAreas, outside);
    for (const Scenario& s : scenarios) {
        std::printf("%s (%s): %d to %d\n", qPrintable(s.title), qPrintable(s.fileName), s.firstYear,
                    s.firstYear + 5 * s.rounds);
        for (size_t e = 0; e < s.empires.size(); ++e) {
            int owned = 0, cut = 0, bySea = 0;
            for (int a = 1; a <= NumMapAreas; ++a)
                if (s.areas[a].owner == int(e) + 1) {
                    ++owned;
                    if (s.areas[a].courtCost == 10) ++cut;
                    // Land behind a crossing is counted too, as FollowLinks hands the hop's cost
                    // on to it. A crossing that costs 0, within the zone of a seafaring coast, is
                    // not told apart from land.
                    if (s.areas[a].courtCost == 1 || s.areas[a].courtCost == 2) ++bySea;
                }
            std::printf("  %-11s %2d areas, %d joined by sea, %d cut off from %s\n", qPrintable(s.empires[e].shortName),
                        owned, bySea, cut, qPrintable(map.areas[s.empires[e].court].name));
        }
    }
}
