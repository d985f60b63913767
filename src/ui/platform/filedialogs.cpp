/** @file filedialogs.cpp Open and save file dialogs built on Qt's own (non-native) file dialog. */
#include "ui/platform/filedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace {

// Runs one modal file dialog from a record the caller keeps, and writes the chosen path back into
// it. RunFileDialog takes the answer from the hook when one is set, otherwise from ShowDialog,
// which builds a checked Qt dialog, places it and copies the record's settings into it. Both kinds
// of answer then go through the same extension and path handling. The owner and the hook are
// shared by all dialogs, so set them before the call that should use them.
QPointer<QWidget> dialogOwner;
FileDialogHook dialogHook;

// Any suffix counts, not just the default one: with "txt", "notes" becomes "notes.txt" but
// "notes.bak" stays as it is.
QString WithDefaultExtension(const QString& path, const QString& extension) {
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + '.' + extension;
}

// The checks the flags ask for; an empty text means the name is acceptable.
QString RefusalOf(const QString& path, int flags) {
    QFileInfo info(path);
    if ((flags & FileMustExist) && !info.isFile())
        return QStringLiteral("%1\nFile not found.\nCheck the file name and try again.").arg(path);
    if ((flags & PathMustExist) && !info.absoluteDir().exists())
        return QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.").arg(path);
    if (flags & NoReadOnlyReturn) {
        // A file that does not exist yet has no permissions to test, so its folder is tested
        // instead.
        bool readOnly = info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable();
        if (readOnly)
            return QStringLiteral("%1\nThis file or its folder is read-only.\nChoose another name.").arg(path);
    }
    return {};
}

// Qt's dialog with the checks that it does not make itself.
class TCheckedFileDialog : public QFileDialog {
public:
    TCheckedFileDialog(QWidget* parent, int flags) : QFileDialog(parent), flags_(flags) {}

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder skips the checks and goes to the base class, which opens it instead of
        // returning it.
        if (!files.isEmpty() && !QFileInfo(files.first()).isDir()) {
            QString refusal = RefusalOf(files.first(), flags_);
            if (!refusal.isEmpty()) {
                QMessageBox::warning(this, windowTitle(), refusal);
                // Leaving without the base call keeps the dialog open, so the user can correct the
                // name.
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    int flags_;
};

// Room for the names with their size, type and date columns beside the folders.
constexpr QSize FileDialogSize(760, 440);

// Sizes a dialog for its columns and centres it on the owner's window, whole
// on the screen.
void PlaceFileDialog(QFileDialog& dialog, QWidget* owner) {
    // This comes first because the size hint and the tree view looked up below belong to Qt's own
    // widgets.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    QRect place(QPoint(0, 0), dialog.sizeHint().expandedTo(FileDialogSize));
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // Shrinking to the screen first keeps each clamp's upper bound from falling below its lower
    // one. On a screen 1920 pixels wide starting at 0, a dialog 760 wide may have its left edge
    // from 0 to 1160; the + 1 is needed because QRect::right() is the last pixel inside.
    if (!room.isEmpty()) place.setSize(place.size().boundedTo(room.size()));
    place.moveCenter(owner ? owner->window()->frameGeometry().center() : room.center());
    if (!room.isEmpty()) {
        // Whole on the screen, even for a game window near its edge.
        place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
        place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    }
    dialog.resize(place.size());
    dialog.move(place.topLeft());
    // The name column gives way so the others show whole.
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

std::optional<QString> ShowDialog(const TFileDialogData& data) {
    // The guarded pointer turns null when its widget is destroyed, and the active window then
    // takes over.
    QWidget* owner = dialogOwner ? dialogOwner.data() : QApplication::activeWindow();
    TCheckedFileDialog dialog(owner, data.Flags);
    PlaceFileDialog(dialog, owner);
    dialog.setAcceptMode(data.Kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((data.Flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The base class asks this question in its accept(), so it comes only after the name has
    // passed RefusalOf.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(data.Flags & OverwritePrompt));
    dialog.setNameFilters(QtNameFilters(data.Filter));
    dialog.setDefaultSuffix(data.DefaultExtension);
    dialog.setDirectory(data.Folder);
    // Only the bare name is selected, so the full path stored last time cannot move the dialog
    // away from Folder.
    if (!data.FileName.isEmpty()) dialog.selectFile(QFileInfo(data.FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

TFileDialogData MakeFileDialogData(FileDialogKind kind, int flags, const QString& filter,
                                   const QString& defaultExtension) {
    TFileDialogData data;
    data.Kind = kind;
    data.Flags = flags;
    data.Filter = filter;
    data.DefaultExtension = defaultExtension;
    data.Folder = QDir::currentPath();
    return data;
}

bool RunFileDialog(TFileDialogData& data) {
    std::optional<QString> chosen = dialogHook ? dialogHook(data) : ShowDialog(data);
    // Cancel returns before anything is stored, so the record keeps its earlier folder and file.
    if (!chosen || chosen->isEmpty()) return false;
    QString path = WithDefaultExtension(*chosen, data.DefaultExtension);
    data.FileName = QFileInfo(path).absoluteFilePath();
    data.Folder = QFileInfo(path).absolutePath();
    return true;
}

void SetFileDialogOwner(QWidget* owner) { dialogOwner = owner; }
QWidget* FileDialogOwner() { return dialogOwner.data(); }

void SetFileDialogHook(FileDialogHook hook) { dialogHook = std::move(hook); }

QStringList QtNameFilters(const QString& filter) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts go in pairs, and the empty part after the closing '|' has no partner, so it is
    // dropped. "Maps (*.map)|*.map|" gives the single filter "Maps (*.map *.MAP)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // A pattern without letters, such as "*.*", is the same in both cases and is added
            // once.
            for (const QString& form : {pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
                if (!patterns.contains(form)) patterns << form;
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}
