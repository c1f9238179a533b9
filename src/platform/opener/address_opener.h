// Hands a web or mail address to the player's browser or mail program.
#pragma once

#include <string>
#include <vector>

namespace Orvane::Platform {

class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // Addresses come from servers and web pages, so all but http, https and mailto are refused. A refusal or a failure
    // is logged and gives false.
    bool Open(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

// Starts xdg-open, without a shell, and does not wait for it.
class DesktopOpener : public AddressOpener {
    bool Launch(const std::string& address) override;
};

// Opens nothing, and keeps the addresses for a test to read.
class RecordingOpener : public AddressOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool Launch(const std::string& address) override;

    std::vector<std::string> _opened;
};

}  // namespace Orvane::Platform
