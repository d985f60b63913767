/** @file filedialogs_test.cpp The real file dialog: where it opens and whether its columns show whole. */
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

#include "support/input.h"
#include "support/screenshot.h"

namespace {

struct Seen {
    QRect dialog;
    QRect header;                 // the detail view's header, in its viewport
    std::vector<QRect> sections;  // each column's place in it
    bool shown = false;
};

// Opens the real dialog for a folder with a few files, notes how it stands
// and cancels it.
Seen OpenAndLook(FileDialogKind kind, const QString& folder, const QString& shot) {
    Seen seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            QTest::qWait(200);  // the folder's files are listed from another thread
            seen.shown = true;
            seen.dialog = dialog->frameGeometry();
            if (auto* view = dialog->findChild<QTreeView*>("treeView")) {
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
    TFileDialogData data =
        MakeFileDialogData(kind, kind == FileDialogKind::Open ? FileMustExist : 0, "Saved Games (*.TL)|*.tl|", "TL");
    data.Folder = folder;
    EXPECT_FALSE(RunFileDialog(data));
    return seen;
}

// The dialogs open centred on the game window, wide enough that the name,
// size, type and date columns all show whole.
TEST(FileDialogs, OpenCentredOnTheGameWindowWithEveryColumnWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"1100 campaign.TL", "second try.TL", "late game.TL"}) {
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
    for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        SCOPED_TRACE(kind == FileDialogKind::Open ? "open" : "save");
        const Seen seen = OpenAndLook(kind, dir.path(),
                                      kind == FileDialogKind::Open ? "file_dialog_open" : "file_dialog_save");
        ASSERT_TRUE(seen.shown);
        // Centred, to within the width of a window frame.
        EXPECT_LE((seen.dialog.center() - game.frameGeometry().center()).manhattanLength(), 8);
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
    const Seen corner = OpenAndLook(FileDialogKind::Open, dir.path(), "file_dialog_corner");
    ASSERT_TRUE(corner.shown);
    EXPECT_TRUE(screen.contains(corner.dialog));
    EXPECT_LT(corner.dialog.center().x(), screen.center().x());
    SetFileDialogOwner(nullptr);
}

}  // namespace
