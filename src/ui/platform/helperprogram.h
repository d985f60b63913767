/** @file helperprogram.h Another program run to its end, fed on its standard input, within a time limit. */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// Runs program with args, hands it input and waits at most timeoutMs for it
// to end. Its standard output when it ended normally with status 0; else
// nullopt and the reason in error (the program is killed when late).
// Nothing of the game runs meanwhile.
std::optional<QByteArray> RunHelperProgram(const QString& program, const QStringList& args, const QByteArray& input,
                                           int timeoutMs, std::string& error);
