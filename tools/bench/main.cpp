// Runs the benchmarks. It takes Google Benchmark's flags, and --check.
#include "tools/bench/budget.h"
#include "tools/bench/child.h"

namespace Orvane::Bench {
namespace {

// Prints the results as the console reporter does and keeps a line for each missed budget, from
// which main takes its exit code.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    BudgetReporter() : ConsoleReporter(OO_None) {}

    const std::vector<std::string>& Misses() const { return _misses; }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; judging those
            // would count a miss again.
            if (run.run_type == Run::RT_Iteration) Judge(run);
        }
    }

private:
    void Judge(const Run& run) {
        const auto budget = run.counters.find(BudgetCounter);
        // A run that ended in an error is a miss even without a budget counter.
        if (run.error_occurred) {
            _misses.push_back(fmt::format("{}: {}", run.benchmark_name(), run.error_message));
        } else if (budget != run.counters.end()) {
            // The accumulated time is in seconds over all iterations, so 0.5 s over 250 of them is
            // 2 ms, whatever unit the benchmark prints in.
            const double spent = run.cpu_accumulated_time * 1000 / static_cast<double>(run.iterations);
            if (spent <= budget->second.value) return;
            _misses.push_back(fmt::format("{}: {:.3f} ms, over its budget of {} ms", run.benchmark_name(), spent,
                                          budget->second.value));
        }
    }

    std::vector<std::string> _misses;
};

void PrintHelp() {
    fmt::print("orvane-bench [--check]   exits with 1 when a budget is missed; budgets are for the release build\n\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace
}  // namespace Orvane::Bench

int main(int argc, char** argv) {
    // Comes before the library reads the arguments: a process started as a child ends here and
    // runs no benchmarks.
    if (const auto code = Orvane::Bench::RunChildOf(argc, argv)) return *code;
    benchmark::Initialize(&argc, argv, Orvane::Bench::PrintHelp);
    // Initialize has already removed the flags it knows, so --check is first among what remains.
    const bool checks = argc > 1 && argv[1] == std::string_view("--check");
    // Moving on by one puts --check in the place of the program's name, which is not looked at as
    // an argument.
    if (benchmark::ReportUnrecognizedArguments(argc - checks, argv + checks)) return 2;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    Orvane::Bench::BudgetReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& miss : reporter.Misses()) fmt::print(stderr, "Missed: {}\n", miss);
    // With --check, a filter that matches no benchmark fails too; without it, misses are only
    // printed.
    return checks && (count == 0 || !reporter.Misses().empty()) ? 1 : 0;
}
