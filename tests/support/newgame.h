/** @file newgame.h A new game of a committed scenario played through its turns, and helpers to click on its map. */
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QDialog;

// A point on the area's own shape, found through the map's hit test.
QPoint PointIn(int16_t area);
// Lists a and b as land neighbours of each other.
void LinkAreas(int a, int b);

// Holds the game messages back for its life, as the computer's turn handler
// would be running, and posts them when it ends: a turn's own 1259 must not
// run inside a command the test plays for the computer.
class HeldGameMessages : public QObject {
public:
    HeldGameMessages();
    ~HeldGameMessages() override;
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    std::vector<int> held_;
};

// The program started on a new game of 1100 with one empire played by the
// computer and every other by hand, its files in a folder of their own.
// Its dialogs are answered by clicks through their windows; message boxes
// Yes, or OK where that is all they offer ("Continue game?" No), each
// written down.
class NewGameOf1100 : public ::testing::Test {
protected:
    NewGameOf1100(short computerEmpire, uint32_t seed) : computerEmpires_{computerEmpire}, seed_(seed) {}
    // The same with every empire listed played by the computer.
    NewGameOf1100(std::vector<short> computerEmpires, uint32_t seed)
        : computerEmpires_(std::move(computerEmpires)), seed_(seed) {}
    void SetUp() override;
    void TearDown() override;

    // Plays round 1 to its end, calling onTurn at the start of each turn;
    // goldAtTurnStart then holds the gold each empire held as the turn began.
    // The game's invariants are checked at every turn's start.
    void PlayRound(const std::function<void()>& onTurn);

    QTemporaryDir dir;
    QString oldDir;
    QStringList boxes;  ///< "caption: text" of every message box
    // Tried first on every dialog; true when it answered it.
    std::function<bool(QDialog&)> ownAnswer;
    std::vector<int16_t> goldAtTurnStart;

private:
    void Answer(QDialog& d);
    bool IsComputerEmpire(int e) const;

    std::vector<short> computerEmpires_;
    uint32_t seed_;
};
