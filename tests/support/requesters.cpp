/** @file requesters.cpp Presses on requesters, areas and dialog buttons, and the answers to captured waits. */
#include "support/requesters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <vector>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"

namespace {

// The buttons of a requester stand side by side in one strip, so a single height in its middle
// serves the search and the press, and just x has to be found.
constexpr int ReqMiddleY = (AWnReqTop + AWnReqBottom) / 2;

// Notes whether a left press is handed to `window` or a widget inside it:
// the step after the top-level window, where a swallowed press never comes.
class PressProbe : public QObject {
public:
    // A filter on the application sees an event before its receiver does, for the top-level window
    // as well as for the widgets in it.
    explicit PressProbe(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PressProbe() override { qApp->removeEventFilter(this); }
    bool Reached() const { return reached_; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !target->isWidgetType()) return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        auto* widget = static_cast<QWidget*>(target);
        // The pointer turns null when the press closes and frees the window, so later presses are
        // not compared with a dead widget. A hit noted earlier stays noted.
        if (window_ && (widget == window_ || window_->isAncestorOf(widget))) reached_ = true;
        return false;
    }

private:
    QPointer<QWidget> window_;
    bool reached_ = false;
};

}  // namespace

void PutProgramOnScreen() {
    ASSERT_NE(MainWin, nullptr);
    // The game window's first paint starts a game; the test starts its own.
    const auto ending = GameEnding;
    GameEnding = 1;
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    ASSERT_TRUE(QTest::qWaitFor([] { return !GameWin->FirstPaint(); }, 2000));
    QCoreApplication::processEvents();
    // Put back after the queued events have run, so these still find the game marked as ending.
    GameEnding = ending;
}

// Tries each column of the picture against the window's hit test and takes the middle one of those
// that answer. With gold button 2 on columns 40 to 59 there are 20 of them, and index 10 gives x =
// 50. The picture's origin is added last, because the hit test works without the target window's
// frame.
QPoint ReqAnswerPoint(const TAreaWn* window, int16_t choice) {
    std::vector<int> columns;
    for (int x = 0; x < AreaPicWidth; ++x)
        if (window->ReqChoiceAt(QPoint(x, ReqMiddleY)) == choice) columns.push_back(x);
    if (columns.empty()) {
        ADD_FAILURE() << "no button answers " << choice << " in the requester of kind " << window->ReqKind;
        return QPoint(-1, -1);
    }
    return window->PictureOrigin() + QPoint(columns[columns.size() / 2], ReqMiddleY);
}

void PressReqAnswer(TAreaWn* window, int16_t choice) {
    ASSERT_NE(window, nullptr);
    ClickAt(window, ReqAnswerPoint(window, choice));
}

// Goes through the area's bounding box (left, top, right, bottom, edges included) row by row and
// takes the first point that passes two tests: FindArea, since the box can hold neighbours too,
// and childAt, since another window may lie over the map there.
QPoint UncoveredPointIn(int16_t area) {
    const AreaRecord& r = Areas[area];
    QWidget* top = MapWn->window();
    for (int y = r.MaskRect[1]; y <= r.MaskRect[3]; ++y)
        for (int x = r.MaskRect[0]; x <= r.MaskRect[2]; ++x) {
            const QPoint p(x, y);
            if (FindArea(p) == area && top->childAt(MapWn->mapTo(top, p)) == MapWn) return p;
        }
    ADD_FAILURE() << "no point on area " << area << " that the map shows";
    return QPoint(-1, -1);
}

void PressArea(int16_t area) {
    ASSERT_NE(MapWn, nullptr);
    ClickAt(MapWn, UncoveredPointIn(area));
}

void PressCloseBox(QWidget* widget) {
    // A window system asks the window itself, which hands the question to its widget.
    QCloseEvent close;
    // Sent and not posted: the event lives on the stack and has to be handled before this returns.
    QCoreApplication::sendEvent(TopWindowOf(widget), &close);
}

// The press has to be delivered before `press` returns, as the probe stops listening when this
// function ends.
bool PressReaches(QWidget* window, const std::function<void()>& press) {
    PressProbe probe(window);
    press();
    return probe.Reached();
}

CapturedWaitAnswers::CapturedWaitAnswers(std::function<void(QWidget*)> press) : press_(std::move(press)) {
    SetCapturedWaitHook([this](QWidget* window) {
        ++waits_;
        // Read before the press, which may free the window.
        const char* kind = window->metaObject()->className();
        if (PressReaches(window, [&] { press_(window); })) return;
        ADD_FAILURE() << "the press never reached the waiting " << kind;
        AbandonCapturedWait();
    });
}

// The hook holds `this`, so it has to go before the object does.
CapturedWaitAnswers::~CapturedWaitAnswers() { SetCapturedWaitHook(nullptr); }
