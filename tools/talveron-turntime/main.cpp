/** @file main.cpp Times a one-person game at the real pacing: from the person's "End" to its next turn. */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"

namespace {

using Clock = std::chrono::steady_clock;

// Plays a scenario offscreen with one person who ends each turn at once, and measures how long the
// game takes to come back to that person. main sets up a scratch folder and the hooks, then pumps
// events itself and watches for the start of empire 1's turns. Answer deals with the dialogs
// meanwhile, so no wait depends on a user. With --waits, the wait observer feeds a WaitTally,
// which main prints and resets at each of those turns.
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The person answers every question at once, so only the game's own waits count.
void Answer(QDialog& d) {
    // The three setup dialogs are filled in here and then share the OK at the end; the other
    // branches answer and return.
    if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
        startup->Choice(TStartupDlg::IdNewGame)->setChecked(true);
    } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
        // Presses the button just where the setting is the opposite of the one wanted: for empire
        // 1 if it is a computer, for the others if they are not. Empire 1 is the person the main
        // loop waits for.
        for (int e = 1; e <= NumPlayers; ++e)
            if (bool(Empires[e].IsComputer) == (e == 1)) players->HandleEmpBut(e);
    } else if (auto* options = qobject_cast<TGameOptDlg*>(&d)) {
        // The game's normal pacing: no "Free Running".
        const int freeRunning = int(TGameOptDlg::IdFirstOption) + int(OptFreeRunning);
        if (auto* box = qobject_cast<QAbstractButton*>(options->Control(freeRunning))) box->setChecked(false);
    } else if (MessageBoxText(d).contains("Extend")) {
        AnswerDialog(d, IDNO);
        return;
    } else {
        AnswerDialog(d, IDYES);  // "Continue game?", "End anyway?" and notices
        return;
    }
    AnswerDialog(d, IDOK);
}

// Where the waits of a run go: each wait by the moment it is in and what it
// is, with the wall time until the next wait began.
class WaitTally {
public:
    // A wait's wall time is known only when the next one begins, so each call first closes the
    // entry before it. The time after the last wait of a stretch is therefore not counted.
    void Note(int askedMs) {
        const Clock::time_point now = Clock::now();
        if (!last_.empty()) tally_[last_].wall += std::chrono::duration<double>(now - lastAt_).count();
        // The key is made when the wait begins, as the phase and the open dialog may have changed
        // by its end. Print cuts it at the " | ".
        last_ = Moment() + " | " + What(askedMs);
        lastAt_ = now;
        Entry& e = tally_[last_];
        ++e.count;
        e.asked += askedMs / 1000.0;
    }
    void Print() const {
        std::vector<std::pair<std::string, Entry>> rows(tally_.begin(), tally_.end());
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.wall > b.second.wall; });
        std::map<std::string, double> byMoment;
        // The sums by moment take in every row, also those under half a second that the list below
        // leaves out.
        for (const auto& [key, e] : rows) byMoment[key.substr(0, key.find(" | "))] += e.wall;
        std::printf("wall seconds by moment:");
        for (const auto& [moment, wall] : byMoment) std::printf("  %s %.1f", moment.c_str(), wall);
        std::printf("\nwaits (moment | what: count, seconds asked at Normal, wall seconds until the next wait):\n");
        for (const auto& [key, e] : rows)
            if (e.wall >= 0.5) std::printf("  %s: %ld, %.1f, %.1f\n", key.c_str(), e.count, e.asked, e.wall);
    }

private:
    struct Entry {
        long count = 0;
        double asked = 0, wall = 0;
    };
    static std::string Moment() {
        if (!GameWin) return "start";
        switch (GameWin->Phase()) {
            case SeqPhase::RoundStarting:
            case SeqPhase::RoundDue:
                return "round start";
            case SeqPhase::RoundEnding:
            case SeqPhase::RoundEndDue:
                return "round end";
            case SeqPhase::TurnDue:
            case SeqPhase::TurnStarting:
            case SeqPhase::InTurn:
            case SeqPhase::TurnEndDue:
            case SeqPhase::TurnEnding:
                // Guards the index into Empires at moments when no empire is active.
                if (ActiveEmp < 1 || ActiveEmp > NumPlayers) return "between turns";
                return Empires[ActiveEmp].IsComputer ? "computer's turn" : "person's turn";
            default:
                return "start";
        }
    }
    // A whole number of ticks is shown as a Delay, whoever asked for it: with ticks of 50 ms, say,
    // 150 would read "Delay(3)" and 130 "timer of 130 ms". An open modal dialog adds its class
    // name.
    static std::string What(int askedMs) {
        const QWidget* modal = QApplication::activeModalWidget();
        const std::string in = modal ? std::string(" in ") + modal->metaObject()->className() : "";
        if (askedMs % DelayTickMs == 0) return "Delay(" + std::to_string(askedMs / DelayTickMs) + ")" + in;
        return "timer of " + std::to_string(askedMs) + " ms" + in;
    }
    std::map<std::string, Entry> tally_;
    std::string last_;
    Clock::time_point lastAt_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: talveron-turntime SCENARIO normal|fast|instant [ROUNDS [--waits]]\n");
        return 2;
    }
    const std::string speedName = argv[2];
    // A word other than "fast" or "instant" gives Normal.
    const ComputerSpeed speed = speedName == "fast"      ? ComputerSpeed::Fast
                                : speedName == "instant" ? ComputerSpeed::Instant
                                                         : ComputerSpeed::Normal;
    // atoi gives 0 for text that is not a number, which the lower limit turns into one round.
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseGameFontConfiguration();
    QApplication app(argc, argv);
    UseGameStyle();
    const QFileInfo scenario(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    // The game runs on copies in a temporary folder. Both are made before the current directory
    // changes, as a relative scenario path would lead elsewhere afterwards.
    if (!QFile::copy(scenario.dir().filePath("talveron.amf"), folder.filePath("talveron.amf")) ||
        !QFile::copy(scenario.absoluteFilePath(), folder.filePath(scenario.fileName()))) {
        std::fprintf(stderr, "talveron-turntime: cannot copy %s and talveron.amf\n", argv[1]);
        return 2;
    }
    QDir::setCurrent(folder.path());
    // Where native settings are files, this keeps the run from reading or changing the user's own.
    // It applies to QSettings objects made later, so it comes before the game is set up.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    SetPacing(Pacing::Paced);
    SetComputerSpeed(speed);
    SetModalHook(Answer);
    // A save goes to a name of its own in the folder, and any other file question gets the
    // scenario's copy.
    SetFileDialogHook([&](const TFileDialogData& d) -> std::optional<QString> {
        return folder.filePath(d.Kind == FileDialogKind::Save ? "turntime.TL" : scenario.fileName());
    });
    SetCapturedWaitHook([](QWidget*) { AbandonCapturedWait(); });  // no defence: answered at once
    const bool tallied = argc > 4 && std::string(argv[4]) == "--waits";
    WaitTally tally;
    // The observer holds a reference to tally, so it has to be removed before main returns.
    if (tallied) SetWaitObserver([&](int asked, int, bool) { tally.Note(asked); });

    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    // A fixed seed starts the random numbers alike in each run, which makes timings easier to
    // compare.
    SeedRandom(1);
    MainWin->show();

    const Clock::time_point started = Clock::now();
    std::optional<Clock::time_point> ended;
    std::vector<double> waits;
    double first = -1;
    int lastSerial = -1;
    // Three waits take four turns of the person, since the first turn only starts the clock. A
    // game that ends sooner leaves fewer waits.
    while (!GameEnding && !GameEnded && int(waits.size()) < rounds) {
        // Returns at once when nothing is pending, so the loop polls without sleeping and notices
        // a new turn promptly, at the price of a busy core.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (GameWin->Phase() != SeqPhase::InTurn || ActiveEmp != 1 || Empires[1].IsComputer) continue;
        // Names a turn by round and index, 302 for index 2 of round 3. The turn stays in progress
        // over many passes, and without this check each pass would post another "End".
        const int serial = Round * 100 + GameWin->TurnIndex();
        if (serial == lastSerial) continue;
        lastSerial = serial;
        // Each figure as it comes, so a long run stopped early still tells.
        if (first < 0) {
            first = Seconds(started);
            std::printf("first turn after %.1f s\n", first);
        } else if (ended) {
            waits.push_back(std::chrono::duration<double>(Clock::now() - *ended).count());
            std::printf("round %d: End to next turn %.1f s\n", int(Round), waits.back());
        }
        // The waits of the stretch just measured, then the next one's afresh.
        if (tallied) {
            tally.Print();
            // Assigning to the same object keeps the observer's reference good. The cleared last
            // wait also means that the time spent printing is charged to no entry.
            tally = WaitTally{};
        }
        std::fflush(stdout);
        // Taken after the printing and just before the message, so neither output nor tallying
        // counts as waiting.
        ended = Clock::now();
        PostGameMessage(GameWin, MsgEndOfTurn);  // the person's "End", with nothing played
    }
    std::sort(waits.begin(), waits.end());
    // With an even number of waits this is the upper of the middle two: 2, 3, 5 and 9 give 5. With
    // none, -1 is printed. The list after it runs from shortest to longest, not by round.
    const double median = waits.empty() ? -1 : waits[waits.size() / 2];
    std::printf("%s %s: first turn after %.1f s; End to next turn, median of %zu rounds %.1f s (", argv[1],
                ComputerSpeedName(speed), first, waits.size(), median);
    for (double w : waits) std::printf(" %.1f", w);
    std::printf(" )\n");
    // Taken off before the windows go, so waits during the teardown no longer reach the tally.
    SetWaitObserver(nullptr);
    GameEnding = 1;
    delete MainWin;
    MainWin = nullptr;
    // Runs while the QApplication still exists, as it is destroyed only when main returns.
    FlushDeferredDeletes();
    return 0;
}
