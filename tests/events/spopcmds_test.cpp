/** @file spopcmds_test.cpp The five card commands: each test, effect and refusal, the requester that must be pending,
 * and the card spent or kept. */
#include "events/spopcmds.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStringList>

#include <string>

#include "app/filetext.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "events/rebel.h"
#include "events/vote.h"
#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/timedmessages.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

QStringList JournalTexts(int emp) {
    QStringList texts;
    for (const JournalLine& line : JournalSince(emp)) texts << line.Text;
    return texts;
}

// These tests are about the cards' rules: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// Empire 1 (Catholic, language 20) holds its court in area 1 and owns area
// 3; empire 2 owns area 2.
class Cards : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumAreas = 4;
        for (int e = 1; e <= 2; ++e) {
            Empires[e].Religion = Catholic;
            Empires[e].Language = 20;
        }
        SetFieldText(Empires[2].ShortName, "Secunda");
        for (int a = 1; a <= NumAreas; ++a) {
            Areas[a].Religion = Catholic;
            Areas[a].Language = 20;
        }
        Areas[1].Ties = Areas[1].Claims = Bit(1);
        Areas[2].Owner = 2;
        Areas[3].Owner = 1;
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
    static void Hand(int16_t kind) {
        Empires[1].HoldingCards[0] = kind;
        Empires[1].HoldingCards[1] = Empires[1].HoldingCards[2] = 0;
    }
    // Selects the area; true when the yes/no requester is offered.
    static bool Select(short area) {
        if (!OpCmd) return false;
        OpCmd->HandleAreaSelection(area);
        return BaseAWn && BaseAWn->ReqKind == ReqKindYesNo;
    }
    static std::string Shown() { return BaseAWn ? BaseAWn->ShownMsg.toStdString() : ""; }
};

TEST_F(Cards, RecognitionOfClaim) {
    struct Case {
        const char* what;
        uint16_t ties;
        int16_t religion;
        uint16_t claims;
        const char* refusal;  // null: the card is played
    } cases[] = {
        {"another's tie only", Bit(2), Catholic, 0, "No Tie/Claim"},
        {"nobody's tie", 0, Catholic, 0, nullptr},
        {"own tie", Bit(1) | Bit(2), Catholic, 0, nullptr},
        {"foreign religion", 0, Islamic, 0, "Different Religion"},
        {"already claimed", Bit(1), Catholic, Bit(1), "Already Claimed"},
    };
    for (const Case& c : cases) {
        Hand(HcROC);
        Areas[3].Ties = c.ties;
        Areas[3].Religion = c.religion;
        Areas[3].Claims = c.claims;
        Areas[1].Claims = 0;  // area 1 is always a candidate, so the command waits
        Areas[1].Ties = 0;
        new TROCCard();
        ASSERT_NE(OpCmd, nullptr) << c.what;
        Areas[1].Ties = Areas[1].Claims = Bit(1);
        const bool offered = Select(3);
        EXPECT_EQ(offered, c.refusal == nullptr) << c.what;
        if (c.refusal) {
            EXPECT_EQ(Shown(), c.refusal) << c.what;
        }
        OpCmd->HandleAreaRequester(ReqYes);
        EXPECT_EQ(OpCmd == nullptr, c.refusal == nullptr) << c.what;
        EXPECT_EQ(HasHCard(1, HcROC), c.refusal != nullptr) << c.what;
        if (!c.refusal) {
            EXPECT_EQ(Areas[3].Ties & Bit(1), Bit(1)) << c.what;
            EXPECT_EQ(Areas[3].Claims & Bit(1), Bit(1)) << c.what;
            EXPECT_EQ(Shown(), "Area Claimed") << c.what;
        } else {
            EXPECT_EQ(int(Areas[3].Claims), c.claims) << c.what;
        }
        DeleteOpCmd(OpCmd);
    }
    // No area to claim: the command ends at once and the card stays.
    Hand(HcROC);
    new TROCCard();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(HasHCard(1, HcROC));
}

// An answer with no requester pending (a refused area, or the computer's
// blind yes) changes nothing.
TEST_F(Cards, AnAnswerCountsOnlyWhileTheRequesterIsPending) {
    Hand(HcROC);
    Areas[1].Claims = 0;
    Areas[3].Ties = Bit(2);
    new TROCCard();
    ASSERT_NE(OpCmd, nullptr);
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_NE(OpCmd, nullptr);
    EXPECT_FALSE(Select(3));
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_NE(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[3].Claims), 0);
    EXPECT_TRUE(HasHCard(1, HcROC));
    // The area that passes is answered; Cancel would have kept the card.
    ASSERT_TRUE(Select(1));
    OpCmd->HandleAreaRequester(ReqCancel);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(HasHCard(1, HcROC));
    EXPECT_EQ(int(Areas[1].Claims), 0);
}

// The first card claims; the second takes control (the owner holds no claim,
// so there is no parley).
TEST_F(Cards, DynasticInheritanceClaimsThenControls) {
    Areas[2].Ties = Bit(1) | Bit(2);
    Areas[2].Armies = 1;
    Hand(HcDynInh);
    new TDynInh();
    ASSERT_TRUE(Select(2));
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(Areas[2].Claims & Bit(1), Bit(1));
    EXPECT_EQ(int(Areas[2].Owner), 2);
    EXPECT_EQ(int(Empires[2].EnemyRating[1]), -1);
    EXPECT_FALSE(HasHCard(1, HcDynInh));

    Hand(HcDynInh);
    new TDynInh();
    ASSERT_TRUE(Select(2));
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[2].Owner), 1);
    EXPECT_EQ(int(Areas[2].Armies), 0);
    // 2 for the card, then the conquest's own penalty.
    EXPECT_LT(int(Empires[2].EnemyRating[1]), -3);
    EXPECT_FALSE(HasHCard(1, HcDynInh));

    // Two armies keep the card out; excommunication refuses it outright.
    Areas[4].Owner = 2;
    Areas[4].Ties = Bit(1);
    Areas[4].Armies = 2;
    Hand(HcDynInh);
    new TDynInh();
    EXPECT_EQ(OpCmd, nullptr);  // no area: "No Areas"
    Areas[4].Armies = 0;
    Empires[1].Excommunicated = 1;
    new TDynInh();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(HasHCard(1, HcDynInh));
}

// An owner with a claim may contest: the parley (empire 1 carries it) and
// then the owner's acceptance decide; one that refuses is excommunicated and
// keeps the area.
TEST_F(Cards, DynasticInheritanceContestedInAParley) {
    Empires[1].Statures[Diplomatic] = 9;
    Empires[2].Statures[Diplomatic] = 1;
    TurnOrder[1] = 1;
    TurnOrder[2] = 2;
    SetModalHook([&](QDialog& d) {
        auto* vote = qobject_cast<TVoteDlg*>(&d);
        if (!vote) {
            boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
            PressAnswer(d, IDNO);
            return;
        }
        for (int i = 0; i < 1000 && vote->isVisible(); ++i) {
            QCoreApplication::processEvents();
            if (vote->AwaitsPerson()) ::Click(vote->YesButton());
            if (vote->Finished) ::Click(vote->NoButton());
        }
    });
    struct Case {
        const char* what;
        uint8_t ownerIsComputer;
        int roll;  // the computer owner's 0..99, -1 for a person
        int16_t owner;
        uint8_t excommunicated;
    } cases[] = {
        {"a computer accepts", 255, 15, 1, 0},
        {"a computer refuses", 255, 14, 2, 1},
        {"a person answers No", 0, -1, 2, 1},
    };
    TimedMessages timed;
    for (const Case& c : cases) {
        Areas[2].Owner = 2;
        Areas[2].Ties = Bit(1) | Bit(2);
        Areas[2].Claims = Bit(1) | Bit(2);
        Areas[2].ParleyTried = 0;  // one parley per area and turn
        Empires[2].IsComputer = c.ownerIsComputer;
        Empires[2].Excommunicated = 0;
        boxes.clear();
        Hand(HcDynInh);
        new TDynInh();
        ASSERT_TRUE(Select(2)) << c.what;
        if (c.roll >= 0) ScriptRandom({RandFor(100, c.roll)});
        OpCmd->HandleAreaRequester(ReqYes);
        EXPECT_EQ(ScriptedRandomLeft(), 0) << c.what << ": " << Shown();
        EXPECT_EQ(OpCmd, nullptr) << c.what;
        EXPECT_EQ(int(Areas[2].Owner), c.owner) << c.what;
        EXPECT_EQ(int(Empires[2].Excommunicated), c.excommunicated) << c.what;
        EXPECT_FALSE(HasHCard(1, HcDynInh)) << c.what;
        if (c.owner == 2) {
            EXPECT_EQ(Shown(), "Control Failed") << c.what;
        }
        if (!c.ownerIsComputer) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].toStdString(), "Parley: Secunda Accept Decision?");
        }
        ClearScriptedRandom();
    }
    SetModalHook(nullptr);
    TurnOrder[1] = TurnOrder[2] = 0;
}

// A coup leaves a foreign claim as a bare tie: two clear it, and the owner
// with the only tie then claims.
TEST_F(Cards, TwoDiplomaticCoupsClearAForeignClaim) {
    Areas[3].Ties = Bit(1) | Bit(2);
    Areas[3].Claims = Bit(2);
    ClearJournals();
    for (int round = 1; round <= 2; ++round) {
        Hand(HcDipCoup);
        new TDipCoup();
        ASSERT_TRUE(Select(3)) << round;
        OpCmd->HandleAreaRequester(ReqYes);
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_FALSE(HasHCard(1, HcDipCoup));
    }
    EXPECT_EQ(int(Areas[3].Ties), Bit(1));
    EXPECT_EQ(int(Areas[3].Claims), Bit(1));
    EXPECT_EQ(Shown(), "Now Claimed");
    // The empire that lost them hears of each.
    const QString played = JournalWho(1) + " played Diplomatic Coup on " + DisplayText(Areas[3].Name);
    EXPECT_EQ(JournalTexts(2), (QStringList{played + ": your claim lost", played + ": your tie lost"}));
    // Nothing foreign left anywhere: the card stays.
    Hand(HcDipCoup);
    new TDipCoup();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(HasHCard(1, HcDipCoup));
}

TEST_F(Cards, SubversionOfMinorPowersAndEmpires) {
    MinorPower[1].Type = 4;  // the Mongols
    Areas[4].MinorOwner = 1;
    EXPECT_EQ(TSubversion::CalcSubvValue(1, 4), 0);
    Empires[1].Statures[Diplomatic] = 3;
    MinorPower[1].Type = 2;
    EXPECT_EQ(TSubversion::CalcSubvValue(1, 4), 26);
    Areas[4].Ties = Bit(1);
    EXPECT_EQ(TSubversion::CalcSubvValue(1, 4), 31);
    MinorPower[1].Type = 1;
    EXPECT_EQ(TSubversion::CalcSubvValue(1, 4), 36);

    // A Mongol area never falls, but the card is spent.
    MinorPower[1].Type = 4;
    Hand(HcSubversion);
    new TSubversion();
    ASSERT_TRUE(Select(4));
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(MinorPower[1].Type), 4);
    EXPECT_FALSE(HasHCard(1, HcSubversion));

    // An empire's area in unrest rebels: the rating is the former owner's.
    Areas[2].Unrest = 1;
    const short v = TSubversion::CalcSubvValue(1, 2);
    int rebel = 0;
    for (int roll = 1; roll <= 100 && !rebel; ++roll)
        if (RebelResultForRoll(v, roll) == RebIndependence) rebel = roll;
    ASSERT_NE(rebel, 0);
    Hand(HcSubversion);
    new TSubversion();
    ASSERT_TRUE(Select(2));
    EXPECT_EQ(int(BaseAWn->ShownRating), v);
    ScriptRandom({R100(rebel)});
    ClearJournals();
    OpCmd->HandleAreaRequester(ReqYes);
    EXPECT_NE(int(Areas[2].Owner), 2);
    EXPECT_EQ(JournalTexts(2),
              (QStringList{JournalWho(1) + " played Subversion on " + DisplayText(Areas[2].Name) + ": a rebellion",
                           DisplayText(Areas[2].Name) + " broke away: independent"}));
    EXPECT_EQ(int(Empires[2].EnemyRating[1]), -2);
    EXPECT_FALSE(HasHCard(1, HcSubversion));

    // Courts and own areas are refused; with none to subvert it still asks.
    Hand(HcSubversion);
    Areas[2].Owner = 2;
    Areas[2].Court = 1;
    Areas[4].MinorOwner = 0;
    new TSubversion();
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_FALSE(Select(2));
    EXPECT_EQ(Shown(), "Court Area");
    EXPECT_FALSE(Select(3));
    EXPECT_EQ(Shown(), "Area Controlled");
    OpCmd->HandleAWnSelection();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(HasHCard(1, HcSubversion));
}

TEST_F(Cards, ReligiousFervor) {
    struct Case {
        const char* what;
        int16_t empReligion, areaReligion, areaLanguage;
        bool now;
    } cases[] = {
        {"an Islamic empire converts at once", Islamic, Catholic, 30, true},
        {"a close religion at once", Catholic, Orthodox, 30, true},
        {"a foreign one five rounds on", Catholic, Islamic, 30, false},
    };
    for (const Case& c : cases) {
        Empires[1].Religion = c.empReligion;
        Empires[1].ConvVP = 0;
        Areas[3].Religion = c.areaReligion;
        Areas[3].Language = c.areaLanguage;
        Areas[3].Ties = Bit(1);
        Areas[3].Claims = 0;
        Areas[3].ConvTurns = 2;
        Areas[1].Religion = c.empReligion;
        Hand(HcRelFervor);
        new TRelConv();
        ASSERT_TRUE(Select(3)) << c.what;
        EXPECT_EQ(static_cast<TRelConv*>(OpCmd)->ConvNow != 0, c.now) << c.what;
        OpCmd->HandleAreaRequester(ReqYes);
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_FALSE(HasHCard(1, HcRelFervor));
        EXPECT_EQ(Areas[3].Religion == c.empReligion, c.now) << c.what;
        EXPECT_EQ(int(Empires[1].ConvVP), c.now ? 5 : 0) << c.what;
        EXPECT_EQ(int(Areas[3].ConvTurns), c.now ? 2 : 7) << c.what;
        EXPECT_EQ(int(Areas[3].Claims), c.now ? Bit(1) : 0) << c.what;
        EXPECT_EQ(Shown(), c.now ? "Area Converted" : "Conversion +5") << c.what;
    }
    // Pagan and excommunicated empires are refused; the card stays.
    for (int refusal = 0; refusal < 2; ++refusal) {
        Empires[1].Religion = refusal == 0 ? Pagan : Catholic;
        Empires[1].Excommunicated = refusal == 1;
        Hand(HcRelFervor);
        new TRelConv();
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_TRUE(HasHCard(1, HcRelFervor));
    }
}

}  // namespace
