/** @file turn_fixture.h A human player's turn on a game window, for the tests of commands and command menus. */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "ops/opcmd.h"

// Game messages posted to the game window, kept instead of run.
struct GameMessageSpy : QObject {
    std::vector<int> messages;
    bool eventFilter(QObject* target, QEvent* event) override;
};

// A command that counts its endings and may refuse to be replaced.
struct TSpyCmd : TOpCmd {
    TSpyCmd(short id, bool canEnd = true);
    ~TSpyCmd() override;
    bool CanEnd() override { return canEnd; }

    bool canEnd;
    static int endings;  ///< destructors run so far
};

// The game window with its map and title bar, empire 1 of two playing by
// hand: 3 operations, 10 gold, court in area 1, which it owns.
class TurnFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers every modal box with a press on its button for `answer`, noting
    // its caption and text.
    void AnswerBoxes(int answer, std::function<void()> whileOpen = nullptr);
    // A press on a point of a window, through its top-level window, as the
    // player's.
    static void Click(QWidget* window, QPoint point);
    // The colour of a window's pixel as it is painted, 0x00BBGGRR.
    static uint32_t Painted(QWidget* window, QPoint point);

    GameMessageSpy spy;
    std::vector<QString> boxes;  ///< "caption: text" of every box answered
};
