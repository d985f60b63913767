/** @file asked.cpp The scopes that name who a wait for a person asks, and the check that every wait has one. */
#include "ui/platform/asked.h"

namespace {

int scopeWho = AskedNobody;  ///< who the innermost open scope asks
int scopeLevel = -1;         ///< the wait depth it was opened at; -1 when none is open
int waitDepth = 0;
int waitWho = AskedNobody;  ///< who the innermost wait under way asks
std::function<void(const char*)> unaskedHandler;

}  // namespace

AskedScope::AskedScope(int who) : outerWho_(scopeWho), outerLevel_(scopeLevel) {
    scopeWho = who;
    scopeLevel = waitDepth;
}

AskedScope::~AskedScope() {
    scopeWho = outerWho_;
    scopeLevel = outerLevel_;
}

int WhoIsAsked() { return waitDepth > 0 ? waitWho : AskedNobody; }
int PersonWaitDepth() { return waitDepth; }

PersonWait::PersonWait(const char* kind) : who_(AskedHost), outerWho_(waitWho) {
    if (scopeLevel == waitDepth)
        who_ = scopeWho;
    else if (unaskedHandler)
        unaskedHandler(kind);
    ++waitDepth;
    waitWho = who_;
}

PersonWait::~PersonWait() {
    --waitDepth;
    waitWho = outerWho_;
}

void SetUnaskedWaitHandler(std::function<void(const char*)> handler) { unaskedHandler = std::move(handler); }

namespace {
std::function<int()> idleAsked;
}

void AskedNow(int who) {
    if (waitDepth > 0) waitWho = who;
}

void SetIdleAsked(std::function<int()> who) { idleAsked = std::move(who); }

int ActingPerson() {
    if (waitDepth > 0) return waitWho;
    return idleAsked ? idleAsked() : AskedHost;
}
