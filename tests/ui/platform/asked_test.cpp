/** @file asked_test.cpp Whose question a wait for a person is: scopes, nesting and the check for a wait without one. */
#include "ui/platform/asked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AskedFixture : ::testing::Test {
    std::vector<std::string> unasked;
    void SetUp() override {
        SetUnaskedWaitHandler([this](const char* kind) { unasked.emplace_back(kind); });
    }
    void TearDown() override {
        SetUnaskedWaitHandler(nullptr);
        SetIdleAsked(nullptr);
    }
};

// A scope names the waits opened at its level; a question nested in another
// wait needs one of its own, else it is reported (and asks only the host).
TEST_F(AskedFixture, EachWaitTakesTheScopeOpenedAroundIt) {
    EXPECT_EQ(WhoIsAsked(), AskedNobody);
    {
        const AskedScope attacker(3);
        const PersonWait move("dialog");
        EXPECT_EQ(WhoIsAsked(), 3);
        {
            const PersonWait defence("captured mouse");  // the attacker's scope does not reach in here
            EXPECT_EQ(defence.Who(), AskedHost);
        }
        ASSERT_EQ(unasked, std::vector<std::string>{"captured mouse"});
        {
            const AskedScope defender(5);
            const PersonWait defence("captured mouse");
            EXPECT_EQ(WhoIsAsked(), 5);
        }
        EXPECT_EQ(WhoIsAsked(), 3);
        AskedNow(6);  // the next voter of the same dialog
        EXPECT_EQ(WhoIsAsked(), 6);
        EXPECT_EQ(ActingPerson(), 6);
    }
    EXPECT_EQ(WhoIsAsked(), AskedNobody);
    EXPECT_EQ(PersonWaitDepth(), 0);
    const PersonWait bare("pause");
    EXPECT_EQ(unasked.size(), 2u);
}

// With nothing waiting the one acting is the one the game names.
TEST_F(AskedFixture, WithNothingWaitingTheGameNamesWhoActs) {
    EXPECT_EQ(ActingPerson(), AskedHost);
    SetIdleAsked([] { return 2; });
    EXPECT_EQ(ActingPerson(), 2);
    const AskedScope anyone(AskedAnyone);
    const PersonWait pause("pause");
    EXPECT_EQ(ActingPerson(), AskedAnyone);
    EXPECT_TRUE(unasked.empty());
}

}  // namespace
