/** @file gamekeys.cpp The keys of a person's turn handed to the game's windows as their presses. */
#include "ui/gamekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "app/tlutils.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/titlebar.h"

namespace {

// Watches the key presses of the whole application and turns those meant for the game window into
// mouse presses on its windows. The filter lets a key through untouched unless it reached a game
// widget, no dialog or popup is open and ValidEmp holds. It then asks the windows in a fixed order
// through EvKey, and the first that uses the key ends the search. Installing and removing the
// filter is tied to the life of the one object in keys.
class GameKeys : public QObject {
public:
    explicit GameKeys(QWidget* frame) : frame_(frame) { qApp->installEventFilter(this); }
    ~GameKeys() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // The test of frame_ must precede IsGameReceiver, which dereferences it.
        if (event->type() != QEvent::KeyPress || !frame_ || !IsGameReceiver(target)) return false;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !ValidEmp()) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        for (TWindow* window : Windows()) {
            // The area windows and the map may be null here, and a menu hidden under the phase
            // header must not answer keys.
            if (!window || !window->isVisible() || !window->isEnabled()) continue;
            const TKeyAnswer answer = window->EvKey(key);
            if (!answer.used) continue;
            // A key can be used without a press and is swallowed all the same. The loop ends here,
            // so the listed pointers are not read again after the press.
            if (answer.press) window->EvLButtonDown(*answer.press);
            return true;
        }
        return false;
    }

private:
    // A window system gives a key to the focus widget of the game's window,
    // or to that window when nothing there has the focus.
    bool IsGameReceiver(QObject* target) const {
        // An application filter also sees events for objects that are no widgets, for which the
        // cast below would be invalid.
        if (!target->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(target);
        if (widget == frame_->window() || widget == frame_) return true;
        return widget->window() == frame_->window() &&
               (qobject_cast<TMapWn*>(widget) || qobject_cast<TCmdMenu*>(widget) || qobject_cast<TAreaWn*>(widget) ||
                widget == TitleBarWn || widget == frame_->window()->focusProxy() ||
                (qobject_cast<QMainWindow*>(frame_->window()) &&
                 widget == static_cast<QMainWindow*>(frame_->window())->centralWidget()));
    }
    std::vector<TWindow*> Windows() const {
        // The order is the priority: the target's window is asked before the base's, and the map
        // last.
        std::vector<TWindow*> windows{TargetAWn, BaseAWn};
        for (TCmdMenu* menu : frame_->findChildren<TCmdMenu*>()) windows.push_back(menu);
        windows.push_back(MapWn);
        return windows;
    }

    // Becomes null by itself if the frame is destroyed while the filter is still installed.
    QPointer<QWidget> frame_;
};

GameKeys* keys = nullptr;

}  // namespace

// Any earlier filter goes first, so at most one is installed and keys owns it.
void InstallGameKeys(QWidget* frame) {
    RemoveGameKeys();
    keys = new GameKeys(frame);
}

void RemoveGameKeys() {
    delete keys;
    keys = nullptr;
}
