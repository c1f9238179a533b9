/*
 * Carries out every request at once inside Send, then hides the result behind a frame counter, so
 * that the same seed delays the same sequence of requests alike. Send asks Perform for an outcome,
 * which is a planned fault, a failure or the real reply, and wraps it in a transfer that shares
 * the client's counter. Replies therefore ripen only as Step advances that counter. An outcome of
 * nullopt stands for a request that never ends.
 */
#include "tools/harness/lockstep/lockstep_http.h"

#include "base/errors.h"

namespace Orvane::Testing {

using Platform::HttpRequest;
using Platform::HttpResponse;

namespace {

bool GoesTo(const HttpRequest& request, std::string_view path) {
    // Without a query, find gives npos and substr keeps the whole address. The test is on the
    // suffix: "match" fits both "/match?id=3" and "/rematch".
    return std::string_view(request.url).substr(0, request.url.find('?')).ends_with(path);
}

class HeldTransfer final : public Platform::HttpTransfer {
public:
    // _sentAt reads the member _frame, since the parameter has been moved from by then; _frame
    // must stay declared before _sentAt.
    HeldTransfer(std::shared_ptr<const int64_t> frame, int heldFrames, std::optional<HttpResponse> response)
        : _frame(std::move(frame)), _sentAt(*_frame), _heldFrames(heldFrames), _response(std::move(response)) {}

    bool IsDone() const override { return Progress() >= 1; }
    float Progress() const override {
        // Sent at frame 20 and held for 4, it gives 0.5 at frame 22 and 1 from frame 24. Without a
        // response it stays at 0, so IsDone never turns true.
        return _response ? std::min(1.0f, static_cast<float>(*_frame - _sentAt) / static_cast<float>(_heldFrames)) : 0;
    }
    const HttpResponse& Response() const override {
        if (!IsDone()) Throw("a frame would have blocked on a transfer that has not ended");
        return *_response;
    }

private:
    std::shared_ptr<const int64_t> _frame;
    int64_t _sentAt;
    int _heldFrames;
    std::optional<HttpResponse> _response;
};

}  // namespace

LockstepHttp::LockstepHttp(uint64_t seed, std::shared_ptr<HttpClient> real) : _real(std::move(real)), _random(seed) {}

void LockstepHttp::StallNext(std::string path, int times) {
    _faults.push_back({std::move(path), times, [](const HttpRequest&) { return std::nullopt; }});
}

void LockstepHttp::LoseNextReply(std::string path, int times) {
    _faults.push_back({std::move(path), times, [this](const HttpRequest& request) {
                           // Response waits for the real reply, so the server has acted before the
                           // reply is dropped.
                           _real->Send(request)->Response();
                           return std::nullopt;
                       }});
}

void LockstepHttp::AnswerNext(std::string path, int status, std::string body, int times) {
    _faults.push_back({std::move(path), times, [status, body = std::move(body)](const HttpRequest& request) {
                           return HttpResponse::Answer(request.url, status, body);
                       }});
}

void LockstepHttp::SpoilRequest(int nth, Spoil how) {
    // With 7 sent, an nth of 1 marks request 8. A later call replaces a mark not yet reached.
    _spoiltRequest = _sent + nth;
    _spoil = how;
}

int LockstepHttp::CountOf(std::string_view path) const {
    return static_cast<int>(
        std::ranges::count_if(_traffic, [&](const Exchange& exchange) { return GoesTo(exchange.request, path); }));
}

void LockstepHttp::KeepNewestTraffic(size_t kept) {
    if (_traffic.size() > kept) _traffic.erase(_traffic.begin(), _traffic.end() - static_cast<std::ptrdiff_t>(kept));
}

std::unique_ptr<Platform::HttpTransfer> LockstepHttp::Send(HttpRequest request) {
    std::optional<HttpResponse> response = Perform(request);
    // value_or evaluates its argument even when a fixed hold is set, so each send uses up a draw
    // either way.
    const int heldFrames = _heldFrames.value_or(_random.Range(MinHeldFrames, MaxHeldFrames + 1));
    // Stalled requests don't count here, so IsIdle can be true while one is still pending.
    if (response) _lastRelease = std::max(_lastRelease, *_frame + heldFrames);
    _traffic.push_back({std::move(request), response});
    return std::make_unique<HeldTransfer>(_frame, heldFrames, std::move(response));
}

std::optional<HttpResponse> LockstepHttp::Perform(const HttpRequest& request) {
    // Counted before any outcome is chosen, so offline and refused requests count too.
    if (++_sent == _spoiltRequest) {
        switch (_spoil) {
            case Spoil::Stall: return std::nullopt;
            case Spoil::Http500: return HttpResponse::Answer(request.url, 500, "");
            case Spoil::Garbage: return HttpResponse::Answer(request.url, 200, "\x7f<html>not what was asked for");
        }
    }
    if (_isOffline) return HttpResponse::Failure(request.url, "Offline");
    if (_isServerStopped) return HttpResponse::Failure(request.url, "Connection refused");
    // The oldest fault with uses left wins. Requests that were answered above leave these counts
    // untouched.
    for (Fault& fault : _faults) {
        if (fault.times <= 0 || !GoesTo(request, fault.path)) continue;
        --fault.times;
        return fault.outcome(request);
    }
    return _real->Send(request)->Response();
}

}  // namespace Orvane::Testing
