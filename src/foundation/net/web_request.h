// One HTTP exchange with a time-out in game time, reporting its outcome on the main thread.
#pragma once

#include "engine/core/component.h"
#include "platform/http/http_client.h"

namespace Orvane::Halvery {

// Make it with MakeShared: once sent, it keeps itself alive.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static constexpr float DefaultTimeoutSec = 10;
    // Even without a time-out, an exchange is given up once nothing has arrived for this long: a reply that never
    // comes would otherwise hold the game for ever.
    static constexpr float StallTimeoutSec = 30;

    using FinishedDelegate = Callback<const Platform::HttpResponse&>;
    using CancelDelegate = Callback<>;

    WebRequest(Ref<Component> owner, std::string url) : _owner(std::move(owner)), _url(std::move(url)) {}

    void SetOnDone(FinishedDelegate onDone) { _onDone = std::move(onDone); }
    void SetOnFail(FinishedDelegate onFail) { _onFail = std::move(onFail); }
    // After Cancel, a time-out or a stall.
    void SetOnCancel(CancelDelegate onCancel) { _onCancel = std::move(onCancel); }
    float TimeoutSec() const { return _timeoutSec; }
    void SetTimeoutSec(float timeoutSec) { _timeoutSec = timeoutSec; }

    // A body makes the request a POST.
    void SetPostData(std::string postData) { _postData = std::move(postData); }
    // Shares the caller's map.
    void SetHeaders(Shared<Platform::HttpHeaders> headers) { _headers = std::move(headers); }
    // Throws when the header is there already.
    void AddHeader(const std::string& headerName, std::string value);

    // Runs as a routine of the owner, which ends once the outcome is reported.
    RoutineHandle Send() { return _owner->StartRoutine(SendCoroutine()); }
    void Cancel();
    bool IsCancel() const { return _isCancel; }
    float GetProgress() const { return _transfer ? _transfer->Progress() : 0; }

private:
    Routine SendCoroutine();

    Ref<Component> _owner;
    std::string _url;
    float _timeoutSec = DefaultTimeoutSec;
    FinishedDelegate _onDone, _onFail;
    CancelDelegate _onCancel;
    std::shared_ptr<Platform::HttpTransfer> _transfer;
    std::optional<std::string> _postData;
    Shared<Platform::HttpHeaders> _headers = MakeShared<Platform::HttpHeaders>();
    bool _isCancel = false;
};

}  // namespace Orvane::Halvery
