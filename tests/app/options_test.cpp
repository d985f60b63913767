/** @file options_test.cpp The data audit and claims check on small fixtures, and the Players, Game Options and Data
 * Problems dialogs. */
#include "app/options.h"
#include "app/playersettings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <functional>
#include <vector>

#include "app/gamewin.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/messages.h"
#include "ui/platform/mnemonics.h"

namespace {

// Two empires on a map of 85 areas, everything consistent: Catholic empire 1
// holds court area 1, Orthodox empire 2 court area 2, each with its own tie and
// claim there; the other areas are ownerless and empty.
struct AuditFixture : ::testing::Test {
    // Tests that loop over cases call this again by hand, so it has to rebuild the whole map and
    // both empires from scratch whatever the previous case left behind.
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 2;
        ScenEdFlag = 0;
        EditChangeFlag = 0;
        for (int a = 1; a <= MaxAreas; ++a) Areas[a].Religion = Catholic;
        MakeEmpire(1, Catholic, 1, 0x000000FF, 0x0000FF00, 0x00FF0000);
        MakeEmpire(2, Orthodox, 2, 0x00FFFFFF, 0x00808080, 0x00404040);
        // Has to come after the loop that makes the whole map Catholic. MakeEmpire sets the
        // empire's religion but leaves that of its court area alone.
        Areas[2].Religion = Orthodox;
    }
    // The hook goes first because several tests install lambdas that capture their own local
    // variables by reference, and those are gone once the test body has returned.
    void TearDown() override {
        SetModalHook(nullptr);
        ScenEdFlag = EditChangeFlag = 0;
        NumPlayers = 0;
        FreeAreas();
    }
    // Ties and Claims hold one bit per empire, 1 << e, so empire 1 is value 2 and empire 2 is
    // value 4. Both fields are assigned rather than added to, so the court ends up with this
    // empire's bit alone. Any number but 1 gets the name "Rusland"; a fixture with a third empire
    // renames it afterwards.
    static void MakeEmpire(int e, int religion, int court, uint32_t text, uint32_t main, uint32_t alt) {
        EmpireRecord& emp = Empires[e];
        SetFieldText(emp.ShortName, e == 1 ? "Anglia" : "Rusland");
        emp.Religion = static_cast<int16_t>(religion);
        emp.CourtArea = static_cast<int16_t>(court);
        emp.TextColor = text;
        emp.MainColor = main;
        emp.AltColor = alt;
        Areas[court].Owner = static_cast<int16_t>(e);
        Areas[court].Court = 1;
        Areas[court].Ties = static_cast<uint16_t>(1u << e);
        Areas[court].Claims = static_cast<uint16_t>(1u << e);
    }
};

// One way of spoiling the consistent map. breakIt edits the globals in place, and what goes into
// the failure message to tell the cases apart.
struct BrokenCase {
    const char* what;
    std::function<void()> breakIt;
    // The whole value AuditFlags must return, not just one bit to look for, so a fault that also
    // raises a second flag fails the case. 0 marks a change that counts as no problem.
    int16_t flags;
};

TEST_F(AuditFixture, EachCheckFindsItsOneFault) {
    // The colour cases pin down which pairs are compared: text with text, main with main,
    // alternative with alternative, and an earlier empire's main with a later one's alternative.
    // So 0x0000FF00 as main of 1 and alternative of 2 is a clash, while 0x00FF0000 as alternative
    // of 1 and main of 2 is not. The map has 85 areas, which makes 86 the first court number off
    // it. Taking away the ownership of area 2 leaves its claim in place, so only the missing areas
    // are reported.
    const BrokenCase cases[] = {
        {"clean", [] {}, 0},
        {"no empires", [] { NumPlayers = 0; }, AuditNoEmpires},
        // Reported whatever the court area's own religion is.
        {"heretical empire", [] { Empires[1].Religion = Heretical; }, AuditHereticCourt},
        {"court without claim", [] { Areas[2].Claims = 0; }, AuditCourtNotClaimed},
        {"court claimed by another", [] { Areas[2].Claims = 1u << 1; }, AuditCourtNotClaimed},
        {"no court", [] { Empires[2].CourtArea = 0; }, AuditNoCourt},
        {"court off the map", [] { Empires[2].CourtArea = 86; }, AuditNoCourt},
        {"same text colour", [] { Empires[2].TextColor = Empires[1].TextColor; }, AuditSameColors},
        {"same main colour", [] { Empires[2].MainColor = Empires[1].MainColor; }, AuditSameColors},
        {"same alternative colour", [] { Empires[2].AltColor = Empires[1].AltColor; }, AuditSameColors},
        {"main equals a later alternative", [] { Empires[2].AltColor = Empires[1].MainColor; }, AuditSameColors},
        {"alternative equals a later main", [] { Empires[2].MainColor = Empires[1].AltColor; }, 0},
        // The top byte of a stored colour is not part of what is seen.
        {"same colour, other top byte", [] { Empires[2].MainColor = Empires[1].MainColor | 0x02000000; },
         AuditSameColors},
        {"no areas", [] { Areas[2].Owner = 0; }, AuditNoAreas},
    };
    for (const BrokenCase& c : cases) {
        // Starts from the consistent map again, as the faults would otherwise pile up from case to
        // case.
        SetUp();
        c.breakIt();
        EXPECT_EQ(AuditFlags(), c.flags) << c.what;
    }
}

// Empire 1 clashes with nobody here, so the flag can only be raised if the comparison goes on past
// the first empire to the pair 2 and 3, which share main colour 0x00808080.
TEST_F(AuditFixture, ColourCheckStopsAtFirstMatchButChecksEveryEmpire) {
    NumPlayers = 3;
    // The main colour given here is replaced on the next line; the text and alternative colours
    // stay different from those of the other two empires, which leaves a single clash.
    MakeEmpire(3, Catholic, 3, 0x00000001, 0x00000002, 0x00000003);
    Empires[3].MainColor = Empires[2].MainColor;  // only 2 and 3 clash
    EXPECT_EQ(AuditFlags(), AuditSameColors);
}

TEST_F(AuditFixture, CleanScenarioPassesSilentlyInAGame) {
    SetModalHook([](QDialog& d) {
        ADD_FAILURE() << "no dialog expected: " << d.windowTitle().toStdString();
        // The test has failed by now, but the dialog still needs an answer so that the run can go
        // on.
        AnswerDialog(d, IDOK);
    });
    EXPECT_EQ(DataAudit(), 0);
}

// With the editor flag set, a map without problems is reported in a message box, yet the result
// stays 0, the same as in a game. The box's answer is not passed on.
TEST_F(AuditFixture, CleanScenarioIsSaidSoInTheEditor) {
    ScenEdFlag = 1;
    QString caption, text;
    SetModalHook([&](QDialog& d) {
        caption = d.windowTitle();
        text = MessageBoxText(d);
        PressAnswer(d, IDOK);
    });
    EXPECT_EQ(DataAudit(), 0);
    EXPECT_EQ(caption, "Data Audit");
    EXPECT_EQ(text, "No problems encountered");
}

TEST_F(AuditFixture, ProblemsDialogTicksTheFlagsAndGivesItsAnswer) {
    // Both answers are tried because DataAudit hands back the one the player gave, unlike the 0 it
    // returns when there are no problems.
    for (int answer : {IDOK, IDCANCEL}) {
        SetUp();  // the first audit took the heretic's claim away
        Empires[1].Religion = Heretical;
        Empires[2].CourtArea = 0;
        bool shown = false;
        SetModalHook([&](QDialog& d) {
            auto* audit = qobject_cast<TAuditDlg*>(&d);
            // ASSERT leaves only this lambda, not the test. The shown flag is set after it, so a
            // dialog of the wrong type also fails the check at the end.
            ASSERT_NE(audit, nullptr);
            shown = true;
            EXPECT_EQ(d.windowTitle(), "Data Problems");
            // The heretical empire 1 ticks box 101 and the missing court of empire 2 ticks box
            // 103; the other four must stay empty.
            const bool ticked[] = {true, false, true, false, false, false};  // boxes 101..106
            for (int b = 1; b <= 6; ++b)
                EXPECT_EQ(static_cast<QCheckBox*>(audit->Control(100 + b))->isChecked(), ticked[b - 1]) << b;
            EXPECT_EQ(static_cast<QCheckBox*>(audit->Control(101))->text(), "Court areas cannot be heretical.");
            EXPECT_EQ(static_cast<QCheckBox*>(audit->Control(103))->text(), "An empire has no court specified.");
            EXPECT_FALSE(audit->Control(201)->isHidden());
            EXPECT_EQ(static_cast<QLabel*>(audit->Control(202))->text(), "Scenario Editor or press CANCEL to exit.");
            EXPECT_FALSE(audit->Control(IDCANCEL)->isHidden());
            // One picture is enough, so it is taken on the first pass only.
            if (answer == IDOK) SaveScreenshot(&d, "audit-dialog");
            PressAnswer(d, answer);
        });
        EXPECT_EQ(DataAudit(), answer);
        // The expectations above live inside the hook and would be passed over in silence if no
        // dialog had opened.
        EXPECT_TRUE(shown);
    }
}

TEST_F(AuditFixture, ProblemsDialogInTheEditorOffersOnlyOk) {
    ScenEdFlag = 1;
    NumPlayers = 0;
    SetModalHook([](QDialog& d) {
        auto* audit = qobject_cast<TAuditDlg*>(&d);
        ASSERT_NE(audit, nullptr);
        EXPECT_TRUE(static_cast<QCheckBox*>(audit->Control(106))->isChecked());
        EXPECT_TRUE(audit->Control(IDCANCEL)->isHidden());
        EXPECT_TRUE(audit->Control(201)->isHidden());
        PressClosingKey(d, Qt::Key_Escape);
    });
    EXPECT_EQ(DataAudit(), IDOK);
}

// Troops are disbanded only where an area has neither an owner nor a minor owner, which is why
// areas 11 and 1 keep theirs. The result is still 0, since repairs do not count as problems and
// open no dialog.
TEST_F(AuditFixture, RepairsRunAfterTheChecksEvenWhenNothingIsShown) {
    Areas[10].Armies = 2;  // nobody's: disbanded
    Areas[11].Armies = 2;  // a minor power's: kept
    Areas[11].MinorOwner = 1;
    Areas[1].Armies = 3;                          // an empire's: kept
    Areas[12].Ties = Areas[12].Claims = 1u << 1;  // Catholic claim in an Islamic area: removed
    Areas[12].Religion = Islamic;
    EXPECT_EQ(DataAudit(), 0);
    EXPECT_EQ(int(Areas[10].Armies), 0);
    EXPECT_EQ(int(Areas[11].Armies), 2);
    EXPECT_EQ(int(Areas[1].Armies), 3);
    EXPECT_EQ(int(Areas[12].Claims), 0);
    // The repair takes away the claim alone; a tie may stand in an area of a foreign religion.
    EXPECT_EQ(int(Areas[12].Ties), 1u << 1);
}

// A claim in a pagan area is removed even if the empire is pagan itself and the area is its own
// court. DataAudit computes its flags before that removal, so the first run passes and the same
// map then fails the court check.
TEST_F(AuditFixture, PaganEmpireLosesItsCourtClaimOnlyAfterTheCheck) {
    Empires[1].Religion = Pagan;
    Areas[1].Religion = Pagan;
    EXPECT_EQ(DataAudit(), 0);  // the court claim was still there when checked
    EXPECT_EQ(int(Areas[1].Claims), 0);
    EXPECT_EQ(AuditFlags(), AuditCourtNotClaimed);
}

// Two rules are at work for the Catholic empire 1. A claim is dropped where the area is pagan or
// of an unrelated religion, and a claim is given where the empire both owns the area and has a tie
// there and the religion is its own or a related one. Orthodox counts as related to Catholic,
// Islamic does not. A claim that already stands in a related area needs no ownership to survive.
TEST_F(AuditFixture, ClaimsFollowTheEmpiresReligion) {
    struct Case {
        const char* what;
        int16_t religion;  // of the area
        // The state of empire 1 in the area before the call.
        bool owned, tie, claim;
        bool claimAfter;
    };
    const Case cases[] = {
        {"claim in a foreign religion", Islamic, true, true, true, false},
        {"claim in a pagan area", Pagan, false, true, true, false},
        {"claim in a related religion", Orthodox, false, true, true, true},
        {"owned related area with tie", Orthodox, true, true, false, true},
        {"owned own-religion area with tie", Catholic, true, true, false, true},
        {"tie without ownership", Catholic, false, true, false, false},
        {"owned without tie", Catholic, true, false, false, false},
        {"owned foreign area with tie", Islamic, true, true, false, false},
    };
    const uint16_t bit = 1u << 1;
    for (const Case& c : cases) {
        AreaRecord& area = Areas[20];
        area.Religion = c.religion;
        area.Owner = c.owned ? 1 : 0;
        // Empire 2's bit, value 4, is set in both fields throughout. In the first case Claims goes
        // from 6 to 4, and in the fourth from 4 to 6, so a change that touched more than empire
        // 1's bit would show.
        area.Ties = static_cast<uint16_t>((c.tie ? bit : 0) | (1u << 2));
        area.Claims = static_cast<uint16_t>((c.claim ? bit : 0) | (1u << 2));
        CheckForValidClaims(1);
        EXPECT_EQ((area.Claims & bit) != 0, c.claimAfter) << c.what;
        EXPECT_TRUE(area.Claims & (1u << 2)) << c.what << ": another empire's claim is left alone";
        // The tie bits are input only and must come out as they went in.
        EXPECT_EQ(int(area.Ties), (c.tie ? bit : 0) | (1u << 2)) << c.what;
    }
}

// Both areas are Catholic, owned by empire 1 and tied to it, so both end with a claim, but only
// area 30 gains one. A FillColor still at 0 shows that an area was not recoloured: area 31 in both
// modes, and area 30 on the religion map, where claims do not decide the colour.
TEST_F(AuditFixture, ChangedClaimsAreRecolouredOnlyOnThePoliticalMap) {
    for (int16_t mode : {ModePolitical, ModeReligion}) {
        SetUp();
        // CheckForValidClaims finds the map through this global, so the mode has to be set on the
        // window before the call.
        MapWn = new TMapWn(nullptr, TRect{0, 0, 638, 378});
        MapWn->DispMode = mode;
        Areas[30].Owner = 1;  // gains a claim
        Areas[30].Ties = 1u << 1;
        Areas[31].Owner = 1;  // keeps its claim
        Areas[31].Ties = Areas[31].Claims = 1u << 1;
        CheckForValidClaims(1);
        EXPECT_EQ(int(Areas[30].Claims), 1u << 1);
        EXPECT_EQ(uint32_t(Areas[30].FillColor), mode == ModePolitical ? GetEmpColor(1) : 0u) << mode;
        EXPECT_EQ(uint32_t(Areas[31].FillColor), 0u) << mode;
        // The window has no parent to delete it, and the global is cleared so that later tests do
        // not find a dead window there.
        delete MapWn;
        MapWn = nullptr;
    }
}

// All sixteen bits are set in an Islamic area, so clearing the bit of either number would show:
// bit 0 would leave 0xFFFE and bit 9 would leave 0xFDFF.
TEST_F(AuditFixture, ClaimsOfAnEmpireOutsideTheRecordsAreLeftAlone) {
    Areas[5].Claims = 0xFFFF;
    Areas[5].Religion = Islamic;
    CheckForValidClaims(0);
    CheckForValidClaims(9);
    EXPECT_EQ(int(Areas[5].Claims), 0xFFFF);
}

// The scenarios that come with the game start a game without a problem, and
// need none of the audit's repairs.
TEST(CommittedScenarios, PassTheAuditUnchanged) {
    const QDir data(QStringLiteral(TALVERON_SOURCE_DIR "/data"));
    const QStringList names = data.entryList({"*.SCN"}, QDir::Files, QDir::Name);
    // Without this the loop would run no times and the test would pass having checked nothing.
    if (names.isEmpty()) GTEST_SKIP() << "no committed scenarios";
    ResumedGame = 0;
    ScenEdFlag = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Fresh records for each scenario, so that nothing from the one before can hide or cause a
        // repair.
        AllocGlobalData();
        NumAreas = MaxAreas;
        // ASSERT rather than EXPECT, because the audit below means nothing on a scenario that was
        // not read.
        ASSERT_EQ(ReadScenFile(data.filePath(name).toStdString()), ScenReadOk);
        EXPECT_EQ(AuditFlags(), 0);
        // QByteArray copies the bytes, so this snapshot stays as it was while DataAudit edits
        // Areas. It covers MaxAreas + 1 records because index 0 exists too, which puts area a at
        // offset a * sizeof(AreaRecord).
        const QByteArray before(reinterpret_cast<const char*>(Areas), (MaxAreas + 1) * sizeof(AreaRecord));
        EXPECT_EQ(DataAudit(), 0);  // no dialog: the test runner fails any that opens
        const QByteArray after(reinterpret_cast<const char*>(Areas), (MaxAreas + 1) * sizeof(AreaRecord));
        // Compared record by record rather than in one go, so that a failure names the area that
        // was repaired.
        for (int a = 1; a <= MaxAreas; ++a) {
            const int at = a * static_cast<int>(sizeof(AreaRecord));
            EXPECT_EQ(before.mid(at, sizeof(AreaRecord)), after.mid(at, sizeof(AreaRecord)))
                << "area " << a << " " << FieldText(Areas[a].Name) << " repaired by the audit";
        }
    }
    // There is no fixture here to clean up, so the globals are put back by hand.
    FreeAreas();
    NumPlayers = 0;
}

// ---- Players ----

// Catches the game messages posted to a window instead of letting it run them.
struct MessageSpy : QObject {
    // Message numbers in order of arrival. The spy never empties the list itself, so a test with
    // several cases clears it in between.
    std::vector<int> messages;
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets all other events through to the window; returning true for a game
        // message stops it before the window can act on it.
        if (event->type() != GameMessageEvent::Type) return false;
        messages.push_back(static_cast<GameMessageEvent*>(event)->Message());
        return true;
    }
};

// A command whose deletion is seen, and which may refuse to be interrupted.
struct SpyCmd : TOpCmd {
    bool canEnd;
    // Points to a flag owned by the test, since the command itself can no longer be asked once it
    // is gone.
    bool* deleted;
    // Makes itself the current command, which is where the Players dialog looks for one to
    // interrupt.
    SpyCmd(bool canEnd, bool* deleted) : TOpCmd(CmdRule), canEnd(canEnd), deleted(deleted) { OpCmd = this; }
    ~SpyCmd() override { *deleted = true; }
    bool CanEnd() override { return canEnd; }
};

// The cast is unchecked, so id has to belong to a button. In the Players dialog empire n has its
// button at 200 + n.
QAbstractButton* Button(TPlrOptDlg& d, int id) { return static_cast<QAbstractButton*>(d.Control(id)); }

// Adds a third empire so that the stored forms of IsComputer all occur: 0 for a person, 255 and 1
// for the computer.
struct PlayersFixture : AuditFixture {
    void SetUp() override {
        // Comes first, as it sets the number of players back to 2 and rebuilds the records.
        AuditFixture::SetUp();
        NumPlayers = 3;
        MakeEmpire(3, Catholic, 3, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00);
        SetFieldText(Empires[3].ShortName, "Hispania");
        Empires[1].IsComputer = 0;
        Empires[2].IsComputer = 255;
        Empires[3].IsComputer = 1;  // any non-zero value is the computer
        // 0 means that no empire has the turn; the tests about handing it over set an empire
        // themselves.
        ActiveEmp = 0;
        ClearTurnHandover();
    }
    void TearDown() override {
        ActiveEmp = 0;
        delete OpCmd;
        OpCmd = nullptr;
        FlushDeferredDeletes();
        AuditFixture::TearDown();
    }
    // Runs the dialog, pressing the empire buttons given, then answering.
    int Run(std::initializer_list<int> presses, int answer) {
        // The hook is called from inside Execute, once the dialog is open. It presses the empire
        // buttons in the order given, so {2, 2} flips empire 2 twice.
        SetModalHook([&](QDialog& d) {
            auto& players = static_cast<TPlrOptDlg&>(d);
            for (int emp : presses) ClickButton(Button(players, 200 + emp));
            SetModalHook([](QDialog& box) {  // a message box CmOk may show
                message = MessageBoxText(box);
                caption = box.windowTitle();
                PressAnswer(box, IDOK);
            });
            PressAnswer(d, answer);
        });
        TPlrOptDlg dialog(nullptr);
        int result = dialog.Execute();
        // Asked here and stored, because the dialog is local to this function and gone when the
        // test looks.
        handed = dialog.HandedTurnToComputer();
        return result;
    }
    // Static because the hook for the message box captures nothing and still has to write to them.
    // They keep their text from one run to the next, so a test that expects a message clears it
    // first.
    static inline QString message, caption;
    bool handed = false;
};

TEST_F(PlayersFixture, ShowsEachEmpireOnItsColourWithWhoPlaysIt) {
    TPlrOptDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Players");
    auto* panel = dynamic_cast<TColorStatic*>(dialog.Control(101));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Text(), "Anglia");
    // The panel writes in black whatever text colour the empire has stored; empire 1's is
    // 0x000000FF.
    EXPECT_EQ(panel->TextColor(), BLACK);
    EXPECT_EQ(panel->BkColor(), GetPureEmpColor(1));
    EXPECT_FALSE(panel->Format() & DtCenter);
    // Empire 3 is stored as 1, not 255, and must be labelled "Computer" just the same.
    const char* labels[] = {"Player", "Computer", "Computer"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Button(dialog, 200 + i)->text(), labels[i - 1]) << i;
        EXPECT_TRUE(Button(dialog, 200 + i)->isEnabled()) << i;
    }
    // The dialog has eight buttons, and those beyond the number of players cannot be pressed.
    for (int i = 4; i <= 8; ++i) EXPECT_FALSE(Button(dialog, 200 + i)->isEnabled()) << i;
    EXPECT_EQ(static_cast<QLabel*>(dialog.Control(110))->text(), "Select \"Computer\" or \"Player\"\nfor each empire.");
    // Shown without Execute, as it only has to be drawn for the picture and needs no answer.
    dialog.show();
    SaveScreenshot(&dialog, "players-dialog");
}

// A click writes to Empires at once, not on OK, which is why the records can be checked while the
// dialog is still open. The values run 0, 255, 0 for empire 1, 255 to 0 for empire 2 and 1, 0, 255
// for empire 3; OK then leaves them as they are.
TEST_F(PlayersFixture, ButtonsFlipWhoPlaysAndRelabel) {
    SetModalHook([](QDialog& d) {
        auto& players = static_cast<TPlrOptDlg&>(d);
        ClickButton(Button(players, 201));
        EXPECT_EQ(int(Empires[1].IsComputer), 255);
        EXPECT_EQ(Button(players, 201)->text(), "Computer");
        ClickButton(Button(players, 201));
        EXPECT_EQ(int(Empires[1].IsComputer), 0);
        EXPECT_EQ(Button(players, 201)->text(), "Player");
        ClickButton(Button(players, 202));
        EXPECT_EQ(int(Empires[2].IsComputer), 0);
        // A stored 1 becomes a person, not 254 that would stay the computer.
        ClickButton(Button(players, 203));
        EXPECT_EQ(int(Empires[3].IsComputer), 0);
        EXPECT_EQ(Button(players, 203)->text(), "Player");
        ClickButton(Button(players, 203));
        EXPECT_EQ(int(Empires[3].IsComputer), 255);
        PressAnswer(d, IDOK);
    });
    TPlrOptDlg dialog(nullptr);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(int(Empires[1].IsComputer), 0);
    EXPECT_EQ(int(Empires[2].IsComputer), 0);
    EXPECT_EQ(int(Empires[3].IsComputer), 255);
}

TEST_F(PlayersFixture, CancelAndEscapePutEveryEmpireBack) {
    for (bool escape : {false, true}) {
        SetModalHook([escape](QDialog& d) {
            auto& players = static_cast<TPlrOptDlg&>(d);
            // Empire 1 ends at 255, empire 2 goes 0, 255, 0 and empire 3 ends at 0, so all three
            // differ from their start when the dialog is left. Empire 3 must come back as 1 and
            // not as 255, which shows that the stored values are put back rather than flipped
            // again.
            for (int id : {201, 202, 202, 202, 203}) ClickButton(Button(players, id));
            if (escape)
                PressClosingKey(d, Qt::Key_Escape);
            else
                PressAnswer(d, IDCANCEL);
        });
        TPlrOptDlg dialog(nullptr);
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        EXPECT_EQ(int(Empires[1].IsComputer), 0);
        EXPECT_EQ(int(Empires[2].IsComputer), 255);
        EXPECT_EQ(int(Empires[3].IsComputer), 1);
    }
}

// What counts is the value at OK, not the clicks: two presses take empire 2 from 255 to 0 and
// back, which is no change, while one press leaves it at 0.
TEST_F(PlayersFixture, EditorNotesAChangeOnlyWhenSomethingChanged) {
    ScenEdFlag = 1;
    EXPECT_EQ(Run({2, 2}, IDOK), IDOK);
    EXPECT_EQ(EditChangeFlag, 0);
    EXPECT_EQ(Run({2}, IDOK), IDOK);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_FALSE(handed);
}

// The turn passes only if the empire whose turn it is goes from a person to the computer. Then
// four things belong together: the dialog reports it, the turn is marked as handed over, the
// running command is deleted and MsgCPTurn is posted once. In the other cases none of them may
// happen.
TEST_F(PlayersFixture, HandsTheActiveTurnToTheComputer) {
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MessageSpy spy;
    GameWin->installEventFilter(&spy);
    struct Case {
        const char* what;
        int16_t active;
        int press;
        bool handsOver;
    };
    const Case cases[] = {
        {"active empire to the computer", 1, 1, true},
        {"another empire to the computer", 1, 2, false},
        {"active empire already the computer", 2, 3, false},
        {"between turns", 0, 1, false},
    };
    for (const Case& c : cases) {
        Empires[1].IsComputer = 0;
        Empires[2].IsComputer = 0;
        Empires[3].IsComputer = 255;
        ActiveEmp = c.active;
        ClearTurnHandover();
        bool deleted = false;
        OpCmd = new SpyCmd(true, &deleted);
        EXPECT_EQ(Run({c.press}, IDOK), IDOK) << c.what;
        // The message is posted, not sent, so it reaches the spy only when the queue is emptied
        // here.
        QCoreApplication::sendPostedEvents(GameWin);
        // The command is deleted later rather than on the spot, so its flag can be trusted only
        // after this call.
        FlushDeferredDeletes();
        EXPECT_EQ(handed, c.handsOver) << c.what;
        EXPECT_EQ(TurnHandedToComputer(), c.handsOver) << c.what;
        EXPECT_EQ(deleted, c.handsOver) << c.what;
        EXPECT_EQ(OpCmd == nullptr, c.handsOver) << c.what;
        EXPECT_EQ(spy.messages, c.handsOver ? std::vector<int>{MsgCPTurn} : std::vector<int>{}) << c.what;
        spy.messages.clear();
        // The command is still alive where no turn was handed over, and has to go before the next
        // case puts its own in place.
        if (!c.handsOver) {
            delete OpCmd;
            OpCmd = nullptr;
        }
    }
    ClearTurnHandover();
    delete GameWin;  // says the program is ending
    GameWin = nullptr;
    // Put back so that the tests that follow do not run as if the program were closing.
    GameEnding = 0;
}

// Empire 1 has the turn and is pressed over to the computer, but the command refuses to stop. OK
// then turns into IDCANCEL and all three empires get their old values back, including 2 and 3,
// which have nothing to do with the turn.
TEST_F(PlayersFixture, ACommandThatCannotEndKeepsTheTurnAndEverySetting) {
    ActiveEmp = 1;
    bool deleted = false;
    OpCmd = new SpyCmd(false, &deleted);
    message.clear();
    EXPECT_EQ(Run({1, 2, 3}, IDOK), IDCANCEL);
    EXPECT_EQ(message, "Can't switch to a computer player\nuntil end of current operation.");
    EXPECT_EQ(caption, "Message");
    EXPECT_EQ(int(Empires[1].IsComputer), 0);
    EXPECT_EQ(int(Empires[2].IsComputer), 255);
    EXPECT_EQ(int(Empires[3].IsComputer), 1);
    // Run before the check so that a deletion still waiting would be caught.
    FlushDeferredDeletes();
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(handed);
    EXPECT_FALSE(TurnHandedToComputer());
}

// ---- Game Options ----

QAbstractButton* Button(TGameOptDlg& d, int id) { return static_cast<QAbstractButton*>(d.Control(id)); }

struct GameOptionsFixture : ::testing::Test {
    void SetUp() override {
        for (uint8_t& o : GameOptions) o = 0;
        GameOptions[OptMinorPowers] = 1;
        GameOptions[OptFreeRunning] = 1;
        // A round is five years, so 20 rounds from 1100 end in 1200. The last year is deliberately
        // set ten years later to tell a stored value from a recomputed one.
        FirstYear = 1100;
        Round = 1;
        NumRoundsInGame = 20;
        LastYear = 1210;  // extended by two rounds
        EditChangeFlag = 0;
    }
    void TearDown() override {
        SetModalHook(nullptr);
        for (uint8_t& o : GameOptions) o = 0;
        Round = FirstYear = LastYear = NumRoundsInGame = 0;
        EditChangeFlag = 0;
    }
    // Runs the dialog: `act` works its controls, then it is answered.
    int Run(const std::function<void(TGameOptDlg&)>& act, int answer) {
        // The controls exist only while Execute runs, so the caller's work and its checks on the
        // dialog have to happen inside the hook.
        SetModalHook([&](QDialog& d) {
            act(static_cast<TGameOptDlg&>(d));
            PressAnswer(d, answer);
        });
        TGameOptDlg dialog(nullptr);
        return dialog.Execute();
    }
};

// The options start as 1, 0, 0, 0, 1; clicking boxes 101 and 104 flips the first and the fourth.
// One press of "+" adds 5 rounds, and 1100 + 25 * 5 gives 1225, so the two extra rounds in the old
// last year are not carried over.
TEST_F(GameOptionsFixture, OkStoresOptionsRoundsAndRecomputesTheLastYear) {
    const int result = Run(
        [](TGameOptDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Game Options");
            const bool shown[] = {true, false, false, false, true};
            const char* texts[] = {"Allow Minor Powers", "Allow Trading of Holding Cards",
                                   "Reduced Language Differences", "Reduced Operations", "Free Running"};
            // Box 101 + k belongs to GameOptions[k], so the order of the boxes has to follow that
            // of the options.
            for (int k = 0; k < NumGameOptions; ++k) {
                auto* box = static_cast<QCheckBox*>(d.Control(101 + k));
                EXPECT_EQ(box->isChecked(), shown[k]) << k;
                // The shortcut mark in the label is taken out before comparing.
                EXPECT_EQ(WithoutMnemonic(box->text()), texts[k]) << k;
            }
            EXPECT_EQ(static_cast<TNumBoxStatic*>(d.Control(106))->Number(), 20);
            SaveScreenshot(&d, "game-options-dialog");
            ClickButton(static_cast<QCheckBox*>(d.Control(101)));
            ClickButton(static_cast<QCheckBox*>(d.Control(104)));
            ClickButton(Button(d, 107));
            EXPECT_EQ(static_cast<TNumBoxStatic*>(d.Control(106))->Number(), 25);
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    const uint8_t expected[] = {0, 0, 0, 1, 1};
    for (int k = 0; k < NumGameOptions; ++k) EXPECT_EQ(GameOptions[k], expected[k]) << k;
    EXPECT_EQ(NumRoundsInGame, 25);
    EXPECT_EQ(LastYear, 1225);
    EXPECT_EQ(EditChangeFlag, 1);
}

// 1210 becomes 1100 + 20 * 5 = 1200, so OK drops an extension even if the player touched nothing.
TEST_F(GameOptionsFixture, OkWithoutChangesStillRecomputesAnExtendedLastYear) {
    EXPECT_EQ(Run([](TGameOptDlg&) {}, IDOK), IDOK);
    EXPECT_EQ(LastYear, 1200);
}

// The tick and the lower number of rounds live in the dialog's controls until OK, so unlike in the
// Players dialog there is nothing to put back.
TEST_F(GameOptionsFixture, CancelChangesNothing) {
    const int result = Run(
        [](TGameOptDlg& d) {
            ClickButton(static_cast<QCheckBox*>(d.Control(102)));
            ClickButton(Button(d, 108));
        },
        IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(GameOptions[OptCardTrading], 0);
    EXPECT_EQ(NumRoundsInGame, 20);
    EXPECT_EQ(LastYear, 1210);
    EXPECT_EQ(EditChangeFlag, 0);
}

// The two windows between turns are the player's settings: a person
// switched off there switches them on again here (and off), OK keeps the
// choice and Cancel does not.
TEST_F(GameOptionsFixture, TheWindowsBetweenTurnsAreSwitchedHere) {
    struct Case {
        bool summary, handover;  // before
        int answer;
        bool summaryAfter, handoverAfter;
    };
    const Case cases[] = {
        {false, false, IDOK, true, true},
        {true, true, IDOK, false, false},
        {false, true, IDCANCEL, false, true},
    };
    for (const Case& c : cases) {
        // Gives the starting values of both settings and keeps them in memory, so the settings
        // file plays no part here.
        KeepPlayerSettingsInMemory(c.summary, c.handover);
        Run(
            [&](TGameOptDlg& d) {
                auto* summary = static_cast<QCheckBox*>(d.Control(TGameOptDlg::IdSummary));
                auto* handover = static_cast<QCheckBox*>(d.Control(TGameOptDlg::IdHandover));
                EXPECT_EQ(summary->isChecked(), c.summary);
                EXPECT_EQ(handover->isChecked(), c.handover);
                // A click flips the box, so after OK each setting is the opposite of what it was
                // before.
                ClickButton(summary);
                ClickButton(handover);
            },
            c.answer);
        EXPECT_EQ(SummaryWanted(), c.summaryAfter);
        EXPECT_EQ(HandoverWanted(), c.handoverAfter);
    }
    KeepPlayerSettingsInMemory(false, false);  // as the test runner keeps them
}

// The computer speed and the two windows between turns chosen in Game
// Options are written to the player's settings file, and a program started
// afresh reads them back from it.
TEST_F(GameOptionsFixture, ThePlayersChoicesAreKeptInTheirFile) {
    KeepPlayerSettingsInStore();
    // Begins with an empty file, in which both windows count as on.
    PlayerSettingsStore().clear();  // the test run's own folder
    struct Case {
        ComputerSpeed speed;
        bool summary, handover;
    };
    const Case cases[] = {
        {ComputerSpeed::Fast, false, true},
        {ComputerSpeed::Instant, true, false},
        {ComputerSpeed::Normal, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = ComputerSpeedName(c.speed);
        Run(
            [&](TGameOptDlg& d) {
                ClickButton(static_cast<QAbstractButton*>(d.Control(TGameOptDlg::IdFirstSpeed + int(c.speed))));
                for (auto [id, on] : {std::pair{int(TGameOptDlg::IdSummary), c.summary},
                                      std::pair{int(TGameOptDlg::IdHandover), c.handover}}) {
                    auto* box = static_cast<QCheckBox*>(d.Control(id));
                    // The settings carry over from one case to the next, so a box is clicked only
                    // when it differs from what the case wants.
                    if (box->isChecked() != on) ClickButton(box);
                }
            },
            IDOK);
        // In the file, as another program would find it (a window is on until switched off).
        const QSettings file(PlayerSettingsStore().fileName(), QSettings::IniFormat);
        EXPECT_EQ(file.value("play/computerSpeed").toInt(), int(c.speed)) << what;
        EXPECT_EQ(file.value("player/sinceLastTurn", true).toBool(), c.summary) << what;
        EXPECT_EQ(file.value("player/handoverNotice", true).toBool(), c.handover) << what;
        // Read back as the program's start reads it.
        SetComputerSpeed(c.speed == ComputerSpeed::Normal ? ComputerSpeed::Instant : ComputerSpeed::Normal);
        // The speed in memory was just set to one that differs from the case's, so a load that did
        // nothing would be noticed.
        LoadComputerSpeed();
        EXPECT_EQ(ChosenComputerSpeed(), c.speed) << what;
        EXPECT_EQ(SummaryWanted(), c.summary) << what;
        EXPECT_EQ(HandoverWanted(), c.handover) << what;
    }
    // A speed the file does not know is Normal.
    PlayerSettingsStore().setValue("play/computerSpeed", 7);
    // Fast first, so that falling back to Normal is a visible change.
    SetComputerSpeed(ComputerSpeed::Fast);
    LoadComputerSpeed();
    EXPECT_EQ(ChosenComputerSpeed(), ComputerSpeed::Normal);
    PlayerSettingsStore().clear();
    KeepPlayerSettingsInMemory(false, false);  // as the test runner keeps them
}

// "-" and "+" move by 5. The lower limit is the current round rounded up to a multiple of 5, but
// at least 5: round 7 gives 10, 10 stays 10, 11 gives 15 and 0 gives 5.
TEST_F(GameOptionsFixture, RoundsStayWithinTheCurrentRoundAndNinetyFive) {
    struct Case {
        int16_t round, start;
        int plus, minus;  // presses, "+" first
        int16_t minRounds, shown;
    };
    // From 93 the first "+" gives 98, and the next two do nothing as 98 is not below 95; from 90
    // it stops at 95. So the number can go past 95 but not start from there. From 20 in round 7,
    // five presses of "-" go to 15 and 10 and then stay.
    const Case cases[] = {
        {7, 20, 0, 5, 10, 10},  // cannot go below the current round rounded up to 5
        {1, 20, 0, 5, 5, 5},    {0, 20, 0, 5, 5, 5},  {10, 20, 0, 5, 10, 10},
        {11, 20, 0, 5, 15, 15}, {1, 93, 3, 0, 5, 98},  // "+" only below 95
        {1, 90, 3, 0, 5, 95},   {1, 98, 0, 1, 5, 93},
    };
    for (const Case& c : cases) {
        // Both globals are set before the dialog is built, which takes its limit and its starting
        // number from them.
        Round = c.round;
        NumRoundsInGame = c.start;
        TGameOptDlg d(nullptr);
        d.show();
        EXPECT_EQ(d.MinRounds(), c.minRounds) << c.round;
        for (int i = 0; i < c.plus; ++i) ClickButton(Button(d, 107));
        for (int i = 0; i < c.minus; ++i) ClickButton(Button(d, 108));
        EXPECT_EQ(d.Number(), c.shown) << c.round << " from " << c.start;
        // The number the dialog holds and the one its box displays must agree.
        EXPECT_EQ(static_cast<TNumBoxStatic*>(d.Control(106))->Number(), c.shown);
    }
}

}  // namespace
