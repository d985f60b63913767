/** @file sanity_test.cpp The invariant checker on a small sound state and on that state broken one fault at a time. */
#include "state/sanity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "state/areadef.h"

namespace {

// Two empires and a minor power on three linked areas: empire 1 holds its
// court in area 1 and a tie with claim in area 2, the minor power holds area 3.
struct SanityTest : ::testing::Test {
    // These initializers run when the fixture object is built, before SetUp changes the three
    // globals, so TearDown can put the old values back.
    int16_t savedCounts[3] = {NumAreas, NumPlayers, NumMinors};

    // The table test calls this again before each case, so it has to rebuild the whole state and
    // not just add to it. The allocation comes first because Link fills only slots that hold 0.
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 2;
        NumMinors = 1;
        // The names show up in the expected messages, as in "area 4 Area4".
        for (int a = 1; a <= MaxAreas; ++a) SetFieldText(Areas[a].Name, "Area" + std::to_string(a));
        Link(1, 2);
        Link(2, 3);
        AreaRecord& court = Areas[1];
        court.Owner = 1;
        court.Court = 1;
        court.NormSS = 1;
        // CurSS 3 sits exactly at its limit of NormSS + 2. Lowering NormSS to 0 is therefore
        // enough to break the rule, since 3 is above 2.
        court.CurSS = 3;
        court.Forts = 3;
        court.Armies = 2;
        // A seafaring area needs at least one sea zone; clearing this slot makes area 1
        // land-locked.
        court.SeaZone[0] = 4;
        court.SeaFaring = 1;
        // The bit number is the empire number, so bit 0 belongs to nobody. Claims end up as 2 and
        // Ties as 2 | 4 = 6, which keeps the claims a subset of the ties.
        Areas[2].Ties = Areas[2].Claims = 1 << 1;
        Areas[2].Ties |= 1 << 2;
        Areas[3].MinorOwner = 1;
        Areas[3].Armies = 1;
        EmpireRecord& e1 = Empires[1];
        SetFieldText(e1.ShortName, "Aragon");
        // The court is recorded twice, here and in Owner and Court of area 1, and the two sides
        // must agree.
        e1.CourtArea = 1;
        e1.Statures[Military] = 9;
        e1.Statures[Administration] = 5;
        e1.Statures[Diplomatic] = 1;
        // Cards fill the slots from 0 without a gap, lie in 1..12 and differ from each other; 12
        // is the upper edge.
        e1.HoldingCards[0] = 12;
        e1.HoldingCards[1] = 3;
        e1.Gold = 120;  // more than 99 happens in play
        SetFieldText(Empires[2].ShortName, "Castile");
        // None of these is 0, so the state also passes under StatureZero::Rolled. Empire 2 has no
        // court, which is not a fault.
        for (int s = 0; s < 3; ++s) Empires[2].Statures[s] = 2;
        MinorPower[1] = {4, 3, 0, {9, 1, 1}};
    }
    void TearDown() override {
        // One test frees the areas, so a fresh allocation here keeps the next user of the globals
        // from finding them gone.
        AllocGlobalData();
        NumAreas = savedCounts[0];
        NumPlayers = savedCounts[1];
        NumMinors = savedCounts[2];
    }

    // Writes the link in both directions, because a link that is not returned is itself a fault.
    // Each goes into the first empty slot, so area 2 ends with 1 and 3, while area 1 uses only
    // slot 0 and leaves slot 1 for the cases to break. A full list is left unchanged.
    static void Link(int a, int b) {
        auto add = [](int from, int to) {
            for (int k = 0; k < MaxLinks; ++k)
                if (Areas[from].Links[k] == 0) {
                    Areas[from].Links[k] = int16_t(to);
                    return;
                }
        };
        add(a, b);
        add(b, a);
    }
};

// Each line gets its own newline, so no faults give "" and a second, unexpected fault makes the
// comparison fail with its text on show.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST_F(SanityTest, ASoundStateHasNoFaultAndIsLeftAsItWas) {
    // Copies the area records byte for byte, including record 0, hence MaxAreas + 1. Only the
    // areas are compared afterwards.
    std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(Areas),
                                      reinterpret_cast<unsigned char*>(Areas + MaxAreas + 1));
    EXPECT_EQ(Joined(CheckInvariants(StatureZero::Rolled)), "");
    EXPECT_EQ(std::memcmp(before.data(), Areas, before.size()), 0);
}

// Each case breaks the sound state in one way; the checker names exactly that fault.
TEST_F(SanityTest, EachBrokenInvariantIsReportedOnce) {
    struct Case {
        const char* fault;  // the one line expected
        std::function<void()> breakIt;
    };
    // Some cases change two fields so that a single fault remains. Moving empire 1's CourtArea,
    // for instance, also clears Court in area 1, which would otherwise be a court its owner does
    // not name. The bits in a message are a mask: 4 stands for empire 2, 8 for empire 3.
    const Case cases[] = {
        {"NumAreas: 84, not 85", [] { NumAreas = 84; }},
        {"NumPlayers: 9 outside 0..8", [] { NumPlayers = 9; }},
        {"NumMinors: 2, but 1 minor powers are in play", [] { NumMinors = 2; }},
        {"minor power 1: Type 5 outside 0..4", [] { MinorPower[1].Type = 5; }},
        {"minor power 1: HomeArea 0 outside 1..85", [] { MinorPower[1].HomeArea = 0; }},
        {"minor power 1: stature 4 is not 0, 1, 2, 3, 5 or 9", [] { MinorPower[1].Statures[Diplomatic] = 4; }},
        {"area 4 Area4: Owner 3 outside 0..2", [] { Areas[4].Owner = 3; }},
        {"area 4 Area4: MinorOwner 2 is not a minor power in play", [] { Areas[4].MinorOwner = 2; }},
        {"area 4 Area4: MinorOwner 7 is not a minor power in play", [] { Areas[4].MinorOwner = 7; }},
        {"area 3 Area3: both Owner 2 and MinorOwner 1", [] { Areas[3].Owner = 2; }},
        {"area 1 Area1: CurSS 3 above NormSS 0 + 2", [] { Areas[1].NormSS = 0; }},
        {"area 4 Area4: CurSS -4 outside -3..3", [] { Areas[4].CurSS = -4; }},
        {"area 4 Area4: NormSS 4 outside -3..3", [] { Areas[4].NormSS = 4; }},
        {"area 4 Area4: PopVal -4 outside -3..3", [] { Areas[4].PopVal = -4; }},
        {"area 1 Area1: Forts 4 outside 0..3", [] { Areas[1].Forts = 4; }},
        {"area 1 Area1: Armies -1 outside 0..3", [] { Areas[1].Armies = -1; }},
        {"area 2 Area2: claims without ties, bits 4", [] { Areas[2].Claims |= 1 << 2, Areas[2].Ties = 1 << 1; }},
        {"area 2 Area2: ties of no empire in play, bits 8", [] { Areas[2].Ties |= 1 << 3; }},
        {"area 2 Area2: ties of no empire in play, bits 1", [] { Areas[2].Ties |= 1; }},
        {"area 1 Area1: SeaZone 14 outside 0..13", [] { Areas[1].SeaZone[1] = 14; }},
        {"area 1 Area1: seafaring but land-locked", [] { Areas[1].SeaZone[0] = 0; }},
        {"area 4 Area4: Religion 6 outside 0..5", [] { Areas[4].Religion = 6; }},
        {"area 1 Area1: link 86 outside 1..85", [] { Areas[1].Links[1] = 86; }},
        {"area 1 Area1: linked to itself", [] { Areas[1].Links[1] = 1; }},
        {"area 1 Area1: linked to area 5, which does not link back", [] { Areas[1].Links[1] = 5; }},
        {"area 4 Area4: a court without an empire owning it", [] { Areas[4].Court = 1; }},
        {"area 4 Area4: a court, but its owner's CourtArea is 0", [] { Areas[4].Court = 1, Areas[4].Owner = 2; }},
        {"empire 1 Aragon: CourtArea 86 outside 1..85", [] { Areas[1].Court = 0, Empires[1].CourtArea = 86; }},
        {"empire 1 Aragon: CourtArea 2 is owned by 0", [] { Areas[1].Court = 0, Empires[1].CourtArea = 2; }},
        {"empire 1 Aragon: CourtArea 1 has Court 0", [] { Areas[1].Court = 0; }},
        {"empire 1 Aragon: stature 4 is not 0, 1, 2, 3, 5 or 9", [] { Empires[1].Statures[Military] = 4; }},
        {"empire 1 Aragon: Gold -1 below 0", [] { Empires[1].Gold = -1; }},
        {"empire 1 Aragon: card 13 in slot 2 outside 1..12", [] { Empires[1].HoldingCards[2] = 13; }},
        {"empire 1 Aragon: card 3 in slot 2 after an empty slot",
         [] { Empires[1].HoldingCards[1] = 0, Empires[1].HoldingCards[2] = 3; }},
        {"empire 1 Aragon: card 12 in slot 1 held twice", [] { Empires[1].HoldingCards[1] = 12; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Drops the damage of the previous case; without it the faults would pile up and the
        // one-line comparison would fail.
        SetUp();
        c.breakIt();
        EXPECT_EQ(Joined(CheckInvariants()), std::string(c.fault) + "\n");
    }
}

// A scenario may leave statures to be rolled; once a new game has rolled
// them, a 0 is a fault. Empires beyond NumPlayers are not looked at.
TEST_F(SanityTest, StatureZeroOnlyBeforeTheRoll) {
    Empires[2].Statures[Diplomatic] = 0;
    // With NumPlayers at 2, neither this illegal stature nor the card behind an empty slot may be
    // reported.
    Empires[3].Statures[Military] = 4;
    Empires[3].HoldingCards[1] = 5;
    EXPECT_EQ(Joined(CheckInvariants(StatureZero::Allowed)), "");
    EXPECT_EQ(Joined(CheckInvariants(StatureZero::Rolled)),
              "empire 2 Castile: stature 0 after the statures were rolled\n");
}

TEST_F(SanityTest, AStateNotAllocatedIsOneFault) {
    // The single line expected also shows that the checker stops here and does not go on to the
    // records.
    FreeAreas();
    EXPECT_EQ(CheckInvariants(), std::vector<std::string>{"the game state is not allocated"});
}

}  // namespace
