/** @file tables.cpp Reading the generator's committed text tables. */
#include "tables.h"

#include <QFile>
#include <QTextStream>
#include <stdexcept>

// Callers that know no line pass 0, so a missing file reads as "path:0: cannot open". It always
// throws, which lets callers use an iterator or pointer straight after their check.
void TableError(const QString& path, int line, const QString& message) {
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message).toStdString());
}

// The reference points into this table's own map, so the TableFile must outlive it.
const TableSection& TableFile::section(const QString& name) const {
    auto it = sections.find(name);
    if (it == sections.end()) TableError(path, 0, "missing section [" + name + "]");
    return it->second;
}

QString TableFile::value(const QString& sectionName, const QString& key) const {
    const TableSection& s = section(sectionName);
    auto it = s.values.find(key);
    if (it == s.values.end()) TableError(path, 0, "missing value '" + key + "' in [" + sectionName + "]");
    return it->second;
}

TableFile ReadTableFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) TableError(path, 0, "cannot open");
    TableFile table;
    table.path = path;
    TableSection* current = nullptr;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        // The comment is cut first, so '#' can't be part of a value, cell or section name.
        int hash = line.indexOf('#');
        if (hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // A repeated heading adds to the section it named before. The pointer stays good while
            // later sections are inserted, because std::map doesn't move its elements.
            current = &table.sections[line.mid(1, line.size() - 2).trimmed()];
            continue;
        }
        if (!current) TableError(path, lineNo, "text before the first section");
        // The '|' test comes before '=', so "a = b | c" is a row of two cells.
        if (line.contains('|')) {
            TableRow row;
            row.line = lineNo;
            // Empty cells are kept, so columns hold their places: "a||b" gives three cells.
            for (const QString& cell : line.split('|')) row.cells << cell.trimmed();
            current->rows.push_back(row);
        } else {
            // Only the first '=' splits, so the value may hold more of them. A repeated key
            // replaces the earlier value.
            int eq = line.indexOf('=');
            if (eq < 0) TableError(path, lineNo, "expected 'key = value' or a row with '|'");
            current->values[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
        }
    }
    return table;
}

int ToInt(const QString& text, const QString& path, int line) {
    bool ok = false;
    int v = text.toInt(&ok);
    if (!ok) TableError(path, line, "not a whole number: '" + text + "'");
    return v;
}

double ToDouble(const QString& text, const QString& path, int line) {
    bool ok = false;
    double v = text.toDouble(&ok);
    if (!ok) TableError(path, line, "not a number: '" + text + "'");
    return v;
}

std::vector<std::pair<double, double>> ToPoints(const QString& text, const QString& path, int line) {
    std::vector<std::pair<double, double>> points;
    // A final ';' is harmless, but a part made only of blanks is an error.
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        QStringList xy = part.simplified().split(' ');
        if (xy.size() != 2) TableError(path, line, "expected 'lon lat': '" + part + "'");
        points.emplace_back(ToDouble(xy[0], path, line), ToDouble(xy[1], path, line));
    }
    return points;
}
