/*
 * Describes the Linux machine it runs on, from uname and two system files, and looks up parameters
 * in the launch link. Detect puts a fallback where a file gives nothing, and LaunchParameter
 * parses the link afresh on each call, so a changed launchLink takes effect at once.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <charconv>
#include <chrono>
#include <fstream>

#include "base/strings.h"

namespace Orvane::Platform {
namespace {

// The rest of the first line that starts with the prefix, without quotes; empty when there is none.
std::string ReadLine(const char* file, std::string_view prefix = "") {
    std::ifstream stream(file);
    // With the default prefix the first line matches, whatever it holds. A file that cannot be
    // opened yields no lines and ends in the empty result.
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with(prefix)) return ReplaceAll(Trim(line.substr(prefix.size())), "\"", "");
    return "";
}

// A "%" without two hexadecimal digits stands for itself.
std::string DecodeQueryText(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        uint8_t byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must lie within the text and both must be consumed. "%41" gives "A", while
        // "%4" at the end and "%zz" stay as they are.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            // Only a literal plus becomes a space; an escaped one, "%2B", was decoded above and
            // stays a plus.
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace

Device Device::Detect() {
    utsname system{};
    uname(&system);
    const std::string product = ReadLine("/sys/class/dmi/id/product_name");
    const std::string distribution = ReadLine("/etc/os-release", "PRETTY_NAME=");
    const std::string kernel = fmt::format("{} {}", system.sysname, system.release);
    return {
        .name = system.nodename,
        .model = product.empty() ? fmt::format("PC ({})", system.machine) : product,
        .operatingSystem = distribution.empty() ? kernel : fmt::format("{} / {}", distribution, kernel),
        .now =
            [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); },
    };
}

std::optional<std::string> Device::LaunchParameter(std::string_view key) const {
    // The fragment goes first, so a "?" behind the "#" does not start a query.
    const std::string_view link = std::string_view(launchLink).substr(0, launchLink.find('#'));
    const size_t query = link.find('?');
    if (query == link.npos) return std::nullopt;
    for (const std::string& pair : Split(link.substr(query + 1), '&')) {
        const size_t equals = pair.find('=');
        // Names are decoded before they are compared, and the first match wins.
        if (DecodeQueryText(pair.substr(0, equals)) != key) continue;
        // A name without "=" is present with an empty value, unlike a missing one. In
        // "x?a=1+2&b#c", a gives "1 2", b gives "" and c gives nullopt.
        return equals == pair.npos ? "" : DecodeQueryText(pair.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace Orvane::Platform
