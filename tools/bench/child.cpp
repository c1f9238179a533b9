/*
 * Starts programs, waits for their end and measures their time and memory, and lets this program
 * run itself again as a child. Functions are registered by name at start-up; RunChild starts the
 * own file with the flag and a name, and in that new process RunChildOf finds the function and
 * prints its result, which comes back through a pipe. Whoever starts a process must also reap it,
 * and a failed one turns into an exception there.
 */
#include "tools/bench/child.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <thread>

#include "base/errors.h"

extern char** environ;

namespace Orvane::Bench {
namespace {

constexpr std::string_view ChildFlag = "--child";

// A static inside a function exists from its first call, so other files can register during their
// own static initialisation, whatever order that runs in.
std::map<std::string, std::function<std::string()>>& Children() {
    static std::map<std::string, std::function<std::string()>> children;
    return children;
}

// Starts it with its standard output into a pipe, or to this process's if `output` is null.
pid_t Spawn(const std::vector<std::string>& arguments, int* output) {
    // The pointers lead into `arguments`, and the list must end with a null. The first entry is
    // used as a path, with no search through PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output) {
        if (pipe(pipeEnds) != 0) Throw("cannot make a pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        // The parent has to drop its copy of the writing end, or reading would never come to an
        // end after the child has exited.
        close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (failed) Throw("cannot start {}: {}", arguments[0], std::strerror(failed));
    return child;
}

}  // namespace

// The caller owns the reading end and must close it, and must pass the returned process to Reap.
int SpawnWithOutput(const std::vector<std::string>& arguments, int* output) { return Spawn(arguments, output); }

void Reap(int process, const std::string& what) {
    int status = 0;
    waitpid(process, &status, 0);
    // Death by a signal counts as failure too. The message shows the raw wait status, in which an
    // exit code of 2 appears as 512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Throw("{} failed with status {}", what, status);
}

// A started program inherits the high-water mark of its starter, so its own is read while it runs, from its memory's
// status, which only grows.
double PeakMebibytesOf(const std::vector<std::string>& arguments) {
    const pid_t child = Spawn(arguments, nullptr);
    const std::string statusFile = fmt::format("/proc/{}/status", child);
    double peak = 0;
    for (int status = 0;;) {
        // Read before asking whether the child has ended. Until waitpid collects it, its number
        // cannot pass to another process; once it has exited, the file has no such line and the
        // last peak stands.
        std::ifstream memory(statusFile);
        for (std::string line; std::getline(memory, line);)
            if (line.starts_with("VmHWM:"))
                peak = std::max(peak, std::stod(line.substr(line.find_first_of("0123456789"))) / 1024);
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Throw("{} failed with status {}", arguments[0], status);
            return peak;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool Child(std::string name, std::function<std::string()> run) {
    // A name that is already taken keeps its first function.
    Children().emplace(std::move(name), std::move(run));
    return true;
}

double ResidentBytes() {
    // Freed memory that the allocator still holds would otherwise count as resident.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The file counts pages, so 1,000 pages of 4,096 bytes make 4,096,000.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in units of 1,024 bytes.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    throw std::runtime_error("the process's status has no high-water mark");
}

std::string OwnFile() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::string RunChild(const std::string& name) {
    int output = -1;
    const pid_t child = Spawn({OwnFile(), std::string(ChildFlag), name}, &output);
    std::string printed;
    char buffer[4096];
    // Everything is read before the child is reaped. The other way round, a child that prints more
    // than the pipe holds would block while this process waits for it.
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(got));
    close(output);
    Reap(child, "the child " + name);
    return printed;
}

std::optional<int> RunChildOf(int argc, char** argv) {
    // With no result, main carries on as an ordinary run.
    if (argc != 3 || argv[1] != ChildFlag) return std::nullopt;
    const auto found = Children().find(argv[2]);
    if (found == Children().end()) {
        fmt::print(stderr, "There is no child {}\n", argv[2]);
        // The parent sees this code as a failure and throws.
        return 2;
    }
    const std::string figures = found->second();
    fmt::print("{}\n", figures);
    std::fflush(stdout);
    return 0;
}

std::chrono::duration<double, std::milli> TimeProgram(const std::vector<std::string>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    // The time includes starting the process and collecting it.
    Reap(Spawn(arguments, nullptr), arguments.at(0));
    return std::chrono::steady_clock::now() - start;
}

}  // namespace Orvane::Bench
