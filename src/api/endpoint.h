// The typed side of a request, and Send, which is how screens and models make one:
//
//     auto reply = co_await Send<PostReceiveAPI>({.no = no}, ApplyPresents);
//
// Where a failure matters to the caller:
//
//     if (co_await Send<TeamEditAPI>(request, ApplyTeams).Outcome() == RequestState::Failed) ...
#pragma once

#include "api/base_api.h"
#include "api/records/serializer.h"
#include "base/errors.h"
#include "engine/core/routine.h"

namespace Orvane::WebAPI {

template <class RequestRecord>
class Endpoint : public BaseAPI {
public:
    using Param = RequestRecord;
    using Reply = typename RequestRecord::Reply;
    // Updates the user's state. It runs for every good reply, even after the sender is gone, so it must capture nothing
    // but values.
    using Apply = std::function<void(const Reply&)>;

    // On success `apply` runs, and then the callback if its owner lives.
    void Request(const Param& param, Callback<const Reply&> callback = {}, Apply apply = {}) {
        if (State() != RequestState::NotSent) Throw("{} was sent already", Param::Path);
        _callback = std::move(callback);
        _apply = std::move(apply);
        Post(Param::Path, ToJsonValue(param));
    }

    // Throws until there is one.
    const Reply& GetReply() const { return *_reply; }

private:
    void ReadReply(const Json& ret) final { _reply = FromJsonValue<Reply>(ret); }

    // Both are let go, since either may hold this endpoint.
    void ApplyReply() final {
        if (const Apply apply = std::exchange(_apply, {})) apply(*_reply);
    }
    void OnCompleted() final {
        _apply = {};
        std::exchange(_callback, {})(*_reply);
    }

    Callback<const Reply&> _callback;
    Apply _apply;
    Nullable<Reply> _reply;
};

// A request under way, to be awaited, kept and polled, or dropped; none of that affects the request.
template <class API>
class SentRequest {
public:
    // Stands for one that is not sent.
    SentRequest() = default;
    explicit SentRequest(Shared<API> api) : _api(std::move(api)) {}

    explicit operator bool() const { return static_cast<bool>(_api); }
    RequestState State() const { return _api ? _api->State() : RequestState::NotSent; }
    bool IsCompleted() const { return _api && _api->IsCompleted(); }
    bool IsSettled() const { return _api && _api->IsSettled(); }
    ErrorCode GetErrorCode() const { return _api->GetErrorCode(); }
    const std::string& GetErrorMessage() const { return _api->GetErrorMessage(); }
    // Throws until there is one.
    const typename API::Reply& GetReply() const { return _api->GetReply(); }

    // Waits for the reply, through any retries. After an error the wait never ends.
    RoutineOf<typename API::Reply> operator co_await() const { return AwaitReply(_api); }
    // Waits for the final state instead: Completed, LeftForTitle or Failed.
    RoutineOf<RequestState> Outcome() const { return AwaitOutcome(_api); }

private:
    static RoutineOf<typename API::Reply> AwaitReply(Shared<API> api) {
        co_await api->WaitUntil(&BaseAPI::IsCompleted);
        co_return api->GetReply();
    }
    static RoutineOf<RequestState> AwaitOutcome(Shared<API> api) {
        co_await api->WaitUntil(&BaseAPI::IsSettled);
        co_return api->State();
    }

    Shared<API> _api;
};

// Sends at once. The callback is for senders that are no routine.
template <class API>
SentRequest<API> Send(const typename API::Param& request, typename API::Apply apply = {},
                      Callback<const typename API::Reply&> callback = {}) {
    const auto api = MakeShared<API>();
    api->Request(request, std::move(callback), std::move(apply));
    return SentRequest<API>(api);
}

}  // namespace Orvane::WebAPI
