// Facts about the machine, and the link that the game was opened with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Platform {

// Plain values, so that a test can set any of them.
struct Device {
    // The machine that this process runs on.
    static Device Detect();

    // The value of a parameter in the launch link's query, percent-decoded.
    std::optional<std::string> LaunchParameter(std::string_view key) const;

    std::string name, model, operatingSystem;
    // A desktop has none, so it stays empty there.
    std::string advertisingId;
    // Empty when there was none, or once it has been used.
    std::string launchLink;
    // The wall clock in Unix seconds. The player can set it, so game rules go by TimeUtil instead.
    std::function<double()> now = [] { return 0.0; };
};

}  // namespace Orvane::Platform
