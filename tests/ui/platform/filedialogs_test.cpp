/** @file filedialogs_test.cpp The real file dialog: where it opens, whether its columns show whole, and how it names
 * the game's files. */
#include "ui/platform/filedialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <map>
#include <string>

#include "state/savegame.h"
#include "support/input.h"
#include "support/screenshot.h"

namespace {

struct Seen {
    QRect dialog;
    QRect header;                 // the detail view's header, in its viewport
    std::vector<QRect> sections;  // each column's place in it
    QString title;
    QStringList filters;
    std::map<QString, QString> types;  // by file name, the type column
    bool shown = false;
};

// The filter and title the game gives a dialog, read through the hook.
TFileDialogData GamesDialog(const std::function<void()>& open) {
    TFileDialogData seen;
    SetFileDialogHook([&](const TFileDialogData& d) {
        seen = d;
        return std::nullopt;
    });
    open();
    SetFileDialogHook(nullptr);
    return seen;
}

// Opens the real dialog for a folder with a few files, notes how it stands
// and cancels it.
Seen OpenAndLook(FileDialogKind kind, const QString& folder, const QString& shot, const QString& filter,
                 const QString& title = QString()) {
    Seen seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            QTest::qWait(200);  // the folder's files are listed from another thread
            seen.shown = true;
            seen.dialog = dialog->frameGeometry();
            seen.title = dialog->windowTitle();
            seen.filters = dialog->nameFilters();
            if (auto* view = dialog->findChild<QTreeView*>("treeView")) {
                const QAbstractItemModel* files = view->model();
                for (int r = 0; r < files->rowCount(view->rootIndex()); ++r)
                    seen.types[files->index(r, 0, view->rootIndex()).data().toString()] =
                        files->index(r, 2, view->rootIndex()).data().toString();
                QHeaderView* header = view->header();
                seen.header = QRect(QPoint(0, 0), header->viewport()->size());
                for (int c = 0; c < header->count(); ++c)
                    if (!header->isSectionHidden(c))
                        seen.sections.emplace_back(header->sectionViewportPosition(c), 0, header->sectionSize(c),
                                                   header->height());
            }
            SaveScreenshot(dialog, shot);
            look.stop();
            Key(dialog, Qt::Key_Escape);  // closed as a person does
            return;
        }
    });
    look.start(20);
    TFileDialogData data = MakeFileDialogData(kind, kind == FileDialogKind::Open ? FileMustExist : 0, filter, "TL");
    data.Folder = folder;
    data.Title = title;
    EXPECT_FALSE(RunFileDialog(data));
    return seen;
}

// The game's dialogs open centred on the game window and within it, with
// the name, size, type and date columns all whole; the files they list are
// named by the game's own types, whatever the system calls the extension,
// lower case ones too.
TEST(FileDialogs, OpenWithinTheGameWindowWithEveryColumnWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"1100 campaign.TL", "second try.TL", "late game.tl", "1100.SCN", "europe.scn"}) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(13067, 'x'));
    }
    QWidget game;
    game.setWindowTitle("Talveron");
    game.resize(640, 480);
    const QRect screen = game.screen()->availableGeometry();
    QRect centred(QPoint(0, 0), game.size());
    centred.moveCenter(screen.center());
    game.setGeometry(centred);
    game.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
    SetFileDialogOwner(&game);  // as the main window does
    const QString scenarios = GamesDialog([] {
                                  std::string path;
                                  GetScenarioFN(path);
                              }).Filter;
    const QString savedGames = GamesDialog([] {
                                   std::string path;
                                   GetResumedFileName(path);
                               }).Filter;
    const QString roundSave = "Save the game (it is saved at the end of every round)";
    const struct {
        const char* shot;
        FileDialogKind kind;
        QString filter, title, filterShown;
        std::map<QString, QString> types;
    } cases[] = {
        {"file_dialog_open",
         FileDialogKind::Open,
         savedGames,
         {},
         "Talveron saved game (*.TL)",
         {{"1100 campaign.TL", "Talveron saved game"},
          {"late game.tl", "Talveron saved game"},
          {"second try.TL", "Talveron saved game"}}},
        {"file_dialog_save",
         FileDialogKind::Save,
         savedGames,
         roundSave,
         "Talveron saved game (*.TL)",
         {{"1100 campaign.TL", "Talveron saved game"},
          {"late game.tl", "Talveron saved game"},
          {"second try.TL", "Talveron saved game"}}},
        {"file_dialog_scenario",
         FileDialogKind::Open,
         scenarios,
         {},
         "Talveron scenario (*.SCN)",
         {{"1100.SCN", "Talveron scenario"}, {"europe.scn", "Talveron scenario"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const Seen seen = OpenAndLook(c.kind, dir.path(), c.shot, c.filter, c.title);
        ASSERT_TRUE(seen.shown);
        // Centred, to within the width of a window frame, and no larger than the game.
        EXPECT_LE((seen.dialog.center() - game.frameGeometry().center()).manhattanLength(), 8);
        EXPECT_TRUE(game.frameGeometry().contains(seen.dialog))
            << seen.dialog.width() << " x " << seen.dialog.height();
        if (!c.title.isEmpty()) {
            EXPECT_EQ(seen.title, c.title);
        }
        EXPECT_EQ(seen.filters, QStringList{c.filterShown});
        EXPECT_EQ(seen.types, c.types);
        ASSERT_EQ(seen.sections.size(), 4u) << "name, size, type and date";
        for (const QRect& section : seen.sections) {
            EXPECT_TRUE(seen.header.contains(section)) << section.x() << "+" << section.width();
            EXPECT_GE(section.width(), 40);
        }
    }
    // A window in a corner of the screen: the dialog stays whole on it.
    QWidget other;
    other.setGeometry(QRect(screen.topLeft(), QSize(320, 240)));
    other.show();
    SetFileDialogOwner(&other);
    const Seen corner = OpenAndLook(FileDialogKind::Open, dir.path(), "file_dialog_corner", savedGames);
    ASSERT_TRUE(corner.shown);
    EXPECT_TRUE(screen.contains(corner.dialog));
    EXPECT_LT(corner.dialog.center().x(), screen.center().x());
    SetFileDialogOwner(nullptr);
}

}  // namespace
