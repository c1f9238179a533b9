// A benchmark states what one iteration may cost, and `orvane-bench --check` holds it to that. Each area keeps its
// benchmarks in a file of its own in this folder.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace Orvane::Bench {

inline constexpr const char* BudgetCounter = "budget_ms";

// In the whole process's processor time if the benchmark asks for MeasureProcessCPUTime, else in its own thread's: a
// busy machine then does not fail the check.
inline void SetBudget(benchmark::State& state, std::chrono::duration<double, std::milli> budget) {
    state.counters[BudgetCounter] = budget.count();
}

// For a budget that is no time. Call it after the timed loop.
inline void Require(benchmark::State& state, bool holds, const std::string& otherwise) {
    if (!holds) state.SkipWithError(otherwise.c_str());
}

}  // namespace Orvane::Bench
