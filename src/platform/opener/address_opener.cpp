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
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char character) { return character < ' '; });
}

}  // namespace

bool AddressOpener::Open(const std::string& address) {
    if (IsAllowed(address)) return Launch(address);
    Log::Warning("Refused to open an address that is not a well-formed http, https or mailto one");
    return false;
}

bool DesktopOpener::Launch(const std::string& address) {
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // The browser may outlive the game, and must not keep its files and sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Nothing here opens web pages or mail: cannot start {} ({})", program,
                     std::generic_category().message(error));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool RecordingOpener::Launch(const std::string& address) {
    _opened.push_back(address);
    return true;
}

}  // namespace Orvane::Platform
