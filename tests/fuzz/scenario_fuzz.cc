/** @file scenario_fuzz.cc Fuzz target: the scenario and saved-game reader, and saving what it accepts. */
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshState(data, size);
    if (ReadScenFile(fuzz::InputFile(data, size)) != ScenReadOk) return 0;
    fuzz::UseGame();
    fuzz::ExpectSaveReadsBack();
    return 0;
}
