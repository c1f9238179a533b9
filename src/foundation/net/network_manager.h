// The game's HTTP transport: time-outs, automatic re-sends and the offline alert. Its exchanges outlive scenes. Cipher,
// envelope and error dialogs are the caller's.
#pragma once

#include "foundation/net/web_request.h"
#include "foundation/singleton.h"

namespace Orvane::Halvery {

class NetworkManager : public SingletonComponent<NetworkManager> {
public:
    static constexpr const char* HEADER_AUTO_RETRY_COUNT = "X-AUTO-RETRY-COUNT";

    using ResponseCallback = WebRequest::FinishedDelegate;
    using ChainedCallback = Callback<const Platform::HttpResponse&, Callback<>>;

    // A GET without a time-out, given up only when it stalls. A failure calls nothing.
    Routine Request(std::string url, ResponseCallback callback);
    // A GET that hands `endCallback` on to `callback`. After a time-out it is sent again, up to four times, or else,
    // without `retryFlag`, ends in silence. A negative time-out stands for the default.
    Routine Request(std::string url, ChainedCallback callback, Callback<> endCallback, bool retryFlag,
                    Callback<> errorCallback, float timeOutSec);
    // Waits behind an alert while the device is offline. After a time-out it is sent again, up to four times, with
    // the number of the re-send written into the caller's `headers`. A failed reply is never sent again.
    void RequestPost(std::string url, std::string postData, Shared<Platform::HttpHeaders> headers,
                     ResponseCallback callback, Callback<> errorCallback);

    // Of whichever exchange was polled last, so it means something only while there is one.
    float RequestProgress() const { return _requestProgress; }

private:
    Routine RequestCoroutine(std::string url, ResponseCallback callback);
    Routine RequestCoroutine(std::string url, ChainedCallback callback, Callback<> endCallback, bool retryFlag,
                             Callback<> errorCallback, float timeOutSec);
    Routine RequestPostCoroutine(std::string url, std::string postData, Shared<Platform::HttpHeaders> headers,
                                 ResponseCallback callback, Callback<> errorCallback);

    Shared<WebRequest> MakeRequest(std::string url, ResponseCallback callback, Callback<> errorCallback);
    Routine Exchange(Shared<WebRequest> request);
    Routine WaitUntilReachable(std::string url);

    float _requestProgress = 0;
};

}  // namespace Orvane::Halvery
