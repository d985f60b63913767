/** @file mapwn_fixture.h A small hand-built map of six areas for the map window's tests. */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/areadef.h"
#include "ui/mapwn.h"

// Six areas (shapes in MapFixture.cpp):
//   1  30 x 24 rectangle at (200,20), box inside at (210,25)
//   2  20 x 20 square at (260,20), box outside to its right at (282,22)
//   3  30 x 30 ring at (200,80) with a 10 x 10 hole at (210,90), box at (202,82)
//   4..6  24 x 24 squares at (260,80), (300,20), (300,80), box at (+7,+5)
// Four empires with distinct colours; nothing owned until a test says so.
class MapFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The colour of a map pixel, 0x00BBGGRR.
    uint32_t Px(int x, int y) const;
    // The 10 x 14 box of an area as text, one character per pixel, by the
    // first colour of `legend` that matches ('?' for none).
    std::vector<std::string> Box(int area, const std::vector<std::pair<char, uint32_t>>& legend) const;
    // Colour of stripe k (1 bottom .. 3 top) of an area's box.
    uint32_t Stripe(int area, int k) const;
    // Colour of the area's box at its middle separator row, which only a
    // solid box fills.
    uint32_t BoxSolid(int area) const;
    // A pixel of the area's shape well away from its box.
    uint32_t AreaPx(int area) const;

    QTemporaryDir dir;
    std::unique_ptr<TMapWn> map;
};

constexpr uint32_t Black = 0x000000, White = 0xFFFFFF;

// Empire colours of the fixture.
uint32_t FixtureMain(int e);
uint32_t FixtureAlt(int e);
uint32_t FixtureText(int e);
