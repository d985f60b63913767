/** @file scenariotext.h The short description kept beside a scenario file. */
#pragma once

#include <QString>

// The longest description shown; the rest of a longer file is left out.
constexpr int ScenarioTextMaxChars = 1200;

// The file that describes the scenario at `scenarioPath`: the same name with
// ".txt" in the same folder ("1100.SCN" -> "1100.txt").
QString ScenarioTextPath(const QString& scenarioPath);

// That file's text as one paragraph (UTF-8, runs of white space made one
// space), at most ScenarioTextMaxChars characters; empty when there is none
// or it cannot be read.
QString ScenarioDescription(const QString& scenarioPath);
