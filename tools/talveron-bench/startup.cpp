/** @file startup.cpp Start-up to the first paint of "Startup Options", against a minimal Qt window. */
#include "startup.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/talveron.h"
#include "ui/platform/fontsetup.h"
#include "timing.h"

// Handed to posix_spawn, so the children inherit the parent's environment, including the
// QT_QPA_PLATFORM that main may have set.
extern char** environ;

namespace {

// Ends the process at the first paint of a window with the title.
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QString title) : title_(std::move(title)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // The type check makes the cast below valid, as not every object that gets a paint event
        // is a widget. Asking for window() lets a child widget's paint count for its window. The
        // filter runs before the target, so the process ends when the paint is delivered, not when
        // it is finished.
        if (event->type() == QEvent::Paint && target->isWidgetType() &&
            static_cast<QWidget*>(target)->window()->windowTitle() == title_) {
            // The peak of this process image alone: the rusage figure would carry the
            // parent's memory over from before exec.
            QFile status(QStringLiteral("/proc/self/status"));
            // The label is cut off: "VmHWM:   51200 kB" is printed as "51200 kB", from which Spawn
            // reads 51200. If the file cannot be opened nothing is printed and the parent reads 0.
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:")) std::printf("%s\n", line.mid(6).trimmed().constData());
            // _exit skips the flushing that a normal exit does, and output to a pipe is buffered,
            // so the figure would be lost without this.
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

private:
    QString title_;
};

// ok stays false until the child has ended with status 0; the other fields count only then.
struct ChildRun {
    double micros = 0;
    long maxRssKb = 0;
    bool ok = false;
};

// Runs one child and times it from just before the spawn until it has ended. The child's standard
// output comes back through a pipe and carries its peak memory in kB.
ChildRun Spawn(const char* self, const char* kind, const std::string& dataDir) {
    ChildRun run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder in the child alone; the parent stays where it is.
    posix_spawn_file_actions_addchdir_np(&actions, dataDir.c_str());
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args{const_cast<char*>(self), const_cast<char*>("--startup-child"), const_cast<char*>(kind),
                            nullptr};
    pid_t pid = 0;
    // Started before the spawn, so creating the process and loading its libraries are part of the
    // figure.
    const auto start = BenchClock::now();
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed: read reports the end only when no writer
    // is left, and the loop below would otherwise never finish.
    close(out[1]);
    std::string said;
    char buffer[256];
    // Reads until the child closes its end by exiting. Emptying the pipe before waitpid means the
    // child cannot block on a full one.
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return run;
    run.micros = MicrosSince(start);
    run.maxRssKb = std::atol(said.c_str());
    // Status 0 comes from the exit at the first paint. A child whose event loop ended without that
    // paint gives 3 or 4, and one killed by a signal fails the first test.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace

int RunStartupChild(const std::string& kind, int argc, char** argv) {
    if (kind == "minimal" || kind == "text") {
        QApplication app(argc, argv);
        FirstPaintExit exitAtPaint(QStringLiteral("minimal"));
        // The filter goes in before the window is shown, or the first paint could be missed.
        app.installEventFilter(&exitAtPaint);
        QWidget window;
        window.setWindowTitle(QStringLiteral("minimal"));
        window.resize(640, 480);
        // Text needs the font database, which a window without any never loads.
        if (kind == "text") new QLabel(QStringLiteral("New Game"), &window);
        window.show();
        return app.exec() == 0 ? 3 : 4;  // reaching here means no paint came
    }
    UseGameFontConfiguration();  // as the game does
    TTalveronApp app(argc, argv);
    // Waits for the dialog's title, so paints of other windows, the main window among them, do not
    // end the run.
    FirstPaintExit exitAtPaint(QStringLiteral("Startup Options"));
    app.installEventFilter(&exitAtPaint);
    app.InitMainWindow();
    MainWin->show();
    return app.exec() == 0 ? 3 : 4;
}

void BenchStartup(const char* self, const std::string& dataDir, int runs) {
    std::vector<double> gameTimes, minimalTimes, textTimes, gameRss, minimalRss, textRss;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        // The three kinds take turns within each round, so a slow spell of the machine falls on
        // all of them and not on one.
        for (const char* kind : {"minimal", "game", "text"}) {
            const ChildRun run = Spawn(self, kind, dataDir);
            if (!run.ok) {
                // A failed child adds to no list, so it lowers the number of samples but does not
                // distort the medians.
                ++failures;
                continue;
            }
            // The first letters differ, so one character picks the list: g for game, m for
            // minimal, and what remains is text.
            const char k = kind[0];
            (k == 'g' ? gameTimes : k == 'm' ? minimalTimes : textTimes).push_back(run.micros);
            (k == 'g' ? gameRss : k == 'm' ? minimalRss : textRss).push_back(double(run.maxRssKb));
        }
    }
    const double game = Median(gameTimes), minimal = Median(minimalTimes), text = Median(textTimes);
    const double rssGame = Median(gameRss), rssMinimal = Median(minimalRss), rssText = Median(textRss);
    std::printf("start-up to the first paint (%d runs each%s):\n", runs, failures ? ", some failed" : "");
    // Times arrive in microseconds and memory in kB: 250000 prints as 250.0 ms, 51200 as 50.0 MB.
    std::printf("  %-44s %10.1f ms %9.1f MB peak\n", "minimal Qt window 640 x 480", minimal / 1000, rssMinimal / 1024);
    std::printf("  %-44s %10.1f ms %9.1f MB peak\n", "the same with one line of text", text / 1000, rssText / 1024);
    std::printf("  %-44s %10.1f ms %9.1f MB peak\n", "\"Startup Options\"", game / 1000, rssGame / 1024);
    // If every run of a kind failed its median is 0, and the ratio is printed as 0 instead of
    // dividing by it.
    std::printf("  %-44s %10.2f x time %7.2f x memory\n", "ratio game / minimal", minimal > 0 ? game / minimal : 0,
                rssMinimal > 0 ? rssGame / rssMinimal : 0);
    std::printf("  %-44s %10.2f x time %7.2f x memory\n", "ratio game / window with text", text > 0 ? game / text : 0,
                rssText > 0 ? rssGame / rssText : 0);
}
