/** @file menubar_test.cpp Menu bars from tables: items, separators, mnemonics, check marks and enablers. */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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
    EXPECT_EQ(menu.Action(202)->text(), "Sea && Land");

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

}  // namespace
