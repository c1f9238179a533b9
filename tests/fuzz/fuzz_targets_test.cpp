// Each fuzz target over its seeds, and over cuts and flips of them: the quick form of what orvane-fuzz does for long.
#include "tools/fuzz/targets/fuzz_targets.h"
#include "base/random.h"

namespace Orvane::Fuzz {
namespace {

constexpr int CutsPerSeed = 4, FlipsPerSeed = 8;

class FuzzSeeds : public testing::TestWithParam<std::string_view> {};

// Nothing is expected of the results: the test fails when a target throws or crashes on an input.
TEST_P(FuzzSeeds, AreReadAndSoAreTheirCutsAndFlips) {
    const FuzzTarget& target = FindFuzzTarget(GetParam());
    const std::vector<std::string> seeds = target.seeds(ORVANE_CONTENT_DIR);
    ASSERT_FALSE(seeds.empty());
    // A fixed seed, so that a failing cut or flip comes again on the next run.
    RandomSource random(15);
    for (const std::string& seed : seeds) {
        Feed(target, seed);
        for (int cut = 0; cut < CutsPerSeed && !seed.empty(); ++cut)
            Feed(target, std::string_view(seed).substr(0, random.Range(0, static_cast<int>(seed.size()))));
        // Flips pile up in this copy: the last feed carries the changes of all eight rounds. An
        // empty seed is skipped, having no byte to change.
        std::string flipped = seed;
        for (int flip = 0; flip < FlipsPerSeed && !seed.empty(); ++flip) {
            // Range leaves out its upper bound, so the index stays inside the text and the shift
            // within bits 0 to 7.
            flipped.at(random.Range(0, static_cast<int>(seed.size()))) ^= static_cast<char>(1 << random.Range(0, 8));
            Feed(target, flipped);
        }
    }
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const FuzzTarget& target : FuzzTargets()) names.push_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, FuzzSeeds, testing::ValuesIn(Names()), [](const auto& info) {
    std::string name(info.param);
    // GoogleTest allows no dash in a test's name.
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace Orvane::Fuzz
