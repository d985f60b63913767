/** @file scenario.h The scenario tables and the scenario files made from them. */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "mapbuild.h"

struct EmpireDef {
    QString tag, shortName, longName;
    uint32_t textColor = 0, mainColor = 0, altColor = 0;
    int court = 0;
    int religion = 0, language = 0;
    int gold = 0;
    int statures[3] = {0, 0, 0};
    int kingYears = 0;
    bool computer = true;
};

struct AreaState {
    int owner = 0;  // empire 1..8
    int religion = 0, language = 0;
    int popVal = 0, normSS = 0, curSS = 0;
    bool seaFaring = false;
    int forts = 0, armies = 0;
    uint16_t ties = 0, claims = 0;
    int mpType = 0, mpMaxApp = 0, mpProb = 0;
    int courtCost = 10;
};

struct Scenario {
    QString title, fileName, sourcePath;
    int firstYear = 0, rounds = 0;
    uint8_t options[5] = {1, 1, 0, 0, 0};
    std::vector<EmpireDef> empires;         // empires[e - 1] is empire e
    std::vector<AreaState> areas;           // index 1..85
    std::vector<std::vector<int>> ratings;  // [e][f], 1-based, this empire's rating of f
};

std::vector<Scenario> ReadScenarios(const QString& dir, const MapData& map);
QByteArray ScenarioFileBytes(const Scenario& s, const MapData& map);
void PrintReport(const MapData& map, const std::vector<Scenario>& scenarios);
