/** @file planner.cpp The Expert's planner: candidate plans for a turn played forward on copies of the game. */
#include "planner.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <optional>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/turnsnapshot.h"
#include "cpu/cpplan.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/status.h"

namespace {

// Event-loop steps a forward play may take; two rounds take a few tens of thousands.
constexpr long MaxSteps = 3000000;

std::string playFailure;

void FailPlay(const std::string& what) {
    if (playFailure.empty()) playFailure = what;
    WakeNestedLoops();
}

// Every question of the copy gets the answer that lets the game go on, as
// in the all-computer games: a round is not extended by hand.
void Answer(QDialog& d) {
    if (d.windowTitle() == "Fatal Error") {
        FailPlay("fatal error: " + MessageBoxText(d).toStdString());
        AnswerDialog(d, IDOK);
    } else if (MessageBoxText(d).contains("Extend")) {
        AnswerDialog(d, IDNO);
    } else {
        AnswerDialog(d, IDYES);
    }
}

uint32_t Fnv1a(const QByteArray& bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The Expert's share of what every empire has at the end of the next round:
// the points banked, what its areas pay a round counted for the rounds still
// to come (at most eight), and its gold.
double Score(int expert) {
    const int ahead = std::clamp<int>(NumRoundsInGame - Round, 0, 8);
    CalcRoundVPs();
    double own = 0, all = 0;
    for (int e = 1; e <= NumPlayers; ++e) {
        const double worth = Empires[e].TotalVP + double(ahead) * RoundVP[e] + std::max<int>(Empires[e].Gold, 0);
        all += worth;
        if (e == expert) own = worth;
    }
    return all > 0 ? own / all : 0;
}

// As the Expert's turn ends the rolls start again from one seed for every
// plan, so the plans' plays differ by what the turn did, not by luck.
class ReseedAtTurnEnd : public QObject {
public:
    explicit ReseedAtTurnEnd(uint32_t seed) : seed_(seed) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (!done_ && event->type() == GameMessageEvent::Type &&
            static_cast<GameMessageEvent*>(event)->Message() == MsgEndOfTurn) {
            done_ = true;
            SeedRandom(seed_);
        }
        return false;
    }

private:
    uint32_t seed_;
    bool done_ = false;
};

// One forward play: the Expert's turn by the plan, then every empire the
// computer at Standard (the Expert at Hard) to the end of the next round.
bool Play(const TTurnSnapshot& snapshot, int plan, uint32_t seed, CpuPersonality personality, bool toTheEnd,
          double& score, std::string& error) {
    playFailure.clear();
    if (!GameWin->ResumeTurn(snapshot, error)) return false;
    const int expert = snapshot.activeEmp;
    const int round = Round;
    for (int e = 1; e <= MaxEmpires; ++e) SetCpuStyle(e, CpuStyle{});
    SetCpuStyle(expert, CpuStyle{CpuLevel::Hard, personality});
    for (int e = 1; e <= NumPlayers; ++e) Empires[e].IsComputer = 255;
    GameOptions[OptFreeRunning] = 1;
    SetTurnPlan(expert, round, plan);
    SeedRandom(seed);
    ReseedAtTurnEnd reseed(seed * 2654435761u + 1);
    if (!toTheEnd) GameWin->installEventFilter(&reseed);
    long steps = 0;
    while (playFailure.empty() && !GameEnding) {
        const SeqPhase phase = GameWin->Phase();
        if (phase == SeqPhase::GameOver || (!toTheEnd && phase == SeqPhase::RoundDue && Round > round)) break;
        if (++steps > MaxSteps) FailPlay("the forward play does not end");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    GameWin->removeEventFilter(&reseed);
    ClearTurnPlan();
    if (!playFailure.empty()) {
        error = playFailure;
        return false;
    }
    score = Score(expert);
    return true;
}

}  // namespace

std::vector<PlanScore> PlanTurn(const QByteArray& bytes, const PlannerOptions& options, std::string& error) {
    const std::optional<TTurnSnapshot> snapshot = TTurnSnapshot::FromBytes(bytes, error);
    if (!snapshot) return {};
    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    SetModalHook(Answer);
    // A copy writes no file: its round ends are not saved, unless a replay asks.
    SetFileDialogHook([&](const TFileDialogData&) -> std::optional<QString> {
        if (options.saveTo.empty()) return std::nullopt;
        return QString::fromStdString(options.saveTo);
    });
    SetCapturedWaitHook([](QWidget*) {
        FailPlay("a window waited for a person");
        AbandonCapturedWait();
    });
    SetUnaskedWaitHandler([](const char* kind) { FailPlay(std::string("a ") + kind + " asks nobody"); });
    std::vector<PlanScore> scores;
    if (GameWin->PrepareForSnapshots(error)) {
        MainWin->show();
        const uint32_t base = Fnv1a(bytes);
        const int plans = options.plans > 0 ? std::min(options.plans, CpuPlanCount()) : CpuPlanCount();
        if (options.replayPlan >= 0) {
            double score = 0;
            if (Play(*snapshot, options.replayPlan, options.replaySeed, options.personality, true, score, error))
                scores.push_back({options.replayPlan, score});
        }
        for (int plan = 0; options.replayPlan < 0 && plan < plans && error.empty(); ++plan) {
            double sum = 0;
            for (int k = 0; k < options.seeds && error.empty(); ++k) {
                double score = 0;
                // The plays' own seeds, the same for every plan: never the game's draws.
                if (Play(*snapshot, plan, base + 0x9E3779B9u * uint32_t(k + 1), options.personality, false, score,
                         error))
                    sum += score;
            }
            scores.push_back({plan, sum / std::max(options.seeds, 1)});
        }
        if (!error.empty()) scores.clear();
    }
    std::stable_sort(scores.begin(), scores.end(),
                     [](const PlanScore& a, const PlanScore& b) { return a.score > b.score; });
    GameEnding = 1;
    delete MainWin;
    MainWin = nullptr;
    FlushDeferredDeletes();
    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    SetCapturedWaitHook(nullptr);
    SetUnaskedWaitHandler(nullptr);
    return scores;
}
