/** @file editor_fixture.cpp The program started in the scenario editor for tests. */
#include "editor/editor_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/program.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/filedialogs.h"

// Starts the program in the scenario editor for a test and works it with simulated mouse input.
// SetUp enters the data folder and installs both hooks before the program is built, so that
// dialogs raised during start-up already reach Answer. TearDown undoes this in an order of its
// own. The scroll bar helpers ask the widget style where the thumb and arrows lie and press there.
void EditorOf1100::SetUp() {
    ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
    savePath = Path("edited.SCN");
    openPath = Path("1100.SCN");
    SetModalHook([this](QDialog& d) { Answer(d); });
    // The paths are read when a dialog opens, so a test can still change them after SetUp.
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

// The program goes first, while the hooks can still answer it. The hooks capture this fixture, so
// they must be cleared before it is destroyed.
void EditorOf1100::TearDown() {
    TakeDownProgram();
    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    QDir::setCurrent(oldDir);
}

void EditorOf1100::Answer(QDialog& d) {
    // Checked before onDialog, so a test's own handler never receives the start-up dialog.
    if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
        ClickButton(startup->Choice(startChoice));
        PressAnswer(d, IDOK);
        return;
    }
    if (onDialog) {
        onDialog(d);
        return;
    }
    const QString text = MessageBoxText(d);
    if (text.isEmpty()) {
        ADD_FAILURE() << "unexpected dialog " << d.windowTitle().toStdString();
        AnswerDialog(d, IDCANCEL);
        return;
    }
    boxes << d.windowTitle() + ": " + text;
    PressAnswer(d, boxAnswer);
}

void EditorOf1100::Click(QWidget* window, QPoint point) { ClickAt(window, point); }

void EditorOf1100::ClickArea(int16_t area) { Click(MapWn, PointIn(area)); }

// Box 3 is column 1, row 1: x = 2 + 44 + 20 = 66, y = 2 + 24 + 10 = 36.
QPoint EditorOf1100::Box(int i) { return QPoint(2 + 44 * (i % 2) + 20, 2 + 24 * (i / 2) + 10); }

uint32_t EditorOf1100::Painted(QWidget* window, QPoint point) {
    const QRgb p = window->grab().toImage().pixel(point);
    return RgbColor(qRed(p), qGreen(p), qBlue(p));
}

int16_t EditorOf1100::FindArea(const std::function<bool(int16_t)>& fits) {
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (fits(a)) return a;
    return 0;
}

namespace {

// The option is filled by hand because QScrollBar keeps initStyleOption protected. The result is
// in the bar's own coordinates.
QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

}  // namespace

QPoint DragThumbTo(QScrollBar* bar, bool far) {
    const QRect knob = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPoint end = bar->orientation() == Qt::Horizontal ? QPoint(far ? bar->width() - 1 : 0, knob.center().y())
                                                            : QPoint(knob.center().x(), far ? bar->height() - 1 : 0);
    QWidget* top = bar->window();
    QWindow* window = TopWindowOf(bar);
    QTest::mouseMove(window, bar->mapTo(top, knob.center()));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, bar->mapTo(top, knob.center()));
    QTest::mouseMove(window, bar->mapTo(top, end));
    return bar->mapTo(top, end);
}

void SetBarTo(QScrollBar* bar, int value) {
    // With a range of 0 to 10, value 7 is 7 from the start and 3 from the end, so the thumb goes
    // to the far end. A tie goes to the start.
    const bool far = value - bar->minimum() > bar->maximum() - value;
    // The argument is evaluated first, so the press and drag happen before this release.
    QTest::mouseRelease(TopWindowOf(bar), Qt::LeftButton, Qt::NoModifier, DragThumbTo(bar, far));
    const QPoint arrow = ScrollBarPart(bar, far ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine).center();
    // The limit ends the loop if the steps jump over the value, and the check below then fails.
    for (int clicks = 0; bar->value() != value && clicks < 256; ++clicks) ClickAt(bar, arrow);
    EXPECT_EQ(bar->value(), value);
}
