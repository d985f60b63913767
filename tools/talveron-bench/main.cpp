/** @file main.cpp talveron-bench: the map's drawing, the waits, the files, computer rounds and start-up, timed on the
 * real game offscreen on the committed 1100 scenario. Every figure is a median and a ratio to a copy of the map
 * picture measured in the same run. */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "startup.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "timing.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"
#include "ui/platform/window.h"

namespace {

struct Options {
    int runs = 200;        // repetitions of each drawing figure
    int rounds = 6;        // computer rounds timed
    int startupRuns = 15;  // start-ups of each kind
    std::string data = TALVERON_SOURCE_DIR "/data";
};

// Paint events delivered, all of them and the map's.
class PaintCounter : public QObject {
public:
    // A paint of the map raises both counters, so map is never above all. Neither is reset: each
    // figure is the difference between two readings.
    long all = 0, map = 0;

protected:
    // Installed on the application object, this sees events before their targets do. Returning
    // false lets them pass on, so counting changes nothing in how the game paints.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++all;
            if (target == MapWn) ++map;
        }
        return false;
    }
};

PaintCounter paints;
volatile uchar sink;  // keeps the copy from being optimised away

// The running paint totals at the moment a round ended. Subtracting neighbouring marks gives one
// round's time and paints.
struct RoundMark {
    BenchClock::time_point when;
    long paints, mapPaints;
};

// Filled by Answer while the rounds run and read by BenchRounds afterwards; n marks bound n - 1
// rounds.
std::vector<RoundMark> roundEnds;
int roundsWanted = 0;

// The modal hook that stands in for the player. The player dialog is known by its type and the end
// of a round by its window title; whatever matches neither gets OK.
void Answer(QDialog& d) {
    if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
        for (int e = 1; e <= NumPlayers; ++e)
            if (Empires[e].IsComputer) players->HandleEmpBut(e);  // people first; the rounds hand over later
        AnswerDialog(d, IDOK);
        return;
    }
    if (d.windowTitle() == "End of Round") {
        // The mark is taken before the dialog is answered, and the comparison below already counts
        // it.
        roundEnds.push_back({BenchClock::now(), paints.all, paints.map});
        AnswerDialog(d, int(roundEnds.size()) <= roundsWanted ? IDYES : IDNO);
        return;
    }
    AnswerDialog(d, IDOK);  // "Startup Options" (New Game), options, audits
}

// Does nothing when no command is open or another kind is, so it can be called at any point of a
// turn.
void EndMaintenance() {
    if (OpCmd && OpCmd->CmdId == CmdMaintenance) DeleteOpCmd(OpCmd);
}

// The limit counts passes through the event loop, not time, and keeps a condition that never comes
// true from hanging the bench. The condition is asked once more at the end, so one met on the very
// last pass still counts as success.
bool RunUntil(const std::function<bool()>& done, int maxSteps = 200000) {
    for (int i = 0; i < maxSteps && !done(); ++i) QCoreApplication::processEvents();
    return done();
}

// The map picture as a plain copy of its bytes: the anchor of every ratio.
double CopyAnchor(int runs) {
    const QImage& picture = MapWn->MapImage();
    std::vector<uchar> copy(size_t(picture.sizeInBytes()));
    // A copy is short, so it gets five times the repetitions: 1000 for the default 200 runs.
    const double us = MedianMicros(runs * 5, [&] {
        std::memcpy(copy.data(), picture.constBits(), copy.size());
        sink = copy[copy.size() / 2];
    });
    return us;
}

std::string PaintsPer(long mapPaints, long allPaints, int calls) {
    char text[96];
    // The totals become doubles before the division, so 300 paints over 200 calls read 1.50 and
    // not 1. The number of calls must not be zero; main keeps runs at 1 or more.
    std::snprintf(text, sizeof text, "map paints %.2f, all paints %.2f per call", double(mapPaints) / calls,
                  double(allPaints) / calls);
    return text;
}

// A whole-map display as the player sees it: drawn, then put on screen as
// the next wait would.
void ShowMapOnScreen(int16_t mode) {
    MapWn->ShowMap(mode, -1, false);
    PutPaintsOnScreen();
}

void BenchDrawing(const Options& options, double anchor) {
    const int runs = options.runs;
    std::printf("drawing (%d runs each, medians):\n", runs);
    // Each mode is paired with a different one to show beforehand, so the timed display always has
    // a real change of colours to make.
    static const struct {
        int16_t mode, other;
        const char* name;
    } Modes[] = {{ModePolitical, ModeReligion, "full recolour, political"},
                 {ModeReligion, ModeLanguage, "full recolour, religion"},
                 {ModeLanguage, ModePopulation, "full recolour, language"},
                 {ModePopulation, ModePolitical, "full recolour, population"}};
    for (const auto& m : Modes) {
        const long before = paints.map;
        // The second lambda is the preparation: it runs before each timed call, outside the clock.
        const double us = MedianMicros(
            runs, [&] { ShowMapOnScreen(m.mode); }, [&] { ShowMapOnScreen(m.other); });
        char note[64];
        // The preparations paint as well, and the counter sees them. 200 runs make 400 recolours,
        // hence the 2 in the divisor.
        std::snprintf(note, sizeof note, "map paints %.2f per recolour", double(paints.map - before) / (2 * runs));
        ReportLine(m.name, us, anchor, note);
    }
    // The loop above ends on the population map. Switching here, untimed, means that even the
    // first timed call below asks for the mode already shown.
    ShowMapOnScreen(ModePolitical);
    long map0 = paints.map, all0 = paints.all;
    double us = MedianMicros(runs, [] { ShowMapOnScreen(ModePolitical); });
    ReportLine("recolour, nothing changed", us, anchor, PaintsPer(paints.map - map0, paints.all - all0, runs));

    // Both counters are read afresh before every figure, so that it covers its own runs alone.
    map0 = paints.map, all0 = paints.all;
    // Unlike update(), repaint() paints before it returns, so the clock covers the painting
    // itself.
    us = MedianMicros(runs, [] { MapWn->repaint(); });
    ReportLine("whole-map repaint", us, anchor, PaintsPer(paints.map - map0, paints.all - all0, runs));

    map0 = paints.map, all0 = paints.all;
    us = MedianMicros(runs, [] { Delay(1); });
    ReportLine("Delay(1), pacing off, nothing changed", us, anchor,
               PaintsPer(paints.map - map0, paints.all - all0, runs));

    // An area window moving between two areas.
    int16_t first = 0, second = 0;
    // Finds the first two areas of the active empire. With areas 4 and 9 its own, 4 goes to first,
    // 9 to second, and the loop stops. Areas count from 1, so 0 means not found; with fewer than
    // two this figure is left out.
    for (int16_t a = 1; a <= NumAreas && !second; ++a)
        if (Areas[a].Owner == ActiveEmp) (first ? second : first) = a;
    if (first && second) {
        // Opened untimed on the first area, so the timed calls go second, first, second and each
        // asks for an area other than the one before.
        MapWn->OpenBaseAWn(first);
        int16_t next = second;
        map0 = paints.map, all0 = paints.all;
        us = MedianMicros(runs, [&] {
            MapWn->OpenBaseAWn(next);
            PutPaintsOnScreen();
            next = next == first ? second : first;
        });
        ReportLine("area window showing another area", us, anchor,
                   PaintsPer(paints.map - map0, paints.all - all0, runs));
        delete BaseAWn;
        FlushDeferredDeletes();
    }
}

// Hands all empires to the computer, ends the open turn and pumps events until the game ends. The
// measuring happens in Answer, which is called from inside that event loop and leaves its marks in
// roundEnds.
void BenchRounds(double anchor) {
    std::printf("computer rounds (8 empires, pacing off):\n");
    for (int e = 1; e <= NumPlayers; ++e) Empires[e].IsComputer = 1;
    EndMaintenance();
    // The message is only posted; the turn ends once RunUntil lets the window receive it.
    PostGameMessage(GameWin, MsgEndOfTurn);
    RunUntil([] { return GameEnding || GameEnded; }, 10000000);
    // The first round began with a person's turn; the timed rounds follow it.
    std::vector<double> times, all, map;
    // Starts at 1 because each mark is compared with the one before. With no mark or a single one
    // the lists stay empty and the medians come out as 0.
    for (size_t i = 1; i < roundEnds.size(); ++i) {
        times.push_back(std::chrono::duration<double, std::micro>(roundEnds[i].when - roundEnds[i - 1].when).count());
        all.push_back(double(roundEnds[i].paints - roundEnds[i - 1].paints));
        map.push_back(double(roundEnds[i].mapPaints - roundEnds[i - 1].mapPaints));
    }
    char note[96];
    std::snprintf(note, sizeof note, "paint events %.0f, map paints %.0f per round (%zu rounds)", Median(all),
                  Median(map), times.size());
    ReportLine("a round", Median(times), anchor, note);
}

// Comes after the rounds because ReadScenFile loads the scenario into the global data that the
// running game uses.
void BenchFiles(const Options& options, double anchor, const QString& dir) {
    std::printf("files:\n");
    const std::string scenario = QDir(dir).filePath("1100.SCN").toStdString();
    ResumedGame = 0;
    ScenEdFlag = 0;
    // A quarter of the drawing runs, 51 for the default 200; the 1 added keeps at least one run
    // when fewer than 4 are asked for.
    double us = MedianMicros(options.runs / 4 + 1, [&] { ReadScenFile(scenario); });
    ReportLine("reading 1100.SCN", us, anchor);
    ScenEdFlag = 1;  // saved as a scenario
    // A name of its own, so the saves do not overwrite the scenario that was just read. What is
    // saved is the state the last read left behind.
    SavedFN = QDir(dir).filePath("bench.SCN").toStdString();
    us = MedianMicros(options.runs / 4 + 1, [] { SaveGame(); });
    ReportLine("saving it", us, anchor);
    ScenEdFlag = 0;
}

// Gives 2 when the folder or the data files cannot be set up, 1 when the game never reaches a
// turn, and 0 after a full report. The hooks, pacing and seed must be in place before the window
// is shown, since the game begins to open dialogs as soon as events run.
int RunBench(const Options& options, char* self, int argc, char** argv) {
    UseGameFontConfiguration();
    QApplication app(argc, argv);
    UseGameStyle();
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    // The game works on copies in a temporary folder, which goes away with dir, so the files in
    // the data folder are not written to.
    for (const char* name : {"talveron.amf", "1100.SCN"})
        if (!QFile::copy(QString::fromStdString(options.data) + "/" + name, dir.filePath(name))) {
            std::fprintf(stderr, "talveron-bench: no %s in %s\n", name, options.data.c_str());
            return 2;
        }
    // The file dialog hook below answers with the bare name 1100.SCN, which is found only from
    // this folder.
    QDir::setCurrent(dir.path());
    std::printf("talveron-bench on %s (platform %s)\n", options.data.c_str(), qPrintable(app.platformName()));

    SetPacing(Pacing::Instant);
    SetModalHook(Answer);
    // Nobody answers a requester in the bench: a defence is declined, any
    // other wait given up.
    SetCapturedWaitHook([](QWidget* window) {
        // The cast gives null for any window that is not an area window, and those fall through to
        // giving up the wait.
        auto* area = qobject_cast<TAreaWn*>(window);
        if (area && area->ReqKind == ReqKindGold && area->ReqEnabled[ReqCancel]) {
            const QPointF at(area->PictureOrigin() + QPoint(110, 110));  // "Cancel"
            QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event may live on the
            // stack.
            QCoreApplication::sendEvent(area, &press);
            return;
        }
        AbandonCapturedWait();
    });
    // The hook holds a reference to the local dir, so it has to be removed before this function
    // returns.
    SetFileDialogHook([&](const TFileDialogData& d) -> std::optional<QString> {
        if (d.Kind == FileDialogKind::Save) return dir.filePath("game.TL");
        return QStringLiteral("1100.SCN");
    });
    roundsWanted = options.rounds + 1;
    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    // A fixed seed starts the random numbers at the same point in every run, so the rounds of two
    // runs can be compared.
    SeedRandom(7);
    app.installEventFilter(&paints);
    MainWin->show();
    // The wait also stops when the game is ending, so that case is asked again here and treated as
    // a failure.
    if (!RunUntil([] { return GameWin->Phase() == SeqPhase::InTurn || GameEnding; }) || GameEnding) {
        std::fprintf(stderr, "talveron-bench: the game did not reach a turn\n");
        return 1;
    }
    EndMaintenance();
    QCoreApplication::processEvents();

    // Measured once, before the figures, and passed to all three groups so that their ratios share
    // one base.
    const double anchor = CopyAnchor(options.runs);
    std::printf("anchor: copy of the map picture (%d x %d x 4 bytes): %.1f us\n", MapWn->MapImage().width(),
                MapWn->MapImage().height(), anchor);
    BenchDrawing(options, anchor);
    BenchRounds(anchor);
    BenchFiles(options, anchor, dir.path());

    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    // The game's windows are taken down while the application object still exists, and the pointer
    // is cleared so that nothing reaches the deleted window through it.
    GameEnding = 1;
    delete MainWin;
    MainWin = nullptr;
    FlushDeferredDeletes();
    // The children start from the data folder, so they need the program's full path.
    const QByteArray program = QFile::symLinkTarget("/proc/self/exe").toLocal8Bit();
    // argv[0] serves only when the link gives no path. Zero start-up runs leave this part out.
    if (options.startupRuns > 0) BenchStartup(program.isEmpty() ? self : program.constData(), options.data,
                                              options.startupRuns);
    return 0;
}

// Pixel by pixel, every PNG of folder a against its namesake in b.
int ComparePictures(const QString& a, const QString& b, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int differing = 0, compared = 0;
    // The names come from folder a alone; a picture found only in b is not counted.
    for (const QString& name : QDir(a).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        // One common format makes the comparison one of colours, however each PNG stores its
        // pixels.
        const QImage left = QImage(QDir(a).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage right = QImage(QDir(b).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        ++compared;
        // A missing file loads as a null image. The sizes must agree before the loop below, which
        // reads both pictures at the same coordinates.
        if (right.isNull() || left.size() != right.size()) {
            std::printf("%s: missing or of another size\n", qPrintable(name));
            ++differing;
            continue;
        }
        long pixels = 0;
        for (int y = 0; y < left.height(); ++y)
            for (int x = 0; x < left.width(); ++x) pixels += left.pixel(x, y) != right.pixel(x, y);
        if (pixels) {
            std::printf("%s: %ld pixels differ\n", qPrintable(name), pixels);
            ++differing;
        }
    }
    std::printf("%d pictures compared, %d differ\n", compared, differing);
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller asks for a screen, so runs compare alike.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // BenchStartup runs this same program again with this argument, so the child mode is decided
    // before any bench option is read.
    if (argc >= 3 && std::strcmp(argv[1], "--startup-child") == 0) return RunStartupChild(argv[2], argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "--compare") == 0)
        return ComparePictures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc, argv);
    Options options;
    // Options come in pairs of name and value. An unknown name is passed over with its value, and
    // a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        // atoi gives 0 for text that is no number; raising it to 1 keeps the medians from being
        // empty and the divisions by runs valid.
        if (name == "--runs") options.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--rounds") options.rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--startup-runs") options.startupRuns = std::max(0, std::atoi(argv[i + 1]));
        else if (name == "--data") options.data = argv[i + 1];
    }
    // An argument count of 1 shows Qt the program name only, not the bench's own options.
    return RunBench(options, argv[0], 1, argv);
}
