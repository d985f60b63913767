/** @file filedialogs.cpp Open and save file dialogs built on Qt's own (non-native) file dialog. */
#include "ui/platform/filedialogs.h"
#include "ui/platform/translate.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "ui/platform/asked.h"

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
        return Tx::tr("%1\nFile not found.\nCheck the file name and try again.").arg(path);
    if ((flags & PathMustExist) && !info.absoluteDir().exists())
        return Tx::tr("%1\nPath does not exist.\nCheck the path and try again.").arg(path);
    if (flags & NoReadOnlyReturn) {
        bool readOnly = info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable();
        if (readOnly)
            return Tx::tr("%1\nThis file or its folder is read-only.\nChoose another name.").arg(path);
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

// The files a dialog lists are named by their filter's description, not by
// the system's type for the extension, which may be another program's.
class TFilterTypes : public QFileIconProvider {
public:
    explicit TFilterTypes(const QString& filter) : filter_(filter) {}
    QString type(const QFileInfo& info) const override {
        const QString named = info.isDir() ? QString() : FilterTypeOf(filter_, info.fileName());
        return named.isEmpty() ? QFileIconProvider::type(info) : named;
    }

private:
    const QString filter_;
};

// Room for the names with their size, type and date columns beside the
// folders, inside the 640 x 480 game window.
constexpr QSize FileDialogSize(620, 440);

// Sizes a dialog to lie within the owner's window (and the screen) and
// centres it on that window, whole on the screen.
void PlaceFileDialog(QFileDialog& dialog, QWidget* owner) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    QRect place(QPoint(0, 0), FileDialogSize);
    if (owner) place.setSize(place.size().boundedTo(owner->window()->size()));
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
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

// Lines of text the description below the list has room for.
constexpr int DescriptionLines = 6;

// A pane below the list that describes the file picked in it.
void AddDescription(QFileDialog& dialog, const std::function<QString(const QString&)>& describe) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* pane = new QLabel(&dialog);
    pane->setObjectName(QStringLiteral("description"));
    pane->setWordWrap(true);
    pane->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setMargin(3);
    pane->setFixedHeight(pane->fontMetrics().lineSpacing() * DescriptionLines + 2 * pane->margin() + 2);
    grid->addWidget(pane, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane,
                     [pane, describe](const QString& path) { pane->setText(describe(path)); });
}

std::optional<QString> ShowDialog(const TFileDialogData& data) {
    QWidget* owner = dialogOwner ? dialogOwner.data() : QApplication::activeWindow();
    TFilterTypes types(data.Filter);  // outlives the dialog that uses it
    TCheckedFileDialog dialog(owner, data.Flags);
    dialog.setIconProvider(&types);
    if (!data.Title.isEmpty()) dialog.setWindowTitle(Translated(data.Title));
    PlaceFileDialog(dialog, owner);
    dialog.setAcceptMode(data.Kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((data.Flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(data.Flags & OverwritePrompt));
    dialog.setNameFilters(QtNameFilters(data.Filter));
    dialog.setDefaultSuffix(data.DefaultExtension);
    dialog.setDirectory(data.Folder);
    if (data.Describe) AddDescription(dialog, data.Describe);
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
    const PersonWait wait("file dialog");
    std::optional<QString> chosen = dialogHook ? dialogHook(data) : ShowDialog(data);
    if (!chosen || chosen->isEmpty()) return false;
    QString path = WithDefaultExtension(*chosen, data.DefaultExtension);
    data.FileName = QFileInfo(path).absoluteFilePath();
    data.Folder = QFileInfo(path).absolutePath();
    return true;
}

void SetFileDialogOwner(QWidget* owner) { dialogOwner = owner; }
QWidget* FileDialogOwner() { return dialogOwner.data(); }

void SetFileDialogHook(FileDialogHook hook) { dialogHook = std::move(hook); }

namespace {

struct FilterEntry {
    QString description;  // without the patterns it may end with
    QStringList patterns;
};

std::vector<FilterEntry> FilterEntries(const QString& filter) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split('|');
    std::vector<FilterEntry> entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry{Translated(parts[i]), {}};
        entry.description.remove(trailingPatterns);
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) entry.patterns << pattern.trimmed();
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    QStringList filters;
    for (const FilterEntry& entry : FilterEntries(filter))
        filters << QStringLiteral("%1 (%2)").arg(entry.description, entry.patterns.join(' '));
    return filters;
}

QString FilterTypeOf(const QString& filter, const QString& fileName) {
    for (const FilterEntry& entry : FilterEntries(filter))
        for (const QString& pattern : entry.patterns)
            if (QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(fileName).hasMatch())
                return entry.description;
    return {};
}
