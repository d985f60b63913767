/** @file menubar_test.cpp Menu bars from tables: items, separators, mnemonics, check marks, enablers and the keyboard. */
#include "ui/platform/menubar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/input.h"
#include "support/person.h"

namespace {

const std::vector<MenuRow> Table = {
    {MenuRow::Popup, 0, "&Game"},  {MenuRow::Item, 101, "&End Turn"},       {MenuRow::Separator},
    {MenuRow::Item, 102, "&Quit"}, {MenuRow::EndPopup},                     {MenuRow::Popup, 0, "&Maps"},
    {MenuRow::Item, 201, "&Political"}, {MenuRow::Item, 202, "Sea && Land"}, {MenuRow::EndPopup},
};

// A main window with its bar drawn by Qt, as the game's.
struct BarWindow : QMainWindow {
    BarWindow() {
        menuBar()->setNativeMenuBar(false);
        setCentralWidget(new QWidget);
        resize(300, 200);
    }
};

// Items are picked with clicks on the bar and on the menu's own window.
TEST(MenuBar, BuiltFromTheTableWithCommandsAndChecks) {
    BarWindow window;
    QMenuBar& bar = *window.menuBar();
    std::vector<int> picked;
    TMenuBar menu(&bar, Table, [&](int id) { picked.push_back(id); }, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(bar.actions().size(), 2);
    QMenu* game = bar.actions()[0]->menu();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(bar.actions()[0]->text(), "&Game");
    ASSERT_EQ(game->actions().size(), 3);
    EXPECT_TRUE(game->actions()[1]->isSeparator());
    EXPECT_EQ(menu.Action(202)->text(), "&Sea && Land");  // a letter of its own, the ampersand kept

    menu.CheckItem(201, true);
    EXPECT_TRUE(menu.Action(201)->isChecked());
    EXPECT_TRUE(ClickMenuItem(&bar, menu.Action(201)));  // picking does not toggle the mark by itself
    EXPECT_TRUE(menu.IsChecked(201));
    EXPECT_TRUE(menu.Action(201)->isChecked());
    EXPECT_TRUE(ClickMenuItem(&bar, menu.Action(202)));
    EXPECT_FALSE(menu.Action(202)->isChecked());
    menu.CheckItem(201, false);
    EXPECT_FALSE(menu.Action(201)->isChecked());
    EXPECT_EQ(picked, (std::vector<int>{201, 202}));
}

// A greyed item, clicked, does nothing and leaves its menu open.
TEST(MenuBar, EnablersRunWheneverAMenuOpens) {
    BarWindow window;
    bool gameOver = false;
    std::vector<int> picked;
    TMenuBar menu(
        window.menuBar(), Table, [&](int id) { picked.push_back(id); },
        [&](int id) { return !(gameOver && id == 101); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(ClickMenuItem(window.menuBar(), menu.Action(101)));
    EXPECT_TRUE(menu.Action(101)->isEnabled());
    gameOver = true;
    EXPECT_FALSE(ClickMenuItem(window.menuBar(), menu.Action(101)));
    EXPECT_FALSE(menu.Action(101)->isEnabled());
    EXPECT_TRUE(menu.Action(102)->isEnabled());
    EXPECT_EQ(picked, std::vector<int>{101});
}

// The bar opens from the keyboard: Alt with a menu's underlined letter opens
// it, a letter picks an entry there (one the table gave no letter gets the
// first free one: "Sea && Land" answers S), and Alt alone puts the focus on
// the bar, where the arrow keys and Return reach every menu.
TEST(MenuBar, OpensFromTheKeyboard) {
    BarWindow window;
    std::vector<int> picked;
    TMenuBar menu(window.menuBar(), Table, [&](int id) { picked.push_back(id); }, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenu* maps = window.menuBar()->actions()[1]->menu();

    Key(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return maps->isVisible(); }, 1000));
    Key(maps, Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picked.empty(); }, 1000));
    EXPECT_EQ(picked, std::vector<int>{202});

    picked.clear();
    Key(&window, Qt::Key_Alt);  // press and release: the bar takes the keys
    Key(&window, Qt::Key_Right);
    Key(&window, Qt::Key_Down);  // opens Maps
    ASSERT_TRUE(QTest::qWaitFor([&] { return maps->isVisible(); }, 1000));
    Key(maps, Qt::Key_Return);  // its first entry
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picked.empty(); }, 1000));
    EXPECT_EQ(picked, std::vector<int>{201});
}

}  // namespace
