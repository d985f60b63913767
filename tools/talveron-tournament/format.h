/** @file format.h Figures with their intervals as the tournament's tables and CSV files write them. */
#pragma once

#include <string>

#include "tourstats.h"

// "24.0 % [14.3, 37.4]"
std::string PercentText(const Estimate& e);
// "3.10 [2.71, 3.49]"
std::string MeanText(const Estimate& e, int decimals);
// "0.0215", "<1e-12"
std::string PValueText(double p);
// A number for a CSV field: empty when it is not one.
std::string CsvNumber(double value);
// A text for a CSV field, quoted when it must be.
std::string CsvText(const std::string& text);
// The text padded with spaces to width characters of the terminal (UTF-8 aware).
std::string Pad(const std::string& text, size_t width, bool right = false);
