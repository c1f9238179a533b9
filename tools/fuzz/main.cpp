// orvane-fuzz: libFuzzer on one of the readers of outside input. ORVANE_FUZZ names it; libFuzzer's flags follow.
// With ORVANE_FUZZ_SEEDS set to a folder, it only writes the target's seeds there.
//
//     ORVANE_FUZZ=story ORVANE_FUZZ_SEEDS=corpus/story build/fuzz/bin/orvane-fuzz
//     ORVANE_FUZZ=story build/fuzz/bin/orvane-fuzz -max_total_time=120 corpus/story
#include <fmt/format.h>
#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "tools/fuzz/targets/fuzz_targets.h"

namespace {

const Orvane::Fuzz::FuzzTarget* Target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // What bad input is told may be logged, but millions of warnings would only slow the run.
    Orvane::Log::SetLevel(Orvane::Log::Level::Error);
    const char* name = std::getenv("ORVANE_FUZZ");
    if (!name) {
        fmt::print(stderr, "ORVANE_FUZZ names the target:");
        for (const auto& target : Orvane::Fuzz::FuzzTargets()) fmt::print(stderr, " {}", target.name);
        fmt::print(stderr, "\n");
        std::exit(2);
    }
    Target = &Orvane::Fuzz::FindFuzzTarget(name);
    if (const char* folder = std::getenv("ORVANE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        int number = 0;
        for (const std::string& seed : Target->seeds(ORVANE_CONTENT_DIR))
            Orvane::WriteFile(std::filesystem::path(folder) / fmt::format("seed-{:03}", ++number), seed);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Orvane::Fuzz::Feed(*Target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
