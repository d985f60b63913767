/** @file gamewin_play_test.cpp Games played headless: the start paths, two full rounds, messages out of turn,
 * closing in mid-phase, the last round and a save of it resumed, and a save that mends a value out of range. */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "support/stderrcapture.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/status.h"
#include "ui/titlebar.h"
#include "ui/vpchart.h"

namespace {

// The whole game state as the file holds it.
struct StateImage {
    std::vector<AreaRecord> areas;
    std::vector<EmpireRecord> empires;
    std::vector<MinorPowerRecord> minors;
    std::vector<uint8_t> options;
    std::vector<int16_t> values;

    static StateImage Take() {
        StateImage s;
        s.areas.assign(Areas, Areas + MaxAreas + 1);
        s.empires.assign(Empires, Empires + MaxEmpires + 1);
        s.minors.assign(MinorPower, MinorPower + MaxMinors + 1);
        s.options.assign(GameOptions, GameOptions + NumGameOptions);
        s.values = {NumPlayers, NumMinors, Year, FirstYear, LastYear, Round, NumRoundsInGame};
        return s;
    }
    void Restore() const {
        std::copy(areas.begin(), areas.end(), Areas);
        std::copy(empires.begin(), empires.end(), Empires);
        std::copy(minors.begin(), minors.end(), MinorPower);
        std::copy(options.begin(), options.end(), GameOptions);
    }
    // Equal as a file would hold them: the map's run-time colour and box are not kept.
    bool SameInFile(const StateImage& o) const {
        auto areasCleared = [](std::vector<AreaRecord> a) {
            for (AreaRecord& r : a) {
                r.FillColor = 0;
                r.BoxInfo = 0;
            }
            return a;
        };
        const auto a = areasCleared(areas), b = areasCleared(o.areas);
        return std::memcmp(a.data(), b.data(), a.size() * sizeof(AreaRecord)) == 0 &&
               std::memcmp(empires.data(), o.empires.data(), empires.size() * sizeof(EmpireRecord)) == 0 &&
               std::memcmp(minors.data(), o.minors.data(), minors.size() * sizeof(MinorPowerRecord)) == 0 &&
               options == o.options && values == o.values;
    }
};

// Catches the timed messages, which close by themselves without the answer hook.
class TimedMessageWatcher : public QObject {
public:
    QStringList texts;
    std::map<QString, QString> shots;  // screenshot names, by the text of the message they show

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* message = qobject_cast<TTempMsgDlg*>(target)) {
                texts << message->Panel()->Text();
                auto shot = shots.find(texts.back());
                if (shot != shots.end() && MainWin) SaveScreenshot(MainWin, shot->second, message);
            }
        return false;
    }
};

int StatureSum(int e);

struct TurnSeen {
    int round, emp, index, year;
};

// The program's windows with files in a folder of their own; the test says
// how each dialog and file dialog is answered.
struct PlayFixture : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;
    std::map<int, std::vector<std::pair<int, int>>> orderBasis;  ///< by round: stature sum and areas per empire
    TimedMessageWatcher timed;

    int startChoice = TStartupDlg::IdNewGame;
    std::function<void(TPlrOptDlg&)> onPlayers;
    int playersAnswer = IDOK;
    int optionsAnswer = IDOK;
    int auditAnswer = IDOK;
    // Answers a message box; the default fails the test.
    std::function<int(const QString& caption, const QString& text)> onBox;
    std::deque<std::optional<QString>> scenarioPicks, savedGamePicks;
    std::deque<std::optional<QString>> savePicks;  // answers to the save dialog; savePath when none are left
    int saveDialogs = 0;
    QStringList saveTitles;  // the save dialogs' captions, in order
    QString savePath;
    QStringList dialogsSeen;  // captions, in order
    std::set<std::string> faultsSeen;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
        savePath = Path("game.TL");
        onBox = [](const QString& caption, const QString& text) {
            ADD_FAILURE() << "unexpected box " << caption.toStdString() << ": " << text.toStdString();
            return int(IDOK);
        };
        SetModalHook([this](QDialog& d) { Answer(d); });
        SetFileDialogHook([this](const TFileDialogData& d) { return Pick(d); });
        qApp->installEventFilter(&timed);
        BuildProgram();
    }
    void TearDown() override {
        qApp->removeEventFilter(&timed);
        TakeDownProgram();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(oldDir);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    static void BuildProgram() { ::BuildProgram(7); }

    // Every dialog is answered with clicks through its window.
    void Answer(QDialog& d) {
        dialogsSeen << d.windowTitle();
        if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
            ClickButton(startup->Choice(startChoice));
            PressAnswer(d, IDOK);
        } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
            if (onPlayers) onPlayers(*players);
            PressAnswer(d, playersAnswer);
        } else if (auto* options = qobject_cast<TGameOptDlg*>(&d)) {
            // The sequence is watched alone: no minor power is born.
            const int minorPowers = int(TGameOptDlg::IdFirstOption) + int(OptMinorPowers);
            auto* box = qobject_cast<QAbstractButton*>(options->Control(minorPowers));
            if (box && box->isChecked()) ClickButton(box);
            PressAnswer(d, optionsAnswer);
        } else if (qobject_cast<TAuditDlg*>(&d)) {
            PressAnswer(d, auditAnswer);
        } else {
            QPointer<QDialog> open = &d;
            const int answer = onBox(d.windowTitle(), MessageBoxText(d));
            // A close answered Yes meanwhile has ended the program, and its boxes with it.
            if (open && open->isVisible()) PressAnswer(d, answer);
        }
    }

    std::optional<QString> Pick(const TFileDialogData& d) {
        if (d.Kind == FileDialogKind::Save) {
            ++saveDialogs;
            saveTitles << d.Title;
            if (savePicks.empty()) return savePath;
            std::optional<QString> pick = savePicks.front();
            savePicks.pop_front();
            return pick;
        }
        auto& picks = d.DefaultExtension == "SCN" ? scenarioPicks : savedGamePicks;
        if (picks.empty()) {
            ADD_FAILURE() << "unexpected file dialog for " << d.DefaultExtension.toStdString();
            return std::nullopt;
        }
        std::optional<QString> pick = picks.front();
        picks.pop_front();
        return pick;
    }

    // Handles the posted messages one at a time and calls onTurn once at the
    // start of every turn that waits for its player or for the computer.
    int roundStartStatures[MaxEmpires + 1] = {}, roundStartAreas[MaxEmpires + 1] = {};
    void Play(const std::function<void()>& onTurn, int maxSteps = 3000) {
        std::pair<int, int> last{-1, -1};
        std::optional<SeqPhase> lastPhase;
        for (int i = 0; i < maxSteps && !GameEnding && !GameEnded; ++i) {
            QCoreApplication::processEvents();
            if (GameWin->Phase() != lastPhase) {
                lastPhase = GameWin->Phase();
                ExpectInvariants("phase " + std::to_string(int(*lastPhase)), StaturesNow());
                // What the round's operations are counted from: deaths and
                // events of the round change statures and areas later.
                if (*lastPhase == SeqPhase::RoundDue)
                    for (int e = 1; e <= MaxEmpires; ++e) {
                        roundStartStatures[e] = e <= NumPlayers ? StatureSum(e) : 0;
                        roundStartAreas[e] = e <= NumPlayers ? CountOwnedAreas(e) : 0;
                    }
                // What the round's turn order was decided on, before the turns change it.
                if (*lastPhase == SeqPhase::TurnDue && GameWin->TurnIndex() == 0) {
                    auto& basis = orderBasis[Round];
                    basis.assign(MaxEmpires + 1, {0, 0});
                    for (int e = 1; e <= NumPlayers; ++e) basis[e] = {StatureSum(e), CountOwnedAreas(e)};
                }
            }
            std::pair<int, int> now{Round, GameWin->TurnIndex()};
            if (GameWin->Phase() == SeqPhase::InTurn && now != last) {
                last = now;
                onTurn();
            }
        }
    }

    // The game's invariants hold between any two handlers. Each fault is reported once.
    void ExpectInvariants(const std::string& when, StatureZero statures) {
        for (const std::string& fault : CheckInvariants(statures))
            if (faultsSeen.insert(fault).second) ADD_FAILURE() << when << ", round " << Round << ": " << fault;
    }
    // A new game has rolled its statures once its start has run.
    static StatureZero StaturesNow() {
        const bool started = GameWin->Phase() != SeqPhase::Startup && GameWin->Phase() != SeqPhase::Starting;
        return started && !ResumedGame && !ScenEdFlag ? StatureZero::Rolled : StatureZero::Allowed;
    }

    // A person's turn begins with maintenance where armies exceed what the
    // areas support; these tests end it unsettled.
    static void EndMaintenance() {
        if (OpCmd && OpCmd->CmdId == CmdMaintenance) DeleteOpCmd(OpCmd);
    }

    // Posts what End Turn posts: these tests watch the sequence, and the
    // command itself is clicked in the menu and command menu tests.
    void EndHumanTurn() {
        if (Empires[ActiveEmp].IsComputer) return;
        EndMaintenance();
        PostGameMessage(GameWin, MsgEndOfTurn);
    }

    // Writes a game to `name` as the end of a round would, then clears the state.
    void WriteSavedGame(const QString& name, int16_t round, const std::function<void()>& edit) {
        NumAreas = MaxAreas;
        ASSERT_EQ(ReadScenFile(Path("1100.SCN").toStdString()), ScenReadOk);
        ExpectInvariants("1100.SCN read", StatureZero::Allowed);
        Round = round;
        if (edit) edit();
        SavedFN = Path(name).toStdString();
        ASSERT_EQ(SaveGame(), SaveOk);
        ResetSavedFN();
        FreeAreas();
        AllocGlobalData();
    }

    // The end-of-round save read back into the game state gives the same state.
    void ExpectSaveReadsBack() {
        const StateImage before = StateImage::Take();
        ResumedGame = 1;
        EXPECT_EQ(ReadScenFile(savePath.toStdString()), ScenReadOk);
        ExpectInvariants("the save read back", StatureZero::Allowed);
        ResumedGame = 0;
        EXPECT_TRUE(before.SameInFile(StateImage::Take())) << "round " << Round;
        before.Restore();
    }

    // A land-locked area nobody holds and no area of emp touches.
    static int FarArea(int emp) {
        for (int a = 1; a <= NumAreas; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner || r.MinorOwner || r.SeaZone[0] || r.Armies) continue;
            bool touches = false;
            for (int k = 0; k < MaxLinks; ++k) {
                const int link = r.Links[k];
                if (link > 0 && link <= MaxAreas && Areas[link].Owner == emp) touches = true;
            }
            if (!touches) return a;
        }
        return 0;
    }
};

// The person's click on the button that flips who plays empire e.
void FlipEmpire(TPlrOptDlg& d, int e) {
    ClickButton(static_cast<QAbstractButton*>(d.Control(TPlrOptDlg::IdFirstButton - 1 + e)));
}

QString AreaName(int a) { return QString::fromLatin1(FieldText(Areas[a].Name).c_str()); }

int StatureSum(int e) {
    return Empires[e].Statures[Military] + Empires[e].Statures[Administration] + Empires[e].Statures[Diplomatic];
}

// Two rounds of 1100 from the start-up dialog on. England has an area cut
// off from its court and an ownerless area holds armies; every person's turn
// is ended by posting "End Turn" twice (the second must be dropped), France
// plays by the computer, and in round 2 England hands its turn to the computer
// through the Players dialog. Expected: each round plays every empire once in
// the order of statures and areas, the cut-off area falls into unrest once,
// the armies are removed once, the year moves on by 5 per round and each
// round's save reads back equal; "No" to "Continue game?" ends the program.
TEST_F(PlayFixture, TwoRoundsOfANewGame) {
    scenarioPicks = {QString("1100.SCN")};
    int cutOff = 0, armies = 0;
    onPlayers = [&](TPlrOptDlg& d) {
        for (int e = 1; e <= NumPlayers; ++e)
            if ((e == 2) != (Empires[e].IsComputer != 0)) FlipEmpire(d, e);
        cutOff = FarArea(1);
        ASSERT_NE(cutOff, 0);
        Areas[cutOff].Owner = 1;
        SetRouteCost(1);
        ASSERT_GT(int(Areas[cutOff].CourtCost), 2);
        for (int a = 1; a <= NumAreas && !armies; ++a)
            if (!Areas[a].Owner && !Areas[a].MinorOwner) armies = a;
        Areas[armies].Armies = 2;
        Empires[1].Taxed = 1;
    };
    QStringList audits;
    int continues = 0;
    onBox = [&](const QString& caption, const QString& text) {
        if (caption == "Indep. Audit") {
            audits << text;
            return int(IDOK);
        }
        if (caption == "Trade Proposal") return int(IDNO);  // a computer empire's card trade
        EXPECT_EQ(caption, "End of Round");
        EXPECT_EQ(text, "Continue game?");
        ++continues;
        ExpectSaveReadsBack();
        return int(Round == 1 ? IDYES : IDNO);
    };

    std::vector<TurnSeen> turns;
    bool straysSent = false;
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    Play([&] {
        turns.push_back({Round, ActiveEmp, GameWin->TurnIndex(), Year});
        const int e = ActiveEmp;
        EXPECT_EQ(int(Empires[e].Operations), CalcOperations(roundStartAreas[e], roundStartStatures[e], false))
            << "empire " << e;
        EXPECT_EQ(int(Empires[e].Taxed), 0);
        if (!straysSent && !Empires[e].IsComputer) {
            straysSent = true;
            SaveScreenshot(MainWin, "sequencer_first_turn");
            PostGameMessage(GameWin, MsgCPTurn);      // not a computer's turn
            PostGameMessage(GameWin, MsgNewPlrTurn);  // a turn is already running
        }
        if (Round == 2 && e == 1) {
            TPlrOptDlg players(GameWin);
            players.show();
            FlipEmpire(players, 1);
            EndMaintenance();
            PressAnswer(players, IDOK);  // the computer finishes England's turn
            return;
        }
        EndHumanTurn();
        EndHumanTurn();
    });

    EXPECT_EQ(GameEnding, 1);
    EXPECT_FALSE(MainWin->isVisible());
    EXPECT_EQ(continues, 2);
    EXPECT_EQ(Round, 2);
    EXPECT_EQ(Year, 1110);
    ASSERT_EQ(turns.size(), 16u);
    for (int round = 1; round <= 2; ++round) {
        std::vector<int> order;
        for (const TurnSeen& t : turns)
            if (t.round == round) {
                order.push_back(t.emp);
                EXPECT_EQ(t.index, static_cast<int>(order.size()));
                EXPECT_EQ(t.year, 1100 + 5 * (round - 1));
            }
        const auto& basis = orderBasis[round];
        ASSERT_EQ(basis.size(), size_t(MaxEmpires + 1));
        for (size_t k = 1; k < order.size(); ++k) {
            const auto [sa, aa] = basis[order[k - 1]];
            const auto [sb, ab] = basis[order[k]];
            EXPECT_TRUE(sa > sb || (sa == sb && aa >= ab)) << "round " << round << ": " << order[k - 1] << " before "
                                                           << order[k];
        }
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "round " << round;
    }
    const QString unrest = QString("Not connected to court\n%1 in unrest").arg(AreaName(cutOff));
    EXPECT_EQ(timed.texts.count(unrest), 1);
    QStringList unrestTexts = timed.texts.filter("Not connected to court");
    EXPECT_EQ(unrestTexts.removeDuplicates(), 0) << "an area in unrest is not reported again";
    // It stays in unrest while England holds it (another's conquest ends it).
    if (Areas[cutOff].Owner == 1) {
        EXPECT_EQ(int(Areas[cutOff].Unrest), 1);
    }
    EXPECT_EQ(audits, QStringList{QString("%1 has armies").arg(AreaName(armies))});
    EXPECT_EQ(int(Areas[armies].Armies), 0);
    // The starting points are kept in slot 0; each round's are stored and banked.
    for (int e = 1; e <= NumPlayers; ++e) {
        EXPECT_GT(int(Empires[e].VPHistory[0]), 0) << e;
        EXPECT_EQ(int(Empires[e].TotalVP), int(Empires[e].VPHistory[1] + Empires[e].VPHistory[2])) << e;
    }
    for (int e = 1; e <= NumPlayers; ++e)
        for (int k = 0; k < 3; ++k) {
            const int s = Empires[e].Statures[k];
            EXPECT_TRUE(s == 1 || s == 2 || s == 3 || s == 5 || s == 9) << s;
        }
}

// A saved game offered first as a scenario is refused with "File Error" and
// asked for again; the game then passes through Players and Game Options and
// goes on with the round after the saved one, rolling nothing anew.
TEST_F(PlayFixture, ResumedGameAsksAgainAfterABadFile) {
    WriteSavedGame("saved.TL", 3, [] {
        Year = 1110;
        Empires[1].Statures[Military] = 2;
        Empires[1].Longevity = 33;
    });
    startChoice = TStartupDlg::IdResumeGame;
    savedGamePicks = {Path("1100.SCN"), Path("saved.TL")};
    QString error;
    onBox = [&](const QString& caption, const QString& text) {
        EXPECT_EQ(caption, "File Error");
        error = text;
        return int(IDOK);
    };
    GameWin->EvStartGame();
    Play([] { MainWin->ShutDownApp(); });
    EXPECT_EQ(error, QString("An error occurred while reading\n%1\n\nThe error number is %2")
                         .arg(Path("1100.SCN"))
                         .arg(ScenWrongKind));
    EXPECT_EQ(dialogsSeen, (QStringList{"Startup Options", "File Error", "Players", "Game Options"}));
    EXPECT_EQ(Round, 4);
    EXPECT_EQ(Year, 1110);
    EXPECT_EQ(int(Empires[1].Statures[Military]), 2);
    EXPECT_EQ(int(Empires[1].Statures[Administration]), 0);
    EXPECT_EQ(int(Empires[1].Longevity), 33);
}

namespace {

QStringList JournalTexts(int emp) {
    QStringList texts;
    for (const JournalLine& line : JournalSince(emp)) texts << line.Text;
    return texts;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// What happened since each empire's last turn is kept beside the round's
// save and is there again when that game is resumed. A journal file that is
// missing, belongs to another save (another game or round) or is damaged
// gives empty journals, and no message.
TEST_F(PlayFixture, TheJournalsComeBackWithTheirSave) {
    NumAreas = MaxAreas;
    ASSERT_EQ(ReadScenFile(Path("1100.SCN").toStdString()), ScenReadOk);
    Round = 3;
    ClearJournals();
    Empires[2].Gold = 20;
    JournalTurnEnded(2);
    Empires[2].Gold = 27;
    JournalNote(1, 5, QString("%1 raided, \"booty\" 2 gold").arg(DisplayText(Areas[5].Name)));
    JournalNote(2, 0, "Card received: Subversion Card");
    const QString save = Path("saved.TL"), other = Path("other.TL");
    SavedFN = save.toStdString();
    ASSERT_EQ(SaveGame(), SaveOk);
    ASSERT_TRUE(WriteJournalFile(save));
    const QStringList first = JournalTexts(1), second = JournalTexts(2);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second.last(), "Gold 20 to 27 (+7)");
    // The same game saved a round later, beside the first round's journals.
    Round = 4;
    SavedFN = other.toStdString();
    ASSERT_EQ(SaveGame(), SaveOk);
    ResetSavedFN();
    QFile journalFile(JournalFileOf(save));
    ASSERT_TRUE(journalFile.open(QIODevice::ReadOnly));
    const QByteArray journal = journalFile.readAll();
    journalFile.close();

    ASSERT_TRUE(ReadJournalFile(save));
    EXPECT_EQ(JournalTexts(1), first);
    EXPECT_EQ(JournalTexts(2), second);

    const auto replaced = [&](const char* from, const char* to) {
        EXPECT_TRUE(journal.contains(from)) << from;
        return QByteArray(journal).replace(from, to);
    };
    struct Case {
        const char* what;
        QString savePath;
        std::optional<QByteArray> bytes;  // none: no journal file
    };
    const Case cases[] = {
        {"no journal file", Path("none.TL"), std::nullopt},
        {"another round's save", other, journal},
        {"not a journal", save, QByteArray("talveron")},
        {"cut short", save, journal.left(journal.size() / 2)},
        {"another version", save, replaced("\"version\":1", "\"version\":2")},
        {"an empire past the players", save, replaced("\"empire\":2", "\"empire\":9")},
        {"an area past the map", save, replaced("\"area\":5", "\"area\":86")},
        {"a line that is no text", save, replaced("\"text\":\"Card received: Subversion Card\"", "\"text\":7")},
        {"gold past its field", save, replaced("\"gold\":20", "\"gold\":40000")},
    };
    for (const Case& c : cases) {
        if (c.bytes) {
            ASSERT_TRUE(WriteFile(JournalFileOf(c.savePath), *c.bytes)) << c.what;
        }
        JournalNote(1, 0, "left over");
        EXPECT_FALSE(ReadJournalFile(c.savePath)) << c.what;
        for (int e = 1; e <= NumPlayers; ++e) EXPECT_TRUE(JournalSince(e).empty()) << c.what << ", empire " << e;
    }
    EXPECT_TRUE(dialogsSeen.isEmpty());

    // Resumed: the journals are there at the first turn (the first empire's
    // own turn start may have added to its own).
    ASSERT_TRUE(WriteFile(JournalFileOf(save), journal));
    FreeAreas();
    AllocGlobalData();
    ClearJournals();
    startChoice = TStartupDlg::IdResumeGame;
    savedGamePicks = {save};
    QStringList resumedFirst, resumedSecond;
    GameWin->EvStartGame();
    Play([&] {
        resumedFirst = JournalTexts(1);
        resumedSecond = JournalTexts(2);
        MainWin->ShutDownApp();
    });
    ASSERT_FALSE(resumedFirst.isEmpty());
    EXPECT_EQ(resumedFirst.first().toStdString(), first.first().toStdString());
    ASSERT_GE(resumedSecond.size(), 2);
    EXPECT_EQ(resumedSecond.first().toStdString(), second.first().toStdString());
    EXPECT_TRUE(resumedSecond.last().startsWith("Gold 20 to ")) << resumedSecond.last().toStdString();
}

// A game is saved before its round's end may stretch it, so a save of the
// nominal last round holds the old total. Resumed, it plays the next round,
// whose number the round box shows against a total that counts it, as the
// stretch did (not "Round 6/5"); a save before the end keeps its total.
TEST_F(PlayFixture, AResumedStretchedGameCountsTheRoundItPlays) {
    const struct {
        const char* name;
        int16_t round, rounds;
        int16_t roundsAfter;
        int yearsAdded;
    } cases[] = {
        {"at its nominal end", 5, 5, 6, 5}, {"stretched twice", 7, 6, 8, 10}, {"before its end", 3, 40, 40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TakeDownProgram();
        BuildProgram();
        int16_t lastYear = 0;
        WriteSavedGame("stretched.TL", c.round, [&] {
            Year = static_cast<int16_t>(FirstYear + YearsPerRound * c.round);
            NumRoundsInGame = c.rounds;
            LastYear = lastYear = static_cast<int16_t>(FirstYear + YearsPerRound * c.rounds);
        });
        startChoice = TStartupDlg::IdResumeGame;
        savedGamePicks = {Path("stretched.TL")};
        int roundsShown = -1;
        QString shot = QString("resumed_game_round_%1_of_%2").arg(c.round + 1).arg(c.roundsAfter);
        GameWin->EvStartGame();
        Play([&] {
            roundsShown = NumRoundsInGame;
            SaveZoomedScreenshot(MapWn, QRect(0, YearRoundPanel.top, 96, YearRoundPanel.Height()), 2, shot);
            MainWin->ShutDownApp();
        });
        EXPECT_EQ(Round, c.round + 1);
        EXPECT_EQ(roundsShown, c.roundsAfter);
        EXPECT_EQ(int(LastYear), lastYear + c.yearsAdded);
    }
}

// Every way the start can fail ends the program without starting a round.
TEST_F(PlayFixture, StartFailuresEndTheProgram) {
    QFile bad(Path("bad.SCN"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("XXXXXXXXXXXX");
    bad.close();
    struct Case {
        const char* what;
        int choice;
        std::optional<QString> pick;
        bool removeMasks;
        int playersAnswer;
        QStringList boxes;  // captions after the start-up dialog
    };
    const Case cases[] = {
        {"scenario dialog cancelled", TStartupDlg::IdNewGame, std::nullopt, false, IDOK, {}},
        {"scenario unreadable", TStartupDlg::IdNewGame, QString("bad.SCN"), false, IDOK, {"File Error"}},
        {"mask file missing", TStartupDlg::IdNewGame, QString("1100.SCN"), true, IDOK, {"File Error"}},
        {"saved-game dialog cancelled", TStartupDlg::IdResumeGame, std::nullopt, false, IDOK, {}},
        {"Players cancelled", TStartupDlg::IdNewGame, QString("1100.SCN"), false, IDCANCEL, {"Players"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeDownProgram();
        if (c.removeMasks) QFile::rename(Path("talveron.amf"), Path("hidden.amf"));
        BuildProgram();
        startChoice = c.choice;
        playersAnswer = c.playersAnswer;
        (c.choice == TStartupDlg::IdNewGame ? scenarioPicks : savedGamePicks) = {c.pick};
        dialogsSeen.clear();
        QString text;
        onBox = [&](const QString&, const QString& t) {
            text = t;
            return int(IDOK);
        };
        MainWin->show();
        GameWin->EvStartGame();
        QCoreApplication::processEvents();
        EXPECT_EQ(GameEnding, 1);
        EXPECT_FALSE(MainWin->isVisible());
        EXPECT_NE(GameWin->Phase(), SeqPhase::RoundDue);
        EXPECT_EQ(dialogsSeen.mid(1), c.boxes);
        if (c.removeMasks) {
            EXPECT_TRUE(text.startsWith("An error occurred while reading\ntalveron.amf\n")) << text.toStdString();
            QFile::rename(Path("hidden.amf"), Path("talveron.amf"));
        }
    }
}

// The audit's answer at the start of a new game: OK corrects the scenario in
// the editor, Cancel ends the program. The editor from the start-up dialog
// asks no audit and posts no game message.
TEST_F(PlayFixture, DataProblemsOpenTheEditorOrEnd) {
    WriteSavedGame("faulty.SCN", 1, [] {
        Empires[1].CourtArea = 0;
        ScenEdFlag = 1;  // written as a scenario
    });
    ScenEdFlag = 0;
    struct Case {
        const char* what;
        int choice;
        QString file;
        int auditAnswer;
        bool editor;
    };
    const Case cases[] = {
        {"audit OK", TStartupDlg::IdNewGame, "faulty.SCN", IDOK, true},
        {"audit Cancel", TStartupDlg::IdNewGame, "faulty.SCN", IDCANCEL, false},
        {"editor chosen", TStartupDlg::IdScenEditor, "1100.SCN", IDOK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeDownProgram();
        BuildProgram();
        startChoice = c.choice;
        auditAnswer = c.auditAnswer;
        scenarioPicks = {Path(c.file)};
        dialogsSeen.clear();
        GameWin->EvStartGame();
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(dialogsSeen.contains("Data Problems"), c.file == "faulty.SCN");
        EXPECT_FALSE(dialogsSeen.contains("Players"));
        EXPECT_EQ(GameEnding, c.editor ? 0 : 1);
        if (!c.editor) continue;
        EXPECT_EQ(ScenEdFlag, 1);
        EXPECT_EQ(GameWin->Phase(), SeqPhase::Editing);
        EXPECT_EQ(MainWin->windowTitle(), "Scenario Editor : " + Path(c.file));
        EXPECT_EQ(Round, 1);
        EXPECT_EQ(CmdsAreValid, 1);
    }
}

// A command that notes its own deletion.
struct WatchedCmd : TOpCmd {
    explicit WatchedCmd(bool& deleted) : TOpCmd(CmdRule), deleted_(deleted) { OpCmd = this; }
    ~WatchedCmd() override { deleted_ = true; }
    bool& deleted_;
};

// The window is closed while the end of a turn waits in a message box: the
// phase stops without posting, and the current command is deleted only after
// the handler that waits has returned.
TEST_F(PlayFixture, ClosingInMidPhaseStopsTheChain) {
    scenarioPicks = {QString("1100.SCN")};
    onPlayers = [](TPlrOptDlg& d) {
        for (int e = 1; e <= NumPlayers; ++e)
            if (Empires[e].IsComputer) FlipEmpire(d, e);
        for (int a = 1; a <= NumAreas; ++a)
            if (!Areas[a].Owner && !Areas[a].MinorOwner) {
                Areas[a].Armies = 1;
                break;
            }
    };
    bool deleted = false, deletedWhileWaiting = true;
    QStringList boxes;
    onBox = [&](const QString& caption, const QString&) {
        boxes << caption;
        if (caption == "Indep. Audit") {
            MainWin->close();
            deletedWhileWaiting = deleted;
            EXPECT_EQ(OpCmd, nullptr);
        }
        return int(caption == "Verification" ? IDYES : IDOK);
    };
    int turns = 0;
    GameWin->EvStartGame();
    Play([&] {
        ++turns;
        EndMaintenance();
        new WatchedCmd(deleted);
        EndHumanTurn();
    });
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(boxes, (QStringList{"Indep. Audit", "Verification"}));
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(GameEnding, 1);
    EXPECT_EQ(GameWin->Phase(), SeqPhase::TurnEnding);
    EXPECT_FALSE(deletedWhileWaiting);
    FlushDeferredDeletes();
    EXPECT_TRUE(deleted);
}

// Round 100 is the last: its end saves, asks "Continue game?" (not with
// "Free Running"), ends the game without "Extend another round?" and writes
// nothing past the records.
TEST_F(PlayFixture, TheLastRoundEndsWithoutAsking) {
    WriteSavedGame("late.TL", MaxRounds - 1, nullptr);
    for (bool freeRunning : {false, true}) {
        SCOPED_TRACE(freeRunning ? "free running" : "asking");
        TakeDownProgram();
        BuildProgram();
        startChoice = TStartupDlg::IdResumeGame;
        savedGamePicks = {Path("late.TL")};
        onPlayers = [&](TPlrOptDlg& d) {
            for (int e = 1; e <= NumPlayers; ++e)
                if (Empires[e].IsComputer) FlipEmpire(d, e);
            GameOptions[OptFreeRunning] = freeRunning;  // as the saved game had it
        };
        QStringList boxes;
        onBox = [&](const QString& caption, const QString&) {
            boxes << caption;
            return int(IDYES);
        };
        QFile::remove(savePath);
        GameWin->EvStartGame();
        const StateImage before = StateImage::Take();
        Play([&] { EndHumanTurn(); });
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(boxes, freeRunning ? QStringList{} : QStringList{"End of Round"});
        EXPECT_TRUE(QFile::exists(savePath));
        EXPECT_EQ(Round, MaxRounds);
        EXPECT_EQ(GameEnded, 1);
        EXPECT_EQ(GameWin->Phase(), SeqPhase::GameOver);
        for (int e = 1; e <= MaxEmpires; ++e) {
            EXPECT_EQ(int(Empires[e].Reserved), int(before.empires[e].Reserved));
            EXPECT_EQ(std::memcmp(Empires[e].ShortName, before.empires[e].ShortName, sizeof Empires[e].ShortName), 0);
            EXPECT_EQ(std::memcmp(Empires[e].VPHistory, before.empires[e].VPHistory, sizeof Empires[e].VPHistory), 0);
        }
    }
    GameOptions[OptFreeRunning] = 0;
}

// A new game whose first end of round did not save (the save dialog was
// cancelled, or the file could not be written), ended with "No" to "Continue
// game?": the player is told and offered the save dialog again, until the
// game is saved or the player declines; a saved round ends without a word.
// The round's save dialog says what it is for, and a cancel of it is told at
// once.
TEST_F(PlayFixture, EndingAnUnsavedGameOffersTheSaveAgain) {
    const QString unwritable = Path("no such folder/game.TL");
    const QString notSaved = "The game has not been saved.\nSave it before the game ends?";
    const QString roundNotSaved = "Round 1 was not saved.";
    struct Case {
        const char* name;
        std::deque<std::optional<QString>> picks;  // the round's save dialog, then the offers'
        std::vector<int> offerAnswers;
        int dialogs;
        bool saved;
        bool error;  // "Game not saved!" shown
    };
    const Case cases[] = {
        {"cancelled, then saved", {std::nullopt, savePath}, {IDYES}, 2, true, false},
        {"cancelled, then cancelled again", {std::nullopt, std::nullopt}, {IDYES}, 2, false, false},
        {"cancelled, then declined", {std::nullopt}, {IDNO}, 1, false, false},
        {"failed, then failed, then saved", {unwritable, unwritable, savePath}, {IDYES, IDYES}, 3, true, true},
        {"saved", {savePath}, {}, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeDownProgram();
        BuildProgram();
        QFile::remove(savePath);
        timed.texts.clear();
        scenarioPicks = {QString("1100.SCN")};
        savePicks = c.picks;
        saveDialogs = 0;
        saveTitles.clear();
        timed.shots = {{roundNotSaved, "round_not_saved"}};
        onPlayers = [&](TPlrOptDlg& d) {
            for (int e = 1; e <= NumPlayers; ++e)
                if (!Empires[e].IsComputer) FlipEmpire(d, e);
        };
        QStringList boxes;
        size_t offers = 0;
        onBox = [&](const QString& caption, const QString& text) {
            if (caption == "Indep. Audit") return int(IDOK);
            boxes << text;
            EXPECT_EQ(caption, "End of Round");
            if (text == "Continue game?") return int(IDNO);
            EXPECT_EQ(text, notSaved);
            return offers < c.offerAnswers.size() ? c.offerAnswers[offers++] : int(IDNO);
        };
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        Play([&] { EndHumanTurn(); });

        EXPECT_EQ(GameEnding, 1);
        EXPECT_EQ(Round, 1);
        QStringList expected{"Continue game?"};
        if (!c.offerAnswers.empty()) expected << QStringList(int(c.offerAnswers.size()), notSaved);
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(saveDialogs, c.dialogs);
        ASSERT_FALSE(saveTitles.empty());
        EXPECT_EQ(saveTitles.front(), "Save the game (it is saved at the end of every round)");
        if (saveTitles.size() > 1) {
            EXPECT_EQ(saveTitles.back(), "") << "the offer before the end is a plain save";
        }
        EXPECT_EQ(timed.texts.contains(roundNotSaved), !c.picks.front().has_value());
        EXPECT_TRUE(savePicks.empty());
        EXPECT_EQ(QFile::exists(savePath), c.saved);
        if (c.saved) ExpectSaveReadsBack();
        EXPECT_EQ(timed.texts.contains("*** ERROR ***\nGame not saved!"), c.error);
    }
}

// A game saved at the end of round 100, the last, opens as a finished game:
// no "Players" or "Game Options", the final standings and the title bar as
// the game left them, the map and the status displays usable (the chart
// opened from the Status menu by keys), and no round after it. Before, the
// reader refused the file with code 11, and the game was lost.
TEST_F(PlayFixture, ASaveOfRound100OpensAsAFinishedGame) {
    WriteSavedGame("late.TL", MaxRounds - 1, nullptr);
    startChoice = TStartupDlg::IdResumeGame;
    savedGamePicks = {Path("late.TL")};
    onPlayers = [&](TPlrOptDlg& d) {
        for (int e = 1; e <= NumPlayers; ++e)
            if (Empires[e].IsComputer) d.HandleEmpBut(e);
        GameOptions[OptFreeRunning] = 1;  // no "Continue game?"
    };
    onBox = [](const QString&, const QString&) { return int(IDOK); };
    GameWin->EvStartGame();
    Play([&] { EndHumanTurn(); });
    ASSERT_EQ(GameEnded, 1);
    ASSERT_EQ(Round, MaxRounds);
    ASSERT_NE(VPWin, nullptr);
    const QImage standings = VPWin->Image().copy(), title = TitleBarWn->TitleImage().copy();
    const QByteArray saved = [&] {
        QFile file(savePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_EQ(saved.size(), ScenFileBytes);

    TakeDownProgram();
    BuildProgram();
    dialogsSeen.clear();
    savedGamePicks = {savePath};
    onPlayers = [](TPlrOptDlg&) { ADD_FAILURE() << "Players asked for a finished game"; };
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    GameWin->EvStartGame();
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(dialogsSeen.size(), 1) << dialogsSeen.join(", ").toStdString();  // the start-up dialog only
    EXPECT_EQ(GameEnded, 1);
    EXPECT_EQ(GameWin->Phase(), SeqPhase::GameOver);
    EXPECT_EQ(Round, MaxRounds);
    ASSERT_NE(VPWin, nullptr);
    EXPECT_EQ(VPWin->Image(), standings);
    EXPECT_EQ(TitleBarWn->TitleImage(), title);
    for (int id : {IdEndTurn, IdExtraOps, IdTransferGold, IdClaimParley, IdSaveFN})
        EXPECT_FALSE(GameWin->MenuEnabled(id)) << id;
    for (int id : {IdEmpireStatus, IdEnemyMatrix, IdVPChart}) EXPECT_TRUE(GameWin->MenuEnabled(id)) << id;

    QMenu* status = nullptr;
    for (QAction* action : MainWin->menuBar()->actions())
        if (action->text() == "&Status") status = action->menu();
    ASSERT_NE(status, nullptr);
    Key(MainWin, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->isVisible(); }, 1000));
    Key(MainWin, Qt::Key_V);
    ASSERT_TRUE(QTest::qWaitFor([] { return TVPChart::VPChart != nullptr; }, 1000));
    EXPECT_EQ(TVPChart::VPChart->ChartRound, MaxRounds);
    SaveScreenshot(TVPChart::VPChart, "vp_chart_round_100");

    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Round, MaxRounds);
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved) << "nothing more was saved";
}

// A fault of the rules that leaves values the reader refuses (forced here
// just before the end of round 1 saves) is reported once as an internal
// error, with the fields, written to standard error, and mended in the game
// and in the file: the save goes on and reads back.
TEST_F(PlayFixture, AValueOutOfRangeIsMendedBeforeTheSave) {
    scenarioPicks = {QString("1100.SCN")};
    onPlayers = [&](TPlrOptDlg& d) {
        for (int e = 1; e <= NumPlayers; ++e)
            if (!Empires[e].IsComputer) d.HandleEmpBut(e);
    };
    QStringList boxes;
    onBox = [&](const QString& caption, const QString& text) {
        if (caption == "Indep. Audit") return int(IDOK);
        boxes << caption + ": " + text;
        return int(caption == "End of Round" ? IDNO : IDOK);
    };
    int16_t area = 0;
    SetFileDialogHook([&](const TFileDialogData& d) -> std::optional<QString> {
        if (d.Kind != FileDialogKind::Save) return Pick(d);
        for (int16_t a = 1; a <= NumAreas && !area; ++a)
            if (Areas[a].NormSS <= 0) area = a;
        Areas[area].CurSS = static_cast<int16_t>(Areas[area].NormSS + 3);
        Empires[1].Gold = -3;
        return savePath;
    });
    StderrCapture log(Path("stderr.txt").toStdString());
    GameWin->EvStartGame();
    Play([&] { EndHumanTurn(); });
    const std::string logged = log.Take();
    ASSERT_NE(area, 0);

    const int norm = Areas[area].NormSS;
    const QString areaLine =
        QString("area %1: CurSS = %2 is above NormSS + 2 = %3; set to %3").arg(area).arg(norm + 3).arg(norm + 2);
    const QString goldLine = "empire 1: Gold = -3 is outside 0..32767; set to 0";
    EXPECT_EQ(boxes, (QStringList{"Fatal Error: Internal error: a value out of range before saving\n\n" + areaLine +
                                      "\n" + goldLine + "\n\nThe game was saved with the nearest legal values.",
                                  "End of Round: Continue game?"}));
    const QString expectedLog =
        "talveron: internal error: " + areaLine + "\ntalveron: internal error: " + goldLine + "\n";
    EXPECT_EQ(logged, expectedLog.toStdString());
    EXPECT_EQ(int(Areas[area].CurSS), norm + 2);
    EXPECT_EQ(int(Empires[1].Gold), 0);
    ExpectSaveReadsBack();
}

// The round's points are banked at its end, before its save: "Empire Status"
// or "VP Chart" opened before the next round starts counts nothing again. The
// round's history keeps its conversions and still adds up to TotalVP, so the
// next save reads back; the scores stay as banked. (The moment is the
// question "Continue game?", called directly: a person meets it in the pause
// of a free-running game, after "Saved".)
TEST_F(PlayFixture, TheStatusBetweenRoundsCountsNothingAgain) {
    scenarioPicks = {QString("1100.SCN")};
    onPlayers = [&](TPlrOptDlg& d) {
        for (int e = 1; e <= NumPlayers; ++e)
            if (!Empires[e].IsComputer) d.HandleEmpBut(e);
    };
    bool asked = false;
    onBox = [&](const QString& caption, const QString& text) {
        if (caption == "Indep. Audit" || caption == "Trade Proposal")
            return int(caption == "Trade Proposal" ? IDNO : IDOK);
        EXPECT_EQ(text, "Continue game?");
        asked = true;
        int16_t history[MaxEmpires + 1], score[MaxEmpires + 1];
        for (int e = 1; e <= NumPlayers; ++e) {
            history[e] = Empires[e].VPHistory[Round];
            score[e] = Empires[e].VP;
        }
        GameWin->MenuCommand(IdEmpireStatus);
        GameWin->MenuCommand(IdVPChart);
        for (int e = 1; e <= NumPlayers; ++e) {
            SCOPED_TRACE(e);
            EXPECT_EQ(int(Empires[e].VPHistory[Round]), history[e]);  // copied: the record is packed
            EXPECT_EQ(int(Empires[e].VP), score[e]);
            EXPECT_EQ(RoundVP[e], history[e]) << "the window shows the banked round";
        }
        SavedFN = Path("next.TL").toStdString();
        EXPECT_EQ(SaveGame(), SaveOk);
        const StateImage before = StateImage::Take();
        ResumedGame = 1;
        EXPECT_EQ(ReadScenFile(SavedFN), ScenReadOk) << ScenRangeFault();
        ResumedGame = 0;
        before.Restore();
        return int(IDNO);
    };
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    Play([&] {
        if (ActiveEmp == 1) Empires[1].ConvVP = static_cast<int16_t>(Empires[1].ConvVP + 9);  // a conversion's points
    });
    EXPECT_TRUE(asked);
}

}  // namespace
