/*
 * Sends one request and polls its transfer once a frame until it finishes, is cancelled or takes
 * too long. The limits count frames, not clock time. Cancel only drops the transfer and sets a
 * flag; the sending routine finds the flag when it resumes and makes the report itself.
 */
#include "foundation/net/web_request.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery {

void WebRequest::AddHeader(const std::string& headerName, std::string value) {
    if (_headers->contains(headerName)) Throw("the header {} is set already", headerName);
    (*_headers)[headerName] = std::move(value);
}

void WebRequest::Cancel() {
    if (!_transfer) return;
    _transfer.reset();
    _isCancel = true;
}

Routine WebRequest::SendCoroutine() {
    _transfer = Runtime::Service<Platform::HttpClient>().Send({_url, _postData, *_headers});
    float progress = 0;
    // The flag is tested first because Cancel leaves no transfer to ask.
    for (int frames = 0, stillFrames = 0; !_isCancel && !_transfer->IsDone(); ++frames) {
        const float now = _transfer->Progress();
        // Any change of progress restarts the count; at 60 frames per second, the 30 s would run
        // out at 1801 unchanged polls in a row.
        stillFrames = now == progress ? stillFrames + 1 : 0;
        progress = now;
        if (static_cast<float>(frames) > _timeoutSec * Time::FramesPerSecond) {
            Log::Warning("{}: no reply within {} s", _url, _timeoutSec);
            Cancel();
        } else if (_timeoutSec > StallTimeoutSec &&
                   static_cast<float>(stillFrames) > StallTimeoutSec * Time::FramesPerSecond) {
            Log::Warning("{}: nothing arrived for {} s", _url, StallTimeoutSec);
            Cancel();
        } else {
            co_await NextFrame();
        }
    }
    if (_isCancel) co_return _onCancel();

    // Held here, since a callback may cancel.
    const auto transfer = _transfer;
    const Platform::HttpResponse& response = transfer->Response();
    if (response.error.empty()) co_return _onDone(response);
    Log::Warning("{}: {}", _url, response.error);
    _onFail(response);
}

}  // namespace Orvane::Halvery
