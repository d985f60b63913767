/** @file person.cpp Dialog answers, clicks on controls, typing and menu picks, all through the top-level windows. */
#include "support/person.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "support/input.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/mnemonics.h"

namespace {

// The menu of the bar that holds `item`, with its title.
QAction* TitleOf(QMenuBar* bar, QAction* item) {
    for (QAction* title : bar->actions())
        if (title->menu() && title->menu()->actions().contains(item)) return title;
    return nullptr;
}

// Closes a menu a pick left open, as a person does with Escape.
bool ClosedAfterPick(QMenu* menu, QAction* item) {
    if (!menu->isVisible()) return true;
    EXPECT_FALSE(item->isEnabled()) << "the pick of " << item->text().toStdString() << " did not close its menu";
    Key(menu, Qt::Key_Escape);
    (void)QTest::qWaitFor([&] { return !menu->isVisible(); }, 1000);
    return false;
}

// The shown, enabled button that answers `answer`: the game's dialogs mark
// it so, or name it by the number (dialogs with buttons of their own).
QAbstractButton* AnswerButton(const QDialog& dialog, int answer) {
    QAbstractButton* named = nullptr;
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        if (button->property("dialogAnswer").toInt() == answer) return button;
        if (qobject_cast<QPushButton*>(button) && button->objectName() == QString::number(answer)) named = button;
    }
    return named;
}

}  // namespace

void ExpectCloses(QDialog& dialog, const std::function<void()>& act, const std::string& what) {
    QPointer<QDialog> open = &dialog;
    act();
    (void)QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 1000);
    if (open && open->isVisible()) {
        ADD_FAILURE() << what << " did not close " << open->windowTitle().toStdString();
        AnswerDialog(*open, IDCANCEL);
    }
}

void PressAnswer(QDialog& dialog, int answer) {
    ExpectCloses(
        dialog,
        [&] {
            if (QAbstractButton* button = AnswerButton(dialog, answer))
                Click(button);
            else
                ADD_FAILURE() << "no button answers " << answer;
        },
        "the click on answer " + std::to_string(answer));
}

bool HasAnswer(const QDialog& dialog, int answer) { return AnswerButton(dialog, answer) != nullptr; }

void PressClosingKey(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ExpectCloses(
        dialog, [&] { Key(&dialog, key, modifiers); }, "the key " + std::to_string(int(key)));
}

void ClickButton(QAbstractButton* button) {
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString() << " cannot be clicked";
    // A check box or radio button takes clicks on its mark and its label,
    // which need not fill the width its layout gave it.
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        const int mark = button->style()->pixelMetric(
            qobject_cast<QCheckBox*>(button) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
        at.setX(mark / 2 + 1);
    }
    ClickAt(button, at);
}

void ClickListRow(QListWidget* list, int row) {
    ASSERT_TRUE(list && list->item(row)) << "no row " << row;
    list->scrollToItem(list->item(row));
    ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
}

void TypeText(QWidget* field, const QString& text) {
    ASSERT_TRUE(field);
    if (!field->hasFocus()) Click(field);
    Key(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) Key(field, Qt::Key_Delete);
    // Each character with the key that types it; one without a key of its
    // own comes as text alone, as an input method composes it.
    for (QChar c : text) {
        const bool keyed = c.unicode() < 0x80 && (c.isLetterOrNumber() || c == ' ' || c == '-');
        const Qt::Key key = keyed ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, TopWindowOf(field), key, QString(c), Qt::NoModifier);
    }
}

bool ClickMenuItem(QMenuBar* bar, QAction* item) {
    QAction* title = TitleOf(bar, item);
    EXPECT_TRUE(title) << "no menu holds " << item->text().toStdString();
    if (!title) return false;
    QMenu* menu = title->menu();
    ClickAt(bar, bar->actionGeometry(title).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 1000)) {
        ADD_FAILURE() << "the click on " << title->text().toStdString() << " did not open its menu";
        return false;
    }
    ClickAt(menu, menu->actionGeometry(item).center());
    return ClosedAfterPick(menu, item);
}

bool KeyMenuItem(QMenuBar* bar, QAction* item) {
    QAction* title = TitleOf(bar, item);
    EXPECT_TRUE(title) << "no menu holds " << item->text().toStdString();
    if (!title) return false;
    QMenu* menu = title->menu();
    const QChar menuLetter = MnemonicOf(title->text()), itemLetter = MnemonicOf(item->text());
    EXPECT_FALSE(menuLetter.isNull() || itemLetter.isNull()) << item->text().toStdString() << " has no letter";
    KeyChar(bar, menuLetter.toLatin1(), Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 1000)) {
        ADD_FAILURE() << "Alt+" << menuLetter.toLatin1() << " did not open " << title->text().toStdString();
        return false;
    }
    KeyChar(menu, itemLetter.toLatin1());
    return ClosedAfterPick(menu, item);
}

PressDeletionWatch::PressDeletionWatch(QObject* watched) {
    qApp->installEventFilter(this);
    connect(watched, &QObject::destroyed, this, [this] { deletedInAPress_ = deletedInAPress_ || pressing_; });
}

PressDeletionWatch::~PressDeletionWatch() { qApp->removeEventFilter(this); }

bool PressDeletionWatch::eventFilter(QObject* target, QEvent* event) {
    if (target->isWindowType() && event->type() == QEvent::MouseButtonPress) pressing_ = true;
    if (target->isWindowType() && event->type() == QEvent::MouseButtonRelease) pressing_ = false;
    return false;
}
