/** @file replay_main.cc Runs a fuzz target over every file of the folders given: seeds and past findings. */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by the fuzz target linked in, so this main can serve any of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_regular_file(path)) inputs.push_back(path);
        // A path that is neither file nor folder adds nothing.
        if (!std::filesystem::is_directory(path)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());  // the same order on every run
    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Printed and flushed before the target runs, so after a crash the last name shown is the
        // input that caused it.
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    // Finding no inputs counts as failure, so a mistyped folder cannot pass.
    return inputs.empty() ? 1 : 0;
}
