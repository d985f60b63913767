/** @file autoplay.cpp A game run to its end on the real game code, each empire played by the computer or a person. */
#include "autoplay.h"
#include "toolargs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <deque>
#include <map>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/expertturn.h"
#include "app/filetext.h"
#include "app/turnsnapshot.h"
#include "cpu/cpplan.h"
#include "app/gamewin.h"
#include "app/options.h"
#include "app/playersettings.h"
#include "app/talveron.h"
#include "clicker.h"
#include "net/host.h"
#include "net/protocol.h"
#include "net/viewer.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "state/savegame.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/loops.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"

namespace {

using Clock = std::chrono::steady_clock;

// Event-loop steps one turn may take before it counts as never ending; a
// computer turn takes a few thousand.
constexpr long MaxStepsPerTurn = 2000000;

// What went wrong, the first time: the game is then stopped.
std::string failure;

// Only the first message is kept, as later ones may just follow from it. GameEnding stops the loop
// in PlayGame, but that loop tests it only after processEvents returns, so nested loops are woken
// as well.
void Fail(const std::string& what) {
    if (failure.empty()) failure = what;
    GameEnding = 1;
    WakeNestedLoops();
}

struct Run {
    explicit Run(const AutoplayOptions& o) : options(o) {}
    const AutoplayOptions& options;
    QString savePath;
    std::vector<int> persons;  ///< empires the clicker plays, once the players are known
    std::unique_ptr<TClicker> clicker;
    Clock::time_point started = Clock::now();
    int lastRoundShown = 0;
    int standingAfter10 = -1;  ///< empires holding an area after round 10
    std::vector<int> areasAfter10;  ///< by empire, after round 10
    std::vector<double> planMs;     ///< each Expert turn's planning
    std::vector<int> plansChosen;   ///< and the plan it chose
};

int AreasHeld(int empire) {
    int held = 0;
    for (int a = 1; a <= NumAreas; ++a) held += Areas[a].Owner == empire;
    return held;
}
// A joined player watching on loopback: what it receives, and how long each
// message took from the host's sending to its arrival.
struct Viewer {
    net::Host host;
    QWebSocket socket;
    std::deque<Clock::time_point> sent;
    std::vector<double> delaysMs;
    qint64 received = 0;
    net::TileCache tiles;
    QImage game;  ///< the game window as the viewer drew it
    bool drawnRight = true;
    Viewer() {
        host.Listen(QHostAddress::LocalHost, 0, nullptr);
        host.SetCastInterval(0);  // every wait's change goes out, as at the paced game
        host.Seats().SetRemote(1, true);
        host.SetSentHook([this](qsizetype) { sent.push_back(Clock::now()); });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            received += bytes.size();
            // Drawn as a client draws it, so the last picture can be compared with the host's.
            if (const auto m = net::ReadHostMessage(bytes); m && m->type == net::Type::Welcome) tiles.Clear();
            else if (m && m->type == net::Type::Picture && m->window == 0) drawnRight = tiles.Draw(*m, game) && drawnRight;
            if (sent.empty()) return;
            delaysMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent.front()).count());
            sent.pop_front();
        });
        QObject::connect(&socket, &QWebSocket::connected, [this] { socket.sendBinaryMessage(net::WriteJoin(host.Seats().Code(1))); });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(host.Port())));
        // Joined before the game starts, so the whole game is seen.
        for (int i = 0; i < 500 && !host.Seats().Joined(1); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Whether the viewer's game window is the host's, once the last changes are in.
    bool SeesTheHostsPicture() {
        if (!MainWin) return false;
        host.SendChanges();
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return drawnRight && game == MainWin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Print(int rounds) {
        std::sort(delaysMs.begin(), delaysMs.end());
        auto at = [&](double q) { return delaysMs.empty() ? 0.0 : delaysMs[size_t(q * double(delaysMs.size() - 1))]; };
        std::printf("viewer: %lld bytes in %zu messages, %lld bytes a round over %d rounds; delay median %.2f ms, "
                    "95th percentile %.2f ms\n",
                    static_cast<long long>(received), delaysMs.size(), static_cast<long long>(rounds ? received / rounds : 0),
                    rounds, at(0.5), at(0.95));
    }
};

int EmpiresStanding() {
    int standing = 0;
    for (int e = 1; e <= NumPlayers; ++e) standing += AreasHeld(e) > 0;
    return standing;
}

CpuStyle WantedStyle(const Run& run, int empire) {
    CpuStyle wanted;
    for (const auto& [e, style] : run.options.styles)
        if (e == empire) wanted = style;
    return wanted;
}

// The styles are set once the setup's dialogs have had their say, so that
// nothing the dialogs remember from an earlier game replaces them.
void ApplyStyles(const Run& run) {
    if (run.options.styles.empty()) return;
    for (int e = 1; e <= MaxEmpires; ++e) SetCpuStyle(e, WantedStyle(run, e));
}

// A game that plays other styles than asked would measure the wrong thing.
void CheckStyles(const Run& run) {
    if (run.options.styles.empty()) return;
    for (int e = 1; e <= NumPlayers; ++e) {
        const CpuStyle got = GetCpuStyle(e), wanted = WantedStyle(run, e);
        if (!(got == wanted))
            Fail("empire " + std::to_string(e) + " plays " + CpuLevelName(got.level) + "/" +
                 CpuPersonalityName(got.personality) + ", not the " + CpuLevelName(wanted.level) + "/" +
                 CpuPersonalityName(wanted.personality) + " asked for");
    }
}

// Every question gets the answer that lets the game go on.
void Answer(QDialog& d, Run& run) {
    const AutoplayOptions& options = run.options;
    if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
        startup->Choice(TStartupDlg::IdNewGame)->setChecked(true);
        AnswerDialog(d, IDOK);
    } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
        run.persons = options.persons;
        if (options.randomPersons) {
            std::mt19937 pick(options.seed);
            run.persons = {1 + int(pick() % uint32_t(NumPlayers))};
            const int second = 1 + int(pick() % uint32_t(NumPlayers));
            if (pick() % 2 && second != run.persons[0]) run.persons.push_back(second);
        }
        for (int e = 1; e <= NumPlayers; ++e) {
            const bool person = std::find(run.persons.begin(), run.persons.end(), e) != run.persons.end();
            if (bool(Empires[e].IsComputer) == person) players->HandleEmpBut(e);
        }
        AnswerDialog(d, IDOK);
        ApplyStyles(run);
    } else if (auto* gameOptions = qobject_cast<TGameOptDlg*>(&d)) {
        const int freeRunning = int(TGameOptDlg::IdFirstOption) + int(OptFreeRunning);
        if (auto* box = qobject_cast<QAbstractButton*>(gameOptions->Control(freeRunning))) box->setChecked(true);
        AnswerDialog(d, IDOK);
        if (options.rounds > 0) {
            NumRoundsInGame = static_cast<int16_t>(options.rounds);
            LastYear = static_cast<int16_t>(FirstYear + 5 * NumRoundsInGame);
        }
        ApplyStyles(run);
    } else if (d.windowTitle() == "Fatal Error") {
        Fail("fatal error: " + MessageBoxText(d).toStdString());
        AnswerDialog(d, IDOK);
    } else if (MessageBoxText(d).contains("Extend")) {
        AnswerDialog(d, IDNO);  // the game ends at its last year
    } else {
        AnswerDialog(d, IDYES);  // "Continue game?", audits and notices
    }
}

void PrintRound(const Run& run) {
    // Year is taken back by five, the length of one round, to name the round being reported.
    std::printf("round %2d  year %d ", Round, Year - 5);
    for (int e = 1; e <= NumPlayers; ++e) {
        int areas = 0;
        for (int a = 1; a <= NumAreas; ++a) areas += Areas[a].Owner == e;
        std::printf(" | %s %d areas %d gold %d vp", FieldText(Empires[e].ShortName).c_str(), areas,
                    int(Empires[e].Gold), int(Empires[e].TotalVP));
    }
    std::printf("\n");
    std::fflush(stdout);
    (void)run;
}

void PrintSummary(const Run& run) {
    int winner = 0, lowest = 0;
    for (int e = 1; e <= NumPlayers; ++e) {
        if (winner == 0 || Empires[e].TotalVP > Empires[winner].TotalVP) winner = e;
        if (lowest == 0 || Empires[e].TotalVP < Empires[lowest].TotalVP) lowest = e;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - run.started).count();
    const int rounds = std::max<int>(Round, 1);
    std::printf("%s: seed %u, %d rounds to %d, winner %s with %d victory points (lowest %d), "
                "empires standing %d after round 10 and %d at the end, %.3f s per round",
                run.options.scenario.c_str(), run.options.seed, int(Round), int(Year),
                winner ? FieldText(Empires[winner].ShortName).c_str() : "none", winner ? int(Empires[winner].TotalVP) : 0,
                lowest ? int(Empires[lowest].TotalVP) : 0, run.standingAfter10, EmpiresStanding(), seconds / rounds);
    if (run.clicker) {
        std::printf(", persons");
        for (int e : run.persons) std::printf(" %d", e);
        std::printf(" with %s", run.clicker->Counts().c_str());
    }
    std::printf("\n");
}

// The scenario as the game will read it, so a bad file is reported before
// any window opens.
int CheckScenario(const std::string& path) {
    // The reader works on global data, so that is allocated first and the areas are freed
    // afterwards; PlayGame allocates its own again. ResumedGame is 0 here for a fresh scenario and
    // 1 when PlayGame reads back a save.
    AllocGlobalData();
    NumAreas = MaxAreas;
    ResumedGame = 0;
    const int16_t result = ReadScenFile(path);
    FreeAreas();
    if (result != ScenReadOk)
        std::fprintf(stderr, "talveron-autoplay: %s: %d (%s)\n", path.c_str(), result, ScenReadResultText(result));
    return result;
}

void Describe(const Run& run, AutoplayResult& result) {
    result.rounds = Round;
    result.empires.clear();
    for (int e = 1; e <= NumPlayers; ++e) {
        AutoplayEmpire empire;
        empire.name = DisplayText(Empires[e].ShortName).toStdString();
        empire.victoryPoints = Empires[e].TotalVP;
        empire.areas = AreasHeld(e);
        empire.areasAfter10 = size_t(e) < run.areasAfter10.size() ? run.areasAfter10[size_t(e)] : empire.areas;
        result.empires.push_back(empire);
    }
}

// The copy a test plays on, and the time each Expert's planning took.
void WatchComputerTurns(Run& run) {
    const AutoplayOptions& o = run.options;
    if (o.forkFile.empty() && !o.planTimes) return;
    SetComputerTurnObserver([&run, &o](const ExpertPlanOutcome* outcome) {
        if (outcome) {
            if (!outcome->planned) Fail("the planner failed: " + outcome->failure);
            run.planMs.push_back(outcome->ms);
            run.plansChosen.push_back(outcome->plan);
            return;
        }
        if (o.forkFile.empty() || Round != o.forkRound || ActiveEmp != o.forkEmpire) return;
        QFile file(QString::fromStdString(o.forkFile));
        if (!file.open(QIODevice::WriteOnly) || file.write(GameWin->TakeTurnSnapshot().Bytes()) < 0)
            Fail("cannot write " + o.forkFile);
        SeedRandom(o.forkSeed);
    });
}

void PrintPlanTimes(const Run& run) {
    std::vector<double> ms = run.planMs;
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    std::printf("Expert turns planned: %zu, mean %.0f ms, median %.0f ms, longest %.0f ms\n", ms.size(),
                sum / double(ms.size()), ms[ms.size() / 2], ms.back());
    std::map<int, int> chosen;
    for (int plan : run.plansChosen) ++chosen[plan];
    std::printf("plans chosen:");
    for (const auto& [plan, count] : chosen) std::printf(" %d %s %d,", plan, CpuPlanAt(plan).name, count);
    std::printf("\n");
}

int PlayGame(Run& run, AutoplayResult* result) {
    std::unique_ptr<Viewer> viewer;
    if (run.options.viewer) viewer = std::make_unique<Viewer>();
    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    SeedRandom(run.options.seed);
    MainWin->show();
    if (viewer) viewer->host.SetFrame(MainWin);

    SeqPhase lastPhase = GameWin->Phase();
    int lastTurn = -1, lastRound = -1;
    long stepsInTurn = 0;
    while (!GameEnding && !GameEnded) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Without drawing, once the first paint has started the game Qt need
        // not even gather the paints nobody sees.
        if (DrawingSkipped() && !GameWin->FirstPaint() && MainWin->updatesEnabled())
            MainWin->setUpdatesEnabled(false);
        const SeqPhase phase = GameWin->Phase();
        if (phase != lastPhase) {
            lastPhase = phase;
            for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) {
                Fail("round " + std::to_string(Round) + ", turn " + std::to_string(GameWin->TurnIndex()) + ": " + fault);
                break;
            }
            if (phase == SeqPhase::RoundDue && Round > 0 && Round != run.lastRoundShown) {
                run.lastRoundShown = Round;
                CheckStyles(run);
                if (Round == 10) {
                    run.standingAfter10 = EmpiresStanding();
                    run.areasAfter10.assign(size_t(NumPlayers) + 1, 0);
                    for (int e = 1; e <= NumPlayers; ++e) run.areasAfter10[size_t(e)] = AreasHeld(e);
                }
                if (!run.options.quiet) PrintRound(run);
            }
        }
        if (GameWin->TurnIndex() != lastTurn || Round != lastRound) {
            lastTurn = GameWin->TurnIndex();
            lastRound = Round;
            stepsInTurn = 0;
        } else if (++stepsInTurn > MaxStepsPerTurn) {
            Fail("round " + std::to_string(Round) + ": the turn of empire " + std::to_string(ActiveEmp) +
                 " does not end");
        }
    }
    if (run.clicker) run.clicker->Stop();
    if (GameEnded) CheckStyles(run);
    const bool ended = GameEnded && failure.empty();
    if (ended && !run.options.quiet && Round != run.lastRoundShown) PrintRound(run);
    if (ended && run.options.summary) PrintSummary(run);
    if (run.options.planTimes) PrintPlanTimes(run);
    if (ended && result) Describe(run, *result);
    if (viewer) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        viewer->Print(Round);
        if (!viewer->SeesTheHostsPicture()) std::printf("viewer: its picture is not the host's\n");
        viewer.reset();
    }

    GameEnding = 1;
    delete MainWin;
    MainWin = nullptr;
    FlushDeferredDeletes();
    // The game's last save must read back as the game wrote it, and hold the
    // last round: a save that failed keeps an older one.
    if (ended) {
        const int lastRound = Round;
        AllocGlobalData();
        NumAreas = MaxAreas;
        ResumedGame = 1;
        const int16_t result = ReadScenFile(run.savePath.toStdString());
        if (result != ScenReadOk)
            failure = "the last save reads back with " + std::to_string(result);
        else if (Round != lastRound)
            failure = "the last save holds round " + std::to_string(Round) + ", not the last round " +
                      std::to_string(lastRound);
    }
    if (!failure.empty()) {
        std::printf("%s: seed %u stopped: %s\n", run.options.scenario.c_str(), run.options.seed, failure.c_str());
        return 1;
    }
    if (!ended) {
        std::printf("%s: seed %u stopped before the end of the game\n", run.options.scenario.c_str(), run.options.seed);
        return 1;
    }
    return 0;
}

}  // namespace

int PlayAutomatically(const AutoplayOptions& options, int argc, char** argv, AutoplayResult* result) {
    qInstallMessageHandler(QuietOffscreenNotes);
    UseGameFontConfiguration();
    QApplication app(argc, argv);
    UseGameStyle();
    const QFileInfo scenario(QString::fromStdString(options.scenario));
    const QString map = scenario.dir().filePath("talveron.amf");
    if (!scenario.isFile() || !QFileInfo(map).isFile()) {
        std::fprintf(stderr, "talveron-autoplay: %s and talveron.amf beside it are needed\n", options.scenario.c_str());
        return 2;
    }
    if (CheckScenario(options.scenario) != ScenReadOk) return 2;

    // The game works from a folder of its own, as from data/.
    QTemporaryDir folder;
    if (!folder.isValid() || !QFile::copy(map, folder.filePath("talveron.amf")) ||
        !QFile::copy(scenario.absoluteFilePath(), folder.filePath(scenario.fileName()))) {
        std::fprintf(stderr, "talveron-autoplay: cannot prepare a working folder\n");
        return 2;
    }
    Run run(options);
    run.savePath = options.save.empty() ? folder.filePath("autoplay.TL")
                                        : QFileInfo(QString::fromStdString(options.save)).absoluteFilePath();
    QDir::setCurrent(folder.path());
    // A random person may change the player's settings: keep them in the folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // Hints would change what the random persons meet, seed for seed.
    SetHintsWanted(false);

    SetPacing(Pacing::Instant);
    SetDrawingSkipped(!options.drawing);
    const bool withPersons = options.randomPersons || !options.persons.empty();
    std::mt19937 fileAnswers(options.seed ^ 0x5A5Au);
    // With persons the setup is answered here, and every later question is
    // left to the clicker, which presses on it through the window.
    // Every wait for a person names whose question it is, and only a
    // person's (or the host's, or anyone's, or nobody's) question waits.
    SetUnaskedWaitHandler([](const char* kind) { Fail(std::string("a ") + kind + " asks nobody"); });
    SetModalHook([&](QDialog& d) {
        const int asked = WhoIsAsked();
        if (asked >= 1 && asked <= MaxEmpires && Empires && Empires[asked].IsComputer)
            Fail("\"" + d.windowTitle().toStdString() + "\" asks the computer's empire " + std::to_string(asked));
        const bool setup = GameWin && (GameWin->Phase() == SeqPhase::Startup || GameWin->Phase() == SeqPhase::Starting);
        if (d.windowTitle() == "Fatal Error") Fail("fatal error: " + MessageBoxText(d).toStdString());
        if (!withPersons || setup || d.windowTitle() == "Fatal Error") Answer(d, run);
    });
    // A person names its save in the game's folder, never browsing; now and
    // then it cancels instead, once the game has a save.
    SetFileDialogHook([&](const TFileDialogData& d) -> std::optional<QString> {
        if (d.Kind == FileDialogKind::Save) {
            if (withPersons && QFileInfo::exists(run.savePath) && fileAnswers() % 5 == 0) return std::nullopt;
            return run.savePath;
        }
        return folder.filePath(scenario.fileName());
    });
    if (withPersons) {
        run.clicker = std::make_unique<TClicker>(options.seed, [](const std::string& report) { Fail(report); });
        run.clicker->Start();
    } else {
        // Nobody plays by hand, so no area window ever waits for a click.
        SetCapturedWaitHook([](QWidget*) {
            Fail("a window waited for a person");
            AbandonCapturedWait();
        });
    }
    WatchComputerTurns(run);
    const int status = PlayGame(run, result);
    SetComputerTurnObserver(nullptr);
    run.clicker.reset();
    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    SetCapturedWaitHook(nullptr);
    SetUnaskedWaitHandler(nullptr);
    return status;
}
