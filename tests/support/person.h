/** @file person.h A person's answers to dialogs and picks from the menu bar, made of input.h's presses and keys. */
#pragma once

#include <QObject>
#include <QString>
#include <Qt>
#include <functional>
#include <string>

class QAbstractButton;
class QAction;
class QDialog;
class QListWidget;
class QMenuBar;
class QWidget;

// Runs a person's `act` on an open dialog and waits until the dialog has
// closed (a mnemonic presses its button after a short animation). When it
// stays open the test fails with `what` and the dialog is closed with
// Cancel, so nothing blocks.
void ExpectCloses(QDialog& dialog, const std::function<void()>& act, const std::string& what);
// Clicks the button that gives `answer` (IDOK, IDYES, ...) through the
// window; fails when there is none or the click does not close the dialog.
void PressAnswer(QDialog& dialog, int answer);
// Whether the dialog shows a button that gives `answer`.
bool HasAnswer(const QDialog& dialog, int answer);
// A key through the dialog's window that closes it (Escape, Alt+Y, ...).
void PressClosingKey(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks a check box, radio button or push button through its window;
// fails when it is hidden or greyed, where a person could not click it.
void ClickButton(QAbstractButton* button);
// Clicks row `row` of a list through its window, scrolled into sight first
// as a person would.
void ClickListRow(QListWidget* list, int row);
// Selects all a text field holds and types `text` over it through the window.
void TypeText(QWidget* field, const QString& text);

// Opens the bar's menu that holds `item` with a click on its title, then
// clicks the item in the popup. False when the item is greyed: the click
// then does nothing and the menu is closed with Escape.
bool ClickMenuItem(QMenuBar* bar, QAction* item);
// The same with the keys: Alt and the menu's underlined letter, then the
// item's letter.
bool KeyMenuItem(QMenuBar* bar, QAction* item);

// Notes whether `watched` is deleted while a press is being handled, before
// its release reaches the window: a window deleted from its own handler.
class PressDeletionWatch : public QObject {
public:
    explicit PressDeletionWatch(QObject* watched);
    ~PressDeletionWatch() override;
    bool DeletedInAPress() const { return deletedInAPress_; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool pressing_ = false;
    bool deletedInAPress_ = false;
};
