/** @file turnsnapshot.h The game as a computer turn starts, as bytes another process can play on from. */
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>

#include "state/areadef.h"

// The records in the saved game's layout, and what the round's sequence
// holds besides: whose turn it is, the order, the trades made this turn and
// the end-of-game rule's count.
struct TTurnSnapshot {
    QByteArray image;  ///< GameImage()
    int16_t activeEmp = 0;
    int16_t turnIndex = 0;
    int16_t turnOrder[MaxEmpires + 1] = {};
    uint8_t tradeFlag[MaxAreas + 1] = {};
    int16_t extraRounds = 0;
    uint8_t endWarned = 0;
    uint8_t roundBanked = 0;

    QByteArray Bytes() const;
    // Checks the layout and every index; the records are checked when read.
    static std::optional<TTurnSnapshot> FromBytes(const QByteArray& bytes, std::string& error);
};
