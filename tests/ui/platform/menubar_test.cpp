/** @file menubar_test.cpp Menu bars from tables: items, separators, mnemonics, check marks, enablers and the keyboard. */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "ui/platform/menubar.h"

namespace {

const std::vector<MenuRow> Table = {
    {MenuRow::Popup, 0, "&Game"},  {MenuRow::Item, 101, "&End Turn"},       {MenuRow::Separator},
    {MenuRow::Item, 102, "&Quit"}, {MenuRow::EndPopup},                     {MenuRow::Popup, 0, "&Maps"},
    {MenuRow::Item, 201, "&Political"}, {MenuRow::Item, 202, "Sea && Land"}, {MenuRow::EndPopup},
};

TEST(MenuBar, BuiltFromTheTableWithCommandsAndChecks) {
    QMenuBar bar;
    std::vector<int> picked;
    TMenuBar menu(&bar, Table, [&](int id) { picked.push_back(id); }, nullptr);
    ASSERT_EQ(bar.actions().size(), 2);
    QMenu* game = bar.actions()[0]->menu();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(bar.actions()[0]->text(), "&Game");
    ASSERT_EQ(game->actions().size(), 3);
    EXPECT_TRUE(game->actions()[1]->isSeparator());
    EXPECT_EQ(menu.Action(202)->text(), "&Sea && Land");  // a letter of its own, the ampersand kept

    menu.CheckItem(201, true);
    EXPECT_TRUE(menu.Action(201)->isChecked());
    menu.Action(201)->trigger();  // picking does not toggle the mark by itself
    EXPECT_TRUE(menu.IsChecked(201));
    EXPECT_TRUE(menu.Action(201)->isChecked());
    menu.Action(202)->trigger();
    EXPECT_FALSE(menu.Action(202)->isChecked());
    menu.CheckItem(201, false);
    EXPECT_FALSE(menu.Action(201)->isChecked());
    EXPECT_EQ(picked, (std::vector<int>{201, 202}));
}

TEST(MenuBar, EnablersRunWheneverAMenuOpens) {
    QMenuBar bar;
    bool gameOver = false;
    TMenuBar menu(&bar, Table, nullptr, [&](int id) { return !(gameOver && id == 101); });
    QMenu* game = bar.actions()[0]->menu();
    emit game->aboutToShow();
    EXPECT_TRUE(menu.Action(101)->isEnabled());
    gameOver = true;
    emit game->aboutToShow();
    EXPECT_FALSE(menu.Action(101)->isEnabled());
    EXPECT_TRUE(menu.Action(102)->isEnabled());
}

// The bar opens from the keyboard: Alt with a menu's underlined letter opens
// it, a letter picks an entry there (one the table gave no letter gets the
// first free one: "Sea && Land" answers S), and Alt alone puts the focus on
// the bar, where the arrow keys and Return reach every menu.
TEST(MenuBar, OpensFromTheKeyboard) {
    QMainWindow window;
    window.menuBar()->setNativeMenuBar(false);
    window.setCentralWidget(new QWidget);
    window.resize(300, 200);
    std::vector<int> picked;
    TMenuBar menu(window.menuBar(), Table, [&](int id) { picked.push_back(id); }, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenu* maps = window.menuBar()->actions()[1]->menu();

    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return maps->isVisible(); }, 1000));
    QTest::keyClick(maps, Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picked.empty(); }, 1000));
    EXPECT_EQ(picked, std::vector<int>{202});

    picked.clear();
    QTest::keyClick(&window, Qt::Key_Alt);  // press and release: the bar takes the keys
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QTest::keyClick(window.menuBar(), Qt::Key_Down);  // opens Maps
    ASSERT_TRUE(QTest::qWaitFor([&] { return maps->isVisible(); }, 1000));
    QTest::keyClick(maps, Qt::Key_Return);  // its first entry
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picked.empty(); }, 1000));
    EXPECT_EQ(picked, std::vector<int>{201});
}

}  // namespace
