/** @file deferred_test.cpp Objects deleted from inside their own handlers live until the handler returns. */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "ui/platform/deferred.h"

namespace {

struct Command {
    static int alive;
    Command() { ++alive; }
    ~Command() { --alive; }
};
int Command::alive = 0;

Command* CurrentCommand = nullptr;
QWidget* CurrentWindow = nullptr;

TEST(DeferDelete, ClearsThePointerAtOnceAndDeletesLater) {
    CurrentCommand = new Command;
    CurrentWindow = new QWidget;
    CurrentWindow->show();
    QPointer<QWidget> window = CurrentWindow;

    DeferDelete(CurrentCommand);
    DeferDelete(CurrentWindow);
    EXPECT_EQ(CurrentCommand, nullptr);
    EXPECT_EQ(CurrentWindow, nullptr);
    EXPECT_EQ(Command::alive, 1);  // still usable by the handler on the stack
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());

    FlushDeferredDeletes();
    EXPECT_EQ(Command::alive, 0);
    EXPECT_FALSE(window);
    DeferDelete(CurrentCommand);  // a null pointer is fine
}

}  // namespace
