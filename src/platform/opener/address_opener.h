// Hands a web or mail address to the player's browser or mail program.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Platform {

class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // Addresses come from servers and web pages, so all but http, https and mailto are refused. A refusal or a failure
    // is logged and gives false.
    bool Open(const std::string& address);

    // The addresses that were handed on but that nothing could open, oldest first, each given once. Whether the
    // desktop could open one is known only some time after Open, so the screen asks again each frame.
    std::vector<std::string> TakeFailures();

protected:
    // Kept apart from the opener, so that a program still running after the opener is gone can report its end.
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> addresses;
    };

    // Any thread may report one.
    void ReportFailure(const std::string& address);
    static void ReportFailure(Failures& failures, const std::string& address);

    const std::shared_ptr<Failures> _failures = std::make_shared<Failures>();

private:
    virtual bool Launch(const std::string& address) = 0;
};

// Starts xdg-open, without a shell, and does not wait for it: its exit status, when not 0, is reported as a failure.
class DesktopOpener : public AddressOpener {
    bool Launch(const std::string& address) override;
};

// Opens nothing, and keeps the addresses for a test to read.
class RecordingOpener : public AddressOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }
    // As on a desktop with no browser: each address is still kept, then reported as a failure.
    void SetNothingOpens(bool nothingOpens) { _nothingOpens = nothingOpens; }

private:
    bool Launch(const std::string& address) override;

    std::vector<std::string> _opened;
    bool _nothingOpens = false;
};

}  // namespace Orvane::Platform
