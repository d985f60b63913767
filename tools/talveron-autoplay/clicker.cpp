/** @file clicker.cpp The random person: what it sees, what it picks, and its presses through the top-level windows. */
#include "clicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/titlebar.h"

namespace {

// The game's timers take 0 ms when it plays instantly; the clicker's too, so
// the order of its actions and the game's ticks follows from the seed.
constexpr int TickMs = 0;

// Searches the whole tree under root, at any depth, but leaves root itself out. A null root gives
// an empty list, so callers test for empty before they roll an index into it.
template <class T>
std::vector<T*> VisibleOf(QWidget* root) {
    std::vector<T*> found;
    if (!root) return found;
    for (T* w : root->findChildren<T*>())
        if (w->isVisible()) found.push_back(w);
    return found;
}

// Tests the pointer and the range before Empires is indexed, so callers may pass an area's owner
// or the active empire unchecked. Empire 0 and numbers past NumPlayers count as no person.
bool IsPerson(int emp) { return Empires && emp > 0 && emp <= NumPlayers && Empires[emp].IsComputer == 0; }

// QRect::right() and bottom() name the last pixel inside, which suits the closed range of
// uniform_int_distribution: left 100 and width 51 give x from 100 to 150. An empty rectangle would
// turn that range round, which the distribution does not allow, so it yields its corner and uses
// up no random number. The braces fix the order of the two draws, x before y, so a seed repeats
// the same points.
QPoint RandomPointIn(std::mt19937& random, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return r.topLeft();
    return {std::uniform_int_distribution<int>(r.left(), r.right())(random),
            std::uniform_int_distribution<int>(r.top(), r.bottom())(random)};
}

// Folds line breaks and runs of spaces into single spaces, so a label or message of several lines
// stays on one line of the trace or report.
std::string Text(const QString& s) { return s.simplified().toStdString(); }

// The top-level windows on screen in an order that does not hang on where
// they lie in memory: by title, then kind.
std::vector<QWidget*> VisibleTopLevels() {
    std::vector<QWidget*> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) tops.push_back(w);
    // The picks made from this list are indexes, so the same roll must meet the same window in
    // every run with the same seed.
    std::sort(tops.begin(), tops.end(), [](QWidget* a, QWidget* b) {
        const int byTitle = a->windowTitle().compare(b->windowTitle());
        if (byTitle != 0) return byTitle < 0;
        return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    return tops;
}

// TALVERON_CLICKER_TRACE=1 prints every press and key as it is delivered.
const bool Trace = qEnvironmentVariableIntValue("TALVERON_CLICKER_TRACE") != 0;

void Press(QWidget* widget, QPoint point) {
    if (Trace) std::printf("press %s %d,%d\n", widget->metaObject()->className(), point.x(), point.y());
    ClickAt(widget, point);
}

void KeyTo(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (Trace) std::printf("key %s %x %x\n", widget->metaObject()->className(), unsigned(key), unsigned(modifiers));
    Key(widget, key, modifiers);
}

void DescribeWidget(std::ostringstream& out, QWidget* w, int depth) {
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        out << std::string(2 * depth, ' ') << child->metaObject()->className();
        if (!child->objectName().isEmpty()) out << " '" << Text(child->objectName()) << "'";
        const QRect g = child->geometry();
        out << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        if (!child->isEnabled()) out << " disabled";
        if (auto* b = qobject_cast<QAbstractButton*>(child)) out << " \"" << Text(b->text()) << "\"";
        if (auto* l = qobject_cast<QLabel*>(child)) out << " \"" << Text(l->text()) << "\"";
        if (auto* a = qobject_cast<TAreaWn*>(child))
            out << " area " << a->Area << (a->IsTarget ? " target" : " base") << " requester " << a->ReqKind
                << " message \"" << Text(a->ShownMsg) << "\"";
        out << "\n";
        // DescribeScreen starts at depth 1, so the report goes six levels below a top-level
        // window; the deepest is indented by 12 spaces.
        if (depth < 6) DescribeWidget(out, child, depth + 1);
    }
}

}  // namespace

// The seed is mixed with a constant, so a generator elsewhere that takes the plain seed does not
// run through the same numbers as this one.
TClicker::TClicker(uint32_t seed, std::function<void(const std::string&)> onStuck)
    : random_(seed ^ 0x9E3779B9u), onStuck_(std::move(onStuck)) {}

TClicker::~TClicker() { Stop(); }

void TClicker::Start() {
    // A second call while running would start a second chain of ticks beside the first, since each
    // Tick sets the next one.
    if (running_) return;
    running_ = true;
    QTimer::singleShot(TickMs, qApp, [this] { Tick(); });
}

// Cancels no timer: the tick already set finds the flag cleared and returns without setting
// another. An action being delivered still runs to its end.
void TClicker::Stop() { running_ = false; }

std::string TClicker::Counts() const {
    return std::to_string(actions_) + " actions (" + std::to_string(byKind_[int(Kind::Popup)]) + " on menus, " +
           std::to_string(byKind_[int(Kind::Modal)]) + " on questions, " +
           std::to_string(byKind_[int(Kind::Captured)]) + " in captured waits, " +
           std::to_string(byKind_[int(Kind::Turn)]) + " in turns)";
}

std::string TClicker::DescribeScreen() {
    std::ostringstream out;
    out << "round " << Round << ", active empire " << ActiveEmp;
    if (GameWin) out << ", phase " << int(GameWin->Phase()) << ", turn " << GameWin->TurnIndex();
    out << ", command " << (OpCmd ? OpCmd->CmdId : 0) << ", GameEnding " << int(GameEnding) << "\n";
    QWidget* captured = CapturedWaitWindow();
    out << "captured wait: ";
    if (captured)
        out << captured->metaObject()->className() << " at " << captured->x() << "," << captured->y() << " "
            << captured->width() << "x" << captured->height() << (captured->isVisible() ? "" : " hidden") << "\n";
    else
        out << "none\n";
    if (QWidget* modal = QApplication::activeModalWidget()) out << "modal: " << Text(modal->windowTitle()) << "\n";
    if (QWidget* popup = QApplication::activePopupWidget())
        out << "popup: " << popup->metaObject()->className() << "\n";
    for (QWidget* top : VisibleTopLevels()) {
        out << "window " << top->metaObject()->className() << " \"" << Text(top->windowTitle()) << "\""
            << (top->isModal() ? " modal" : "") << (top->isEnabled() ? "" : " disabled");
        if (auto* d = qobject_cast<QDialog*>(top); d && !MessageBoxText(*d).isEmpty())
            out << " text \"" << Text(MessageBoxText(*d)) << "\"";
        out << "\n";
        DescribeWidget(out, top, 1);
    }
    return out.str();
}

void TClicker::Stuck(const std::string& why) {
    // Cleared before the report, so a tick that falls due while the callback runs does nothing.
    running_ = false;
    onStuck_(why + "\n" + DescribeScreen());
}

// What waits for a person now, the innermost first.
TClicker::Question TClicker::Current() const {
    Question q;
    // Kind::None tells Tick to do nothing this time; the next tick asks again.
    if (!GameWin || GameEnding) return q;
    // The order matters: a menu opened over a dialog, or a dialog opened during a captured wait,
    // has to be answered before what lies beneath it can go on. The turn itself comes last, when
    // nothing else waits.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        q.kind = Kind::Popup;
        q.widget = popup;
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        q.kind = Kind::Modal;
        q.widget = modal;
    } else if (QWidget* captured = CapturedWaitWindow()) {
        q.kind = Kind::Captured;
        q.widget = captured;
    } else if (!GameEnded && GameWin->Phase() == SeqPhase::InTurn && IsPerson(ActiveEmp) && !CPTurnBusy &&
               CmdsAreValid) {
        q.kind = Kind::Turn;
        // Gives each turn its own number as long as the turn index stays below 16: round 3, index
        // 2 is 50 and index 3 is 51.
        q.turn = Round * 16 + GameWin->TurnIndex();
    }
    return q;
}

// acting_ holds the questions whose actions are still being delivered, the outermost first. There
// can be several, because an action may open a loop in which further ticks act.
bool TClicker::InProgress(const Question& q) const {
    for (const Question& a : acting_)
        if (a == q) return true;
    return false;
}

// The next tick is set first, so the loop a press opens (a dialog, a
// captured wait) gets its ticks too; a tick inside the delivery of an action
// acts only on a question that the action brought up.
void TClicker::Tick() {
    if (!running_) return;
    QTimer::singleShot(TickMs, qApp, [this] { Tick(); });
    const SeqPhase phase = GameWin ? GameWin->Phase() : SeqPhase::Startup;
    // Packs round, turn index and phase into one number that is compared just for change. Round 2,
    // index 3, phase 1 gives (128 + 3) * 16 + 1 = 2097. With an index below 64 and a phase below
    // 16, no two states share a number.
    const long progress = (long(Round) * 64 + (GameWin ? GameWin->TurnIndex() : 0)) * 16 + int(phase);
    const auto now = std::chrono::steady_clock::now();
    // Any change restarts the clock. The limit is in real time, so it also catches a game that
    // hangs while the clicker has no question to act on, the setup included.
    if (progress != progress_) {
        progress_ = progress;
        progressAt_ = now;
    } else if (now - progressAt_ > std::chrono::seconds(MaxSecondsPerPhase) && !GameEnding) {
        return Stuck("no progress for " + std::to_string(MaxSecondsPerPhase) + " s");
    }
    if (phase == SeqPhase::Startup || phase == SeqPhase::Starting) return;  // the setup answers itself
    const Question q = Current();
    // Without the InProgress test, a tick in a loop opened by a press would act a second time on
    // the question that press is still answering.
    if (q.kind == Kind::None || InProgress(q)) return;
    // The first action of a new turn draws how many actions the person takes before it thinks of
    // ending: 2 to 61. Menus and dialogs in between do not count, as inTurn_ grows on Kind::Turn
    // alone.
    if (q.kind == Kind::Turn && (Round != lastRound_ || GameWin->TurnIndex() != lastTurnIndex_)) {
        lastRound_ = Round;
        lastTurnIndex_ = GameWin->TurnIndex();
        inTurn_ = 0;
        endAfter_ = 2 + Roll(60);
        endWanted_ = false;
    }
    // Counts tries in a row on one question; a different question starts again at 1. A turn is
    // exempt here, since it normally takes many actions, and has its own limit below.
    if (q == last_) {
        if (++onQuestion_ > MaxActionsPerQuestion && q.kind != Kind::Turn)
            return Stuck("a question nobody can answer: " + std::to_string(onQuestion_) + " tries on it");
    } else {
        last_ = q;
        onQuestion_ = 1;
    }
    if (q.kind == Kind::Turn && ++inTurn_ > MaxActionsPerTurn)
        return Stuck("a person's turn never ends: " + std::to_string(inTurn_) + " actions in it");
    // Ticks nested inside Act push and pop their own entries before it returns, so the pop below
    // removes exactly this one.
    acting_.push_back(q);
    ++actions_;
    ++byKind_[int(q.kind)];
    if (Trace)
        std::printf(
            "act %d on %s \"%s\": round %d emp %d (gold %d) phase %d command %d\n", int(q.kind),
            q.widget ? q.widget->metaObject()->className() : "-",
            q.widget ? Text(q.widget->windowTitle() + " " + q.widget->property("messageText").toString()).c_str() : "",
            int(Round), int(ActiveEmp), IsPerson(ActiveEmp) ? int(Empires[ActiveEmp].Gold) : 0, int(phase),
            OpCmd ? int(OpCmd->CmdId) : 0);
    Act(q);
    acting_.pop_back();
}

void TClicker::Act(const Question& q) {
    QWidget* w = q.widget;
    switch (q.kind) {
        case Kind::Popup:
            if (w) ActOnPopup(w);
            break;
        case Kind::Modal:
            if (w) ActOnModal(w);
            break;
        case Kind::Captured:
            if (w) ActOnCaptured(w);
            break;
        case Kind::Turn:
            ActOnTurn();
            break;
        case Kind::None:
            break;
    }
}

// A map point a person would press for an area: near its status box, on it.
QPoint TClicker::AimAt(int area) {
    const AreaRecord& a = Areas[area];
    const QPoint box(a.BoxX + StatusBoxWidth / 2, a.BoxY + StatusBoxHeight / 2);
    // Tries points up to 25 pixels from the box's centre on either axis: a centre of (200, 120)
    // gives x 175 to 225 and y 95 to 145. FindArea drops those that fall in a neighbour. After 30
    // misses the centre itself is used, whatever lies there.
    for (int tries = 0; tries < 30; ++tries) {
        const QPoint p = RandomPointIn(random_, QRect(box - QPoint(25, 25), QSize(51, 51)));
        if (FindArea(p) == area) return p;
    }
    return box;
}

// On the map: an area of a person, any area, or any point.
void TClicker::PressOnMap() {
    // 40 in 100 aim at a person's area, 35 at any area and 25 at any point. While no person holds
    // an area, the first share falls to the second. Areas count from 1, hence 1 + Roll(NumAreas).
    const int pick = Roll(100);
    std::vector<int> persons;
    for (int a = 1; a <= NumAreas; ++a)
        if (IsPerson(Areas[a].Owner)) persons.push_back(a);
    if (pick < 40 && !persons.empty()) return Press(MapWn, AimAt(persons[Roll(int(persons.size()))]));
    if (pick < 75 && NumAreas > 0) return Press(MapWn, AimAt(1 + Roll(NumAreas)));
    PressAnywhere(MapWn);
}

void TClicker::PressAnywhere(QWidget* widget) { Press(widget, RandomPointIn(random_, widget->rect())); }

void TClicker::PressKey(QWidget* widget) {
    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,  Qt::Key_Y,
                                   Qt::Key_N,      Qt::Key_O,      Qt::Key_C,     Qt::Key_Left, Qt::Key_Down};
    const Qt::Key key = keys[Roll(int(std::size(keys)))];
    KeyTo(widget, key, Chance(20) ? Qt::AltModifier : Qt::NoModifier);
}

// A null title means any visible menu. This just presses the title; the item is picked by
// ActOnPopup, in a later tick that finds the menu open. The '&' is taken out of a copy of the
// text, so the action keeps its mnemonic.
void TClicker::OpenMenu(const char* title) {
    QMenuBar* bar = MainWin ? MainWin->menuBar() : nullptr;
    if (!bar || !bar->isVisible()) return;
    std::vector<QAction*> titles;
    for (QAction* a : bar->actions())
        if (a->isVisible() && (!title || a->text().remove('&') == title)) titles.push_back(a);
    if (titles.empty()) return;
    const QRect r = bar->actionGeometry(titles[Roll(int(titles.size()))]);
    Press(bar, r.center());
}

void TClicker::ActOnPopup(QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    // The wish to end holds for one menu. It is taken and cleared before the chance of Escape, so
    // a menu closed unused leaves ActOnTurn to decide afresh.
    const bool wantEnd = endWanted_;
    endWanted_ = false;
    if (!menu || Chance(8)) return KeyTo(popup, Qt::Key_Escape);
    std::vector<QAction*> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        const QString text = a->text().remove('&');
        if (text.startsWith("Quit")) continue;  // the person never ends the program
        if (wantEnd && text == "End Turn") return Press(menu, menu->actionGeometry(a).center());
        items.push_back(a);
    }
    if (items.empty() || Chance(5)) return PressAnywhere(menu);  // a separator or a disabled item
    Press(menu, menu->actionGeometry(items[Roll(int(items.size()))]).center());
}

void TClicker::ActOnModal(QWidget* dialog) {
    auto* d = qobject_cast<QDialog*>(dialog);
    const QString text = d ? MessageBoxText(*d) : QString();
    std::vector<QAbstractButton*> buttons = VisibleOf<QAbstractButton>(dialog);
    std::erase_if(buttons, [](QAbstractButton* b) { return !b->isEnabled(); });
    // The person never ends the program itself.
    const bool keepPlaying = text.contains("Continue game");
    const bool stay = text.contains("End game?");
    // These two questions are settled before any roll, since a random button could stop the whole
    // game. If the expected button is missing, the dialog is treated like any other.
    if (keepPlaying || stay) {
        for (QAbstractButton* b : buttons)
            if (b->text().remove('&') == (keepPlaying ? "Yes" : "No")) return Press(b, b->rect().center());
    }
    // The shares fall through when they have no target: with no enabled button, a pick of 30 skips
    // the button branch and meets the next test, pick < 78, so Escape is sent.
    const int pick = Roll(100);
    if (pick < 70 && !buttons.empty()) {
        // "End Turn?" asked while ending is wanted: mostly Yes.
        if (endWanted_ || (inTurn_ > endAfter_ && d && d->windowTitle() == "End Turn" && Chance(80))) {
            for (QAbstractButton* b : buttons)
                if (b->text().remove('&') == "Yes") return Press(b, b->rect().center());
        }
        QAbstractButton* b = buttons[Roll(int(buttons.size()))];
        return Press(b, b->rect().center());
    }
    if (pick < 78) return KeyTo(dialog, Qt::Key_Escape);
    if (pick < 82) return KeyTo(dialog, Qt::Key_Return);
    if (pick < 88) {
        // A mnemonic of a button, or a plain letter.
        if (!buttons.empty() && Chance(60)) {
            const QString label = buttons[Roll(int(buttons.size()))]->text();
            // For "&Yes" the marker is at 0 and Alt+y is sent. A label with no marker, with one at
            // its very end, or with "&&" fails the test and gets a key from PressKey.
            const int amp = label.indexOf('&');
            if (amp >= 0 && amp + 1 < label.size() && label[amp + 1].isLetter()) {
                const char letter = char(label[amp + 1].toLower().toLatin1());
                KeyChar(dialog, letter, Qt::AltModifier);
                return;
            }
        }
        return PressKey(dialog);
    }
    if (pick < 94) {
        // Whatever the dialog draws itself (pictures, panels), or its background.
        std::vector<QWidget*> parts = VisibleOf<QWidget>(dialog);
        std::erase_if(parts, [](QWidget* w) { return !w->isEnabled(); });
        if (!parts.empty()) return PressAnywhere(parts[Roll(int(parts.size()))]);
    }
    PressAnywhere(dialog);
}

void TClicker::ActOnCaptured(QWidget* window) {
    // A press on a hidden window could not answer the wait, so this is reported at once instead of
    // after the limit of tries.
    if (!window->isVisible()) return Stuck("a captured wait on a window nobody can see");
    const int pick = Roll(100);
    if (auto* area = qobject_cast<TAreaWn*>(window); area && pick < 75) {
        // Mostly on a button of its requester, as a person aims.
        for (int tries = 0; tries < 40; ++tries) {
            const QPoint p = RandomPointIn(random_, area->rect());
            // OnReqButton takes a point relative to the picture, Press one relative to the window.
            // With the picture at (4, 20), window point (30, 40) is tested as (26, 20) but pressed
            // as (30, 40). If all 40 points miss, the press goes anywhere in the area window.
            if (area->OnReqButton(p - area->PictureOrigin())) return Press(area, p);
        }
    }
    if (window == MapWn && pick < 85) return PressOnMap();
    if (pick < 85) return PressAnywhere(window);
    if (pick < 92) return PressAnywhere(window->window());  // anywhere in the game, the wait drops it
    if (pick < 95) return OpenMenu(nullptr);
    PressKey(window);
}

void TClicker::ActOnTurn() {
    QWidget* top = MainWin;
    if (!top) return;
    // After some actions the person mostly ends its turn: "End" once taxed,
    // else Game > End Turn (which asks about the tax).
    if (inTurn_ > endAfter_ && Chance(35)) {
        if (MainMenu && MainMenu->isVisible() && MainMenu->TaxedFlag && Chance(70))
            return Press(MainMenu, ToQRect(MainMenu->BoxRect(0)).center());
        // Set before the press, because a tick may answer the menu before OpenMenu returns, and
        // ActOnPopup reads the flag to find "End Turn".
        endWanted_ = true;
        return OpenMenu("Game");
    }
    endWanted_ = false;
    // Each branch returns once it has a target; otherwise the pick goes on to the later tests.
    // With no command menu visible, a pick of 20 passes to the area windows, and with none of
    // those to the map.
    const int pick = Roll(100);
    if (pick < 36) {
        std::vector<TCmdMenu*> menus = VisibleOf<TCmdMenu>(top);
        if (!menus.empty()) {
            TCmdMenu* menu = menus[Roll(int(menus.size()))];
            // The count is tested first because Roll needs at least one box to choose from; a menu
            // without commands gets a press anywhere.
            if (menu->CmdCount > 0) return Press(menu, ToQRect(menu->BoxRect(short(Roll(menu->CmdCount)))).center());
            return PressAnywhere(menu);
        }
    }
    if (pick < 50) {
        std::vector<TAreaWn*> areas = VisibleOf<TAreaWn>(top);
        if (!areas.empty()) {
            TAreaWn* area = areas[Roll(int(areas.size()))];
            // Skipped when the area shows no requester, as there is no button to aim at. Otherwise
            // 20 random points are tried before pressing anywhere.
            for (int tries = 0; tries < 20 && area->ReqKind != ReqKindNone; ++tries) {
                const QPoint p = RandomPointIn(random_, area->rect());
                if (area->OnReqButton(p - area->PictureOrigin())) return Press(area, p);
            }
            return PressAnywhere(area);
        }
    }
    if (pick < 70 && MapWn && MapWn->isVisible()) return PressOnMap();
    if (pick < 76 && TitleBarWn && TitleBarWn->isVisible()) {
        // Mostly on a card (a holding card played from the title bar).
        const TRect& slot = TitleBarWn->Layout().CardSlot[Roll(3)];
        if (Chance(60)) return Press(TitleBarWn, RandomPointIn(random_, ToQRect(slot)));
        return PressAnywhere(TitleBarWn);
    }
    if (pick < 82) return OpenMenu(nullptr);
    if (pick < 86) return OpenMenu(OpCmd ? "Special" : "Status");  // gold operations in the middle of a command
    if (pick < 90) {
        std::vector<TWindow*> windows = VisibleOf<TWindow>(top);
        if (!windows.empty()) return PressAnywhere(windows[Roll(int(windows.size()))]);
    }
    if (pick < 94) {
        // The windows beside the game's (the status windows).
        std::vector<QWidget*> others;
        // Menus are left out because an open one is a question of its own, answered by ActOnPopup.
        for (QWidget* w : VisibleTopLevels())
            if (w != top && !qobject_cast<QMenu*>(w)) others.push_back(w);
        if (!others.empty()) {
            QWidget* other = others[Roll(int(others.size()))];
            return Chance(50) ? KeyTo(other, Qt::Key_Escape) : PressAnywhere(other);
        }
    }
    if (pick < 96) return KeyTo(top, Qt::Key_Escape);
    if (pick < 98) return PressKey(top);
    PressAnywhere(top);  // often on nothing that takes a press
}
