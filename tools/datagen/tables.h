/** @file tables.h Reading the generator's committed text tables. */
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// A table file is made of sections headed "[name]". Inside a section, a line is
// either "key = value" or a row of cells separated by '|'. '#' starts a comment.
struct TableRow {
    int line = 0;
    QStringList cells;
};

struct TableSection {
    std::map<QString, QString> values;
    std::vector<TableRow> rows;
};

struct TableFile {
    QString path;
    std::map<QString, TableSection> sections;

    const TableSection& section(const QString& name) const;
    QString value(const QString& sectionName, const QString& key) const;
};

// Reads a table file; throws std::runtime_error with file and line on errors.
TableFile ReadTableFile(const QString& path);

// Raises std::runtime_error as "path:line: message".
[[noreturn]] void TableError(const QString& path, int line, const QString& message);

int ToInt(const QString& text, const QString& path, int line);
double ToDouble(const QString& text, const QString& path, int line);

// "lon lat; lon lat; ..." -> pairs.
std::vector<std::pair<double, double>> ToPoints(const QString& text, const QString& path, int line);
