/** @file helperprogram.cpp Another program run to its end, fed on its standard input, within a time limit. */
#include "ui/platform/helperprogram.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

// Runs the helper in one blocking sequence: start, hand over the input, wait for the end, then
// collect the output. Each way of failing fills error and returns nullopt, and error is left
// untouched on success.
std::optional<QByteArray> RunHelperProgram(const QString& program, const QStringList& args, const QByteArray& input,
                                           int timeoutMs, std::string& error) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        error = program.toStdString() + " does not start: " + process.errorString().toStdString();
        return std::nullopt;
    }
    process.write(input);
    process.closeWriteChannel();
    // The limit covers starting and running together: of 5000 ms, a start that took 1200 leaves
    // 3800. The floor of 1 matters because a negative time would make waitForFinished wait without
    // end.
    const int left = std::max(1, timeoutMs - int(clock.elapsed()));
    if (!process.waitForFinished(left)) {
        process.kill();
        process.waitForFinished(1000);
        error = program.toStdString() + " gave no answer within " + std::to_string(timeoutMs) + " ms";
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program.toStdString() + " ended with status " + std::to_string(process.exitCode());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}
