/** @file datafolder.cpp Choosing and keeping the folder the game works in. */
#include "app/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "state/areamask.h"
#include "state/scenariotext.h"
#include "ui/platform/translate.h"

#ifndef TALVERON_FULL_DATADIR
#define TALVERON_FULL_DATADIR "/usr/local/share/talveron"
#endif
#ifndef TALVERON_DATADIR_FROM_BINDIR
// Relative to the program's own folder, so an installation moved as a whole still finds its data:
// /opt/game/bin leads to /opt/game/share/talveron.
#define TALVERON_DATADIR_FROM_BINDIR "../share/talveron"
#endif

namespace {

// Settles which folder the game works in, taking the presence of the map file as the sign of a
// usable one. A working folder with a map wins at once; otherwise the first installed folder with
// a map fills the player's folder, which then becomes the working folder. Every failure returns
// early with a message and Ok still false. The change of working folder comes last, so a failure
// before it leaves the process where it was.
bool HoldsMap(const QString& folder) { return QFileInfo(QDir(folder).filePath(AreaMaskFileName)).isFile(); }

// An unreadable file and an empty one both give an empty array, so callers cannot tell them apart.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces `path` by `bytes` only once they are written whole.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // If a step fails, commit is not reached and QSaveFile drops its temporary file, leaving the
    // old one untouched.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString Failure(const QString& what, const QString& folder) {
    // Passing both texts in one arg call keeps a percent sign in the first from being taken as a
    // place marker.
    return QStringLiteral("%1\n%2").arg(what, QDir::toNativeSeparators(folder));
}

}  // namespace

QStringList InstalledDataFolders() {
    QStringList folders;
    // The program's folder is known only once the application object exists; before that, just the
    // configured folder is listed.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!dir.isEmpty()) folders << QDir::cleanPath(dir + '/' + QStringLiteral(TALVERON_DATADIR_FROM_BINDIR));
    const QString configured = QDir::cleanPath(QStringLiteral(TALVERON_FULL_DATADIR));
    // Both paths are cleaned so that equal folders compare equal as text. A program in
    // /usr/local/bin gives the default configured folder, which is then listed once.
    if (!folders.contains(configured)) folders << configured;
    return folders;
}

QString PlayerDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/talveron");
}

TDataFolderResult UseGameDataFolder(const QStringList& installedFolders) {
    TDataFolderResult result;
    const QString current = QDir::currentPath();
    if (HoldsMap(current)) {
        result.Ok = true;
        result.Folder = current;
        return result;
    }
    QString installed;
    for (const QString& folder : installedFolders) {
        if (HoldsMap(folder)) {
            installed = folder;
            break;
        }
    }
    if (installed.isEmpty()) {
        QStringList lookedIn{QDir::toNativeSeparators(current)};
        for (const QString& folder : installedFolders) lookedIn << QDir::toNativeSeparators(folder);
        result.Message = Tx::tr("The game's data was not found: no folder holds the map file %1.\n"
                                        "Folders looked in:\n%2")
                             .arg(QString::fromLatin1(AreaMaskFileName), lookedIn.join('\n'));
        return result;
    }

    const QString player = PlayerDataFolder();
    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(player)) {
        result.Message = Failure(Tx::tr("The game folder cannot be created:"), player);
        return result;
    }
    const QDir from(installed), to(player);
    // The scenarios and saves depend on the installed map's areas, so the
    // game folder's map always follows it.
    const QByteArray map = ReadAll(from.filePath(AreaMaskFileName));
    // Stops here so that an unreadable map never replaces the player's good one.
    if (map.isEmpty()) {
        result.Message = Failure(Tx::tr("The installed map file cannot be read:"), from.filePath(AreaMaskFileName));
        return result;
    }
    // A missing map reads as empty and so differs from the installed one, which is not empty here;
    // an equal map is not written again.
    if (ReadAll(to.filePath(AreaMaskFileName)) != map && !WriteWhole(to.filePath(AreaMaskFileName), map)) {
        result.Message = Failure(Tx::tr("The map file cannot be written in the game folder:"), player);
        return result;
    }
    const QStringList scenarios = from.entryList({QStringLiteral("*.SCN"), QStringLiteral("*.scn")}, QDir::Files, QDir::Name);
    for (const QString& name : scenarios) {
        // Its description goes with it, when there is one and the folder has none.
        const QString text = QFileInfo(ScenarioTextPath(name)).fileName();
        // Stands before the test for the scenario itself, so a scenario already there still gains
        // a missing description. A failed copy of the description does not stop the start, while a
        // failed scenario does.
        if (QFileInfo::exists(from.filePath(text)) && !QFileInfo::exists(to.filePath(text)))
            QFile::copy(from.filePath(text), to.filePath(text));
        if (QFileInfo::exists(to.filePath(name))) continue;  // the player's own is kept
        if (!QFile::copy(from.filePath(name), to.filePath(name))) {
            result.Message = Failure(Tx::tr("The scenario %1 cannot be copied into the game folder:").arg(name), player);
            return result;
        }
        // An installed file may be read-only; the player's copy is theirs.
        QFile::setPermissions(to.filePath(name), QFile::permissions(to.filePath(name)) | QFileDevice::WriteOwner);
    }
    if (!QDir::setCurrent(player)) {
        result.Message = Failure(Tx::tr("The game folder cannot be used:"), player);
        return result;
    }
    result.Ok = true;
    result.Folder = QDir::currentPath();
    return result;
}
