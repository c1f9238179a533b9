// Measurements that need a process of their own, such as a peak of memory or a start-up: the benchmark runs
// orvane-bench again with `--child NAME`, which runs only the function registered under that name and prints what
// it returns.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Bench {

// At start-up: `const bool registered = Child("name", [] { ...; return "figures"; });`
bool Child(std::string name, std::function<std::string()> run);
// Runs the child and gives its standard output; throws when it fails.
std::string RunChild(const std::string& name);
// For main: runs the child that the arguments name, if they name one, and gives its exit code.
std::optional<int> RunChildOf(int argc, char** argv);

// Starts a program with its standard output into a pipe, whose end is put in `output`.
int SpawnWithOutput(const std::vector<std::string>& arguments, int* output);
// Waits for a started program's end; throws when it failed.
void Reap(int process, const std::string& what = "a child");
// Runs a program to its end, and gives how long that took; throws when it fails.
std::chrono::duration<double, std::milli> TimeProgram(const std::vector<std::string>& arguments);
// Runs a program to its end, and gives the most memory it held at once, in MiB; throws when it fails. The figure is
// the program's own, whatever the one that started it holds.
double PeakMebibytesOf(const std::vector<std::string>& arguments);
// What this process holds now, after the allocator has given back what it can, in bytes.
double ResidentBytes();
// The high-water mark of this process's own memory, in bytes. Not getrusage's, which an exec inherits from the parent.
double PeakBytes();
// This program's own file, to start it again or find its neighbours.
std::string OwnFile();

}  // namespace Orvane::Bench
