// Real HTTP made repeatable. Each transfer really ends inside Send, so transfers go one at a time and no frame advances
// beside one; its result is then held back for a seeded number of frames, so replies do come late.
#pragma once

#include <functional>
#include <vector>

#include "base/random.h"
#include "platform/http/http_client.h"

namespace Orvane::Testing {

class LockstepHttp final : public Platform::HttpClient {
public:
    static constexpr int MinHeldFrames = 1, MaxHeldFrames = 10;

    struct Exchange {
        Platform::HttpRequest request;
        // Absent for a request that stalled.
        std::optional<Platform::HttpResponse> response;
    };

    explicit LockstepHttp(uint64_t seed, std::shared_ptr<HttpClient> real = Platform::MakeHttpClient());

    // Call once before each frame.
    void Step() { ++*_frame; }

    // Every reply from now on is held back for exactly this many frames: one is what a server on this machine takes.
    void HoldRepliesFor(int frames) { _heldFrames = frames; }

    // Offline, nothing is reachable and every request fails.
    void SetOffline(bool isOffline) { _isOffline = isOffline; }
    // With the server stopped the network is there, but every connection is refused at once.
    void SetServerStopped(bool isStopped) { _isServerStopped = isStopped; }

    // Each of these spoils the next `times` requests whose address, without its query, ends in `path`.
    // The request never reaches the server and never ends, so its time-out elapses in game time.
    void StallNext(std::string path, int times = 1);
    // The same, but the server has carried the request out.
    void LoseNextReply(std::string path, int times = 1);
    // The request never reaches the server and gets this reply.
    void AnswerNext(std::string path, int status, std::string body = {}, int times = 1);

    enum class Spoil { Stall, Http500, Garbage };
    // Spoils the request that is the `nth` to be sent from now, counting from 1, whatever its address.
    void SpoilRequest(int nth, Spoil how);
    // How many requests have been sent since this client was made.
    int Sent() const { return _sent; }

    // Everything sent so far, oldest first.
    const std::vector<Exchange>& Traffic() const { return _traffic; }
    // How many of those went to `path`.
    int CountOf(std::string_view path) const;
    void ClearTraffic() { _traffic.clear(); }
    // Lets go of all but the newest `kept` exchanges.
    void KeepNewestTraffic(size_t kept);
    // Whether no reply is being held back.
    bool IsIdle() const { return *_frame >= _lastRelease; }

    std::unique_ptr<Platform::HttpTransfer> Send(Platform::HttpRequest request) override;
    bool IsReachable(const std::string&) const override { return !_isOffline; }

private:
    struct Fault {
        std::string path;
        int times;
        std::function<std::optional<Platform::HttpResponse>(const Platform::HttpRequest&)> outcome;
    };

    std::optional<Platform::HttpResponse> Perform(const Platform::HttpRequest& request);

    std::shared_ptr<HttpClient> _real;
    RandomSource _random;
    std::shared_ptr<int64_t> _frame = std::make_shared<int64_t>(0);
    int64_t _lastRelease = 0;
    std::optional<int> _heldFrames;
    bool _isOffline = false;
    bool _isServerStopped = false;
    std::vector<Fault> _faults;
    std::vector<Exchange> _traffic;
    int _sent = 0;
    int _spoiltRequest = 0;
    Spoil _spoil = Spoil::Stall;
};

}  // namespace Orvane::Testing
