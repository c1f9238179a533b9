/*
 * Hands web and mail addresses to the desktop's own programs. Open filters by scheme and passes
 * the rest to Launch, whose true means only that the launch began. Later failures are gathered
 * under a mutex until TakeFailures collects them, because they may come from a waiting thread.
 */
#include "platform/opener/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "base/log.h"
#include "base/strings.h"

namespace Orvane::Platform {
namespace {

bool IsAllowed(const std::string& address) {
    const std::string lower = ToLower(address);
    // Compared as unsigned, since the bytes of non-ASCII text could otherwise be negative and pass
    // for control characters.
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char character) { return character < ' '; });
}

}  // namespace

bool AddressOpener::Open(const std::string& address) {
    if (IsAllowed(address)) return Launch(address);
    Log::Warning("Refused to open an address that is not a well-formed http, https or mailto one");
    return false;
}

std::vector<std::string> AddressOpener::TakeFailures() {
    const std::scoped_lock lock(_failures->mutex);
    // Empties the list, so a failure is handed out once.
    return std::exchange(_failures->addresses, {});
}

void AddressOpener::ReportFailure(const std::string& address) { ReportFailure(*_failures, address); }

void AddressOpener::ReportFailure(Failures& failures, const std::string& address) {
    const std::scoped_lock lock(failures.mutex);
    failures.addresses.push_back(address);
}

bool DesktopOpener::Launch(const std::string& address) {
    // The spawn call takes writable text, hence the copies. The address travels as one argument,
    // not through a shell command line, so "&" needs no quoting.
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // The browser may outlive the game, and must not keep its files and sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors from 3 up; standard input, output and error stay.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Nothing here opens web pages or mail: cannot start {} ({})", program,
                     std::generic_category().message(error));
        ReportFailure(address);
        return false;
    }
    // xdg-open itself says when it finds no program for the address, by its exit status.
    std::thread([child, address, failures = _failures] {
        int status = 0;
        // Waiting blocks, hence the thread, and also clears away the ended child. The thread is
        // detached and may outlast the opener, so it reports through its own _failures handle. A
        // child ended by a signal has no exit status and is logged as -1.
        if (waitpid(child, &status, 0) != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
        Log::Warning("Nothing here opened the web page or mail: xdg-open ended with {}",
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ReportFailure(*failures, address);
    }).detach();
    return true;
}

bool RecordingOpener::Launch(const std::string& address) {
    // Recorded even when the opening is set to fail.
    _opened.push_back(address);
    if (_nothingOpens) ReportFailure(address);
    return !_nothingOpens;
}

}  // namespace Orvane::Platform
