/** @file format.cpp Figures with their intervals as the tournament's tables and CSV files write them. */
#include "format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Turns numbers and estimates into the short texts that the tables and CSV files share. Missing
// data has a fixed look: an estimate with n at 0 becomes "-", one whose low interval end is NaN
// shows its value alone, and a NaN leaves a CSV field empty. Printed does the number formatting,
// and arguments its format does not use are ignored.
std::string Printed(const char* format, double a, double b = 0, double c = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

size_t TerminalWidth(const std::string& text) {
    size_t width = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and add no width, so a letter of two bytes
    // counts once.
    for (unsigned char c : text) width += (c & 0xC0) != 0x80;
    return width;
}

}  // namespace

std::string PercentText(const Estimate& e) {
    if (e.n == 0) return "-";
    if (std::isnan(e.ci.low)) return Printed("%.1f %%", 100 * e.value);
    return Printed("%.1f %% [%.1f, %.1f]", 100 * e.value, 100 * e.ci.low, 100 * e.ci.high);
}

std::string MeanText(const Estimate& e, int decimals) {
    if (e.n == 0) return "-";
    const std::string one = "%." + std::to_string(decimals) + "f";
    if (std::isnan(e.ci.low)) return Printed(one.c_str(), e.value);
    return Printed((one + " [" + one + ", " + one + "]").c_str(), e.value, e.ci.low, e.ci.high);
}

std::string PValueText(double p) {
    if (p < 1e-12) return "<1e-12";
    if (p < 0.001) return Printed("%.1e", p);
    return Printed("%.4f", p);
}

std::string CsvNumber(double value) { return std::isnan(value) ? "" : Printed("%.6g", value); }

std::string CsvText(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside the text is doubled, as CSV readers expect.
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Pad(const std::string& text, size_t width, bool right) {
    const size_t have = TerminalWidth(text);
    // A text already as wide as width gets no spaces and is not cut.
    const std::string spaces(have < width ? width - have : 0, ' ');
    return right ? spaces + text : text + spaces;
}
