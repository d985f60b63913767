/** @file editor_fixture.cpp The program started in the scenario editor for tests. */
#include "editor/editor_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "support/newgame.h"
#include "support/program.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/drawing.h"

// Runs the whole program in a temporary folder and drives it into the scenario editor, so tests
// can click its windows and read the global state. SetUp installs the dialog hooks before the game
// starts, because Answer must pick the start-up choice. Afterwards dialogs go through Answer,
// while clicks are sent straight to widgets.
void EditorOf1100::SetUp() {
    ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
    savePath = Path("edited.SCN");
    openPath = Path("1100.SCN");
    SetModalHook([this](QDialog& d) { Answer(d); });
    SetFileDialogHook([this](const TFileDialogData& d) {
        return std::optional<QString>(d.Kind == FileDialogKind::Save ? savePath : openPath);
    });
    BuildProgram(11);
    GameWin->EvStartGame();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(ScenEdFlag, 1);
    ASSERT_EQ(GameWin->Phase(), SeqPhase::Editing);
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
}

void EditorOf1100::TearDown() {
    TakeDownProgram();
    // The hooks capture this fixture, so they must not outlive it.
    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    QDir::setCurrent(oldDir);
}

void EditorOf1100::Answer(QDialog& d) {
    if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
        startup->Choice(startChoice)->setChecked(true);
        AnswerDialog(d, IDOK);
        return;
    }
    if (onDialog) {
        onDialog(d);
        return;
    }
    const QString text = MessageBoxText(d);
    // ADD_FAILURE does not return, so the unexpected dialog is still recorded and answered below.
    if (text.isEmpty()) ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
    boxes << d.windowTitle() + ": " + text;
    AnswerDialog(d, boxAnswer);
}

void EditorOf1100::Click(QWidget* window, QPoint point) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), window->mapToGlobal(QPointF(point)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so a click's effects can be checked on return; no release
    // follows.
    QCoreApplication::sendEvent(window, &press);
}

void EditorOf1100::ClickArea(int16_t area) { Click(MapWn, PointIn(area)); }

// Box 3 is column 1, row 1: x = 2 + 44 + 20 = 66, y = 2 + 24 + 10 = 36.
QPoint EditorOf1100::Box(int i) { return QPoint(2 + 44 * (i % 2) + 20, 2 + 24 * (i / 2) + 10); }

uint32_t EditorOf1100::Painted(QWidget* window, QPoint point) {
    const QRgb p = window->grab().toImage().pixel(point);
    return RgbColor(qRed(p), qGreen(p), qBlue(p));
}

int16_t EditorOf1100::FindArea(const std::function<bool(int16_t)>& fits) {
    // Areas count from 1, which leaves 0 free to mean none.
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (fits(a)) return a;
    return 0;
}
