/*
 * Runs GET and POST exchanges as routines of the manager, so that they belong to it and not to
 * whoever awaits them. Each send builds a fresh WebRequest; the kinds that can re-send go through
 * Exchange, which waits and copies the progress into a shared field. Only a cancelled request,
 * after a time-out or a stall, can lead to another send, while an error reply runs the error
 * callback and ends the loop. POSTs also wait for the network before every send.
 */
#include "foundation/net/network_manager.h"

#include "engine/runtime/runtime.h"
#include "foundation/net/network_alerts.h"

namespace Orvane::Halvery {
namespace {

// Counts re-sends, not sends: the loops run from 0 to 4, so five time-outs in a row pass before
// the error callback.
constexpr int MaxResends = 4;
constexpr float OfflineRetrySeconds = 1;

}  // namespace

Routine NetworkManager::Request(std::string url, ResponseCallback callback) {
    co_await StartRoutine(RequestCoroutine(std::move(url), std::move(callback)));
}

Routine NetworkManager::Request(std::string url, ChainedCallback callback, Callback<> endCallback, bool retryFlag,
                                Callback<> errorCallback, float timeOutSec) {
    co_await StartRoutine(RequestCoroutine(std::move(url), std::move(callback), std::move(endCallback), retryFlag,
                                           std::move(errorCallback), timeOutSec));
}

void NetworkManager::RequestPost(std::string url, std::string postData, Shared<Platform::HttpHeaders> headers,
                                 ResponseCallback callback, Callback<> errorCallback) {
    StartRoutine(RequestPostCoroutine(std::move(url), std::move(postData), std::move(headers), std::move(callback),
                                      std::move(errorCallback)));
}

Routine NetworkManager::RequestCoroutine(std::string url, ResponseCallback callback) {
    const auto request = MakeRequest(std::move(url), std::move(callback), {});
    // The frame count can never exceed infinity, yet infinity is above the stall limit, so the
    // stall check still applies.
    request->SetTimeoutSec(std::numeric_limits<float>::infinity());
    co_await request->Send();
}

Routine NetworkManager::RequestCoroutine(std::string url, ChainedCallback callback, Callback<> endCallback,
                                         bool retryFlag, Callback<> errorCallback, float timeOutSec) {
    const ResponseCallback onDone(
        this, [callback, endCallback](const Platform::HttpResponse& response) { callback(response, endCallback); });
    for (int retryCount = 0; retryCount <= MaxResends; ++retryCount) {
        const auto request = MakeRequest(url, onDone, errorCallback);
        if (timeOutSec >= 0) request->SetTimeoutSec(timeOutSec);
        co_await Exchange(request);
        if (!request->IsCancel() || !retryFlag) co_return;
    }
    errorCallback();
}

Routine NetworkManager::RequestPostCoroutine(std::string url, std::string postData,
                                             Shared<Platform::HttpHeaders> headers, ResponseCallback callback,
                                             Callback<> errorCallback) {
    for (int retryCount = 0; retryCount <= MaxResends; ++retryCount) {
        // Nothing is written for the first send; re-sends carry 1 to 4, each overwriting the last
        // in the shared map.
        if (retryCount > 0) (*headers)[HEADER_AUTO_RETRY_COUNT] = std::to_string(retryCount);
        co_await WaitUntilReachable(url);
        // A cancelled WebRequest keeps its flag for good, so each round needs a new one.
        const auto request = MakeRequest(url, callback, errorCallback);
        request->SetPostData(postData);
        request->SetHeaders(headers);
        co_await Exchange(request);
        if (!request->IsCancel()) co_return;
    }
    errorCallback();
}

Shared<WebRequest> NetworkManager::MakeRequest(std::string url, ResponseCallback callback, Callback<> errorCallback) {
    const auto request = MakeShared<WebRequest>(this, std::move(url));
    request->SetOnDone(std::move(callback));
    request->SetOnFail({this, [errorCallback] { errorCallback(); }});
    return request;
}

Routine NetworkManager::Exchange(Shared<WebRequest> request) {
    const RoutineHandle sending = request->Send();
    co_await Until([&] {
        // Stored before the running check, so the last poll also records the final state; a
        // cancelled request reads 0.
        _requestProgress = request->GetProgress();
        return !sending.IsRunning();
    });
}

Routine NetworkManager::WaitUntilReachable(std::string url) {
    while (!Runtime::Service<Platform::HttpClient>().IsReachable(url)) {
        co_await ShowOfflineAlert();
        // Gives the connection a second to return before the next check, which may bring the alert
        // back.
        co_await Seconds(OfflineRetrySeconds);
    }
}

}  // namespace Orvane::Halvery
