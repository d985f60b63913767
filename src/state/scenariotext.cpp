/** @file scenariotext.cpp The short description kept beside a scenario file. */
#include "state/scenariotext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A description is a paragraph; anything much longer is not one.
constexpr qint64 MaxFileBytes = 16 * 1024;

}  // namespace

QString ScenarioTextPath(const QString& scenarioPath) {
    const QFileInfo scenario(scenarioPath);
    return scenario.dir().filePath(scenario.completeBaseName() + QStringLiteral(".txt"));
}

QString ScenarioDescription(const QString& scenarioPath) {
    if (scenarioPath.isEmpty() || QFileInfo(scenarioPath).isDir()) return {};
    QFile file(ScenarioTextPath(scenarioPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.read(MaxFileBytes)).simplified();
    if (text.size() > ScenarioTextMaxChars)
        text = text.left(ScenarioTextMaxChars - 3).trimmed() + QStringLiteral("...");
    return text;
}
