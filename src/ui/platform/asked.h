/** @file asked.h Who a wait for a person asks: the empire whose player alone may answer, the host's people, or anyone.
 */
#pragma once

#include <functional>

// Besides an empire's number (1 and up), a wait may ask these.
enum AskedWho : int {
    AskedNobody = 0,   ///< no person may answer (the computer answers, or nothing waits)
    AskedHost = -1,    ///< only a person at the machine that runs the game (setting up, files, leaving)
    AskedAnyone = -2,  ///< any person: the pause during the computer's moments, an announcement
};

// While it lives, the waits for a person that start at this level ask `who`.
// Each wait needs a scope of its own, opened by its caller around it: one
// opened outside an enclosing wait does not count for a wait inside it, so a
// question nested in another (a defence inside the attacker's move, a
// confirmation inside a dialog) cannot inherit the wrong empire.
class AskedScope {
public:
    explicit AskedScope(int who);
    ~AskedScope();
    AskedScope(const AskedScope&) = delete;
    AskedScope& operator=(const AskedScope&) = delete;

private:
    int outerWho_;
    int outerLevel_;
};

// Who the innermost wait for a person under way asks; AskedNobody when none
// is under way.
int WhoIsAsked();
// The number of waits for a person under way, one inside another.
int PersonWaitDepth();

// Every wait for a person lives inside one of these: it takes who is asked
// from the scope its caller opened, and reports a wait without one.
class PersonWait {
public:
    explicit PersonWait(const char* kind);
    ~PersonWait();
    PersonWait(const PersonWait&) = delete;
    PersonWait& operator=(const PersonWait&) = delete;
    int Who() const { return who_; }

private:
    int who_;
    int outerWho_;
};

// Called with the kind of wait when one starts without a scope of its own
// (tests and the autoplay make it a failure). The wait then asks the host.
void SetUnaskedWaitHandler(std::function<void(const char* kind)> handler);

// A question that passes from one empire to another on the same dialog (the
// voters of a parley, the partner asked to accept a trade) names the next one.
void AskedNow(int who);

// Who acts when nothing waits: the game says (the person whose turn it is).
void SetIdleAsked(std::function<int()> who);
// Who the input taken now comes from: the one the innermost wait asks, else
// the one acting when nothing waits. What a click opens (an area's details, a
// menu's dialog) asks the same person.
int ActingPerson();
