#include "base/files.h"
#include "master/tables/all_tables.h"
#include "tools/bench/budget.h"

namespace Orvane::Bench {
namespace {

using namespace Master;

constexpr double BytesPerSecond = 50e6;

// Dropping the table again is part of the cost.
template <class Table>
void Parse(benchmark::State& state, const std::string& file) {
    const std::string text = ReadFile(ORVANE_CONTENT_DIR "/resources/master/" + file);
    for (auto _ : state) {
        Table table(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    SetBudget(state, std::chrono::duration<double>(text.size() / BytesPerSecond));
}

// Short rows of small numbers are the most work for their size.
void ParseBondMaps(benchmark::State& state) { Parse<MasterOrvaneMapChara>(state, "m_orvane_map_chara2.tsv"); }
void ParseProfiles(benchmark::State& state) { Parse<MasterCharaProfile>(state, "m_chara_profile.tsv"); }
void ParseCostumes(benchmark::State& state) { Parse<MasterCostume>(state, "m_costume.tsv"); }
BENCHMARK(ParseBondMaps);
BENCHMARK(ParseProfiles);
BENCHMARK(ParseCostumes);

}  // namespace
}  // namespace Orvane::Bench
