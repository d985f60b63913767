/** @file filedialogs.h File dialogs that remember their folder and file for the run, with a test hook. */
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

enum class FileDialogKind { Open, Save };

// What a dialog checks before it accepts a name.
enum FileDialogFlag {
    HideReadOnlyBox = 1 << 0,   // no read-only check box (these dialogs never have one)
    FileMustExist = 1 << 1,     // only an existing file may be chosen
    NoReadOnlyReturn = 1 << 2,  // a file that cannot be written is refused
    OverwritePrompt = 1 << 3,   // ask before replacing an existing file
    PathMustExist = 1 << 4,     // the chosen file's folder must exist
};

// The data one dialog keeps for the whole run, so it opens where it was left.
struct TFileDialogData {
    FileDialogKind Kind = FileDialogKind::Open;
    int Flags = 0;             // FileDialogFlag bits
    QString Filter;            // pairs of description and pattern, each ended by '|'
    QString DefaultExtension;  // added to a chosen name that has none, without the dot
    QString Folder;            // folder shown when the dialog opens
    QString FileName;          // file chosen last, a full path; empty = none
    QString Title;             // the dialog's caption for its next showing; empty = the platform's own
    // When set, the text shown below the list for the file picked there.
    std::function<QString(const QString& path)> Describe;
};

// A dialog's data as it starts: the current directory, no file chosen.
TFileDialogData MakeFileDialogData(FileDialogKind kind, int flags, const QString& filter,
                                   const QString& defaultExtension);

// Shows the dialog; on OK stores the chosen path (with the default extension
// when it had none) in data.FileName, its folder in data.Folder, and returns true.
bool RunFileDialog(TFileDialogData& data);

// The window the dialogs belong to and open centred on (the main window sets
// itself); without one, the active window.
void SetFileDialogOwner(QWidget* owner);
QWidget* FileDialogOwner();

// Answers a dialog instead of showing it, so tests never block: the hook gets
// the dialog's data as it would open and returns the chosen path, or nullopt
// for Cancel. An empty hook shows the dialogs again.
using FileDialogHook = std::function<std::optional<QString>(const TFileDialogData&)>;
void SetFileDialogHook(FileDialogHook hook);

// The filter text ("Description (*.EXT)|*.EXT|...") as Qt name filters,
// "Description (*.EXT)"; the dialog matches them in any case of letters.
QStringList QtNameFilters(const QString& filter);

// The description of the first filter whose pattern matches the file name,
// in any case of letters: the type the dialogs show for it. Empty for none.
QString FilterTypeOf(const QString& filter, const QString& fileName);
