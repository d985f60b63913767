/** @file scenario_description_test.cpp New Game tells what the scenario picked in its list is, from the text kept
 * beside it. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "state/scenariotext.h"
#include "support/input.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "ui/platform/dialogs.h"

namespace {

QString DataFile(const QString& name) { return QStringLiteral(TALVERON_SOURCE_DIR "/data/") + name; }

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The text beside a scenario, as one paragraph; none for a scenario without one.
TEST(ScenarioDescription, ReadBesideTheScenario) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    Write(d.filePath("a.txt"), "Europe  in\n1100:\tthe First Crusade.\n");
    Write(d.filePath("long.txt"), QByteArray(5000, 'x'));
    Write(d.filePath("bad.txt"), "\xff\xfe broken");
    EXPECT_EQ(ScenarioTextPath(d.filePath("a.SCN")), d.filePath("a.txt"));
    EXPECT_EQ(ScenarioDescription(d.filePath("a.SCN")), "Europe in 1100: the First Crusade.");
    EXPECT_EQ(ScenarioDescription(d.filePath("none.SCN")), "");
    EXPECT_EQ(ScenarioDescription(d.path()), "") << "a folder picked in the list";
    const QString cut = ScenarioDescription(d.filePath("long.SCN"));
    EXPECT_EQ(cut.size(), ScenarioTextMaxChars);
    EXPECT_TRUE(cut.endsWith("..."));
    EXPECT_TRUE(ScenarioDescription(d.filePath("bad.SCN")).endsWith("broken")) << "bytes that are not UTF-8";
}

// Every scenario that comes with the game has its paragraph, naming its year.
TEST(ScenarioDescription, EveryCommittedScenarioHasOne) {
    const QStringList scenarios = QDir(DataFile("")).entryList({"*.SCN"}, QDir::Files);
    ASSERT_FALSE(scenarios.isEmpty());
    for (const QString& name : scenarios) {
        const QString text = ScenarioDescription(DataFile(name));
        EXPECT_GT(text.size(), 100) << name.toStdString();
        EXPECT_TRUE(text.contains(QFileInfo(name).completeBaseName())) << name.toStdString();
    }
}

// New Game from the start-up dialog: a person clicks a scenario in the
// file dialog's list and reads what it is below the list; another click
// shows the other's; Escape ends the program.
TEST(ScenarioDescription, NewGameShowsThePickedScenarios) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"talveron.amf", "1100.SCN", "1100.txt", "1450.SCN", "1450.txt"})
        ASSERT_TRUE(QFile::copy(DataFile(name), dir.filePath(name)));
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    BuildProgram(1);
    SetModalHook([](QDialog& d) { ClickAnswer(d, IDOK); });  // Startup Options: New Game
    std::map<QString, QString> shown;
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            look.stop();
            seen = true;
            dialog->setDirectory(dir.path());  // the dialog keeps the folder of an earlier test's run
            auto* view = dialog->findChild<QTreeView*>("treeView");
            auto* pane = dialog->findChild<QLabel*>("description");
            if (!view || !pane) {
                ADD_FAILURE() << "no list or no description";
                Key(dialog, Qt::Key_Escape);
                return;
            }
            const QAbstractItemModel* files = view->model();
            auto rowOf = [&](const QString& name) {
                for (int r = 0; r < files->rowCount(view->rootIndex()); ++r)
                    if (files->index(r, 0, view->rootIndex()).data().toString() == name)
                        return files->index(r, 0, view->rootIndex());
                return QModelIndex();
            };
            for (const char* name : {"1450.SCN", "1100.SCN"}) {
                QModelIndex row;
                (void)QTest::qWaitFor([&] { return (row = rowOf(name)).isValid(); },
                                      3000);  // listed from another thread
                if (!row.isValid()) {
                    ADD_FAILURE() << name << " not listed";
                    continue;
                }
                ClickAt(view->viewport(), view->visualRect(row).center());
                (void)QTest::qWaitFor([&] { return !pane->text().isEmpty() && pane->text() != shown["last"]; }, 1000);
                shown[name] = shown["last"] = pane->text();
                if (QString(name) == "1450.SCN") SaveScreenshot(dialog, "new_game_description");
            }
            Key(dialog, Qt::Key_Escape);
            return;
        }
    });
    look.start(20);
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return GameEnding != 0; }, 10000));
    EXPECT_TRUE(seen);
    EXPECT_EQ(shown["1450.SCN"], ScenarioDescription(dir.filePath("1450.SCN")));
    EXPECT_EQ(shown["1100.SCN"], ScenarioDescription(dir.filePath("1100.SCN")));
    EXPECT_TRUE(shown["1450.SCN"].contains("1450"));
    SetModalHook(nullptr);
    TakeDownProgram();
    QDir::setCurrent(oldDir);
}

}  // namespace
