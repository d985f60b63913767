/** @file audit_fuzz.cc Fuzz target: a scenario read, audited, given route costs, checked and saved. */
#include "app/options.h"
#include "fuzz_common.h"
#include "state/route.h"
#include "state/sanity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshState(data, size);
    if (ReadScenFile(fuzz::InputFile(data, size)) != ScenReadOk) return 0;
    long sum = AuditFlags();
    for (int e = 1; e <= NumPlayers; ++e) CheckForValidClaims(e);
    for (int e = 1; e <= NumPlayers; ++e) SetRouteCost(e);
    sum += long(CheckInvariants().size());
    fuzz::sink = sum;
    fuzz::UseGame();
    // What the audit and the route costs changed is saved as the game would save it.
    fuzz::ExpectSaveReadsBack();
    return 0;
}
