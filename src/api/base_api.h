// One request to the game server: cipher, headers, overlay, the reply's envelope and the error dialogs.
// The typed side is in endpoint.h.
#pragma once

#include <memory>

#include "api/records/envelope.h"
#include "base/json.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "platform/http/http_client.h"

namespace Orvane {
class Component;
}

namespace Orvane::WebAPI {

enum class RequestState {
    NotSent,
    Sending,
    // Its dialog awaits an answer. A retry leads back to Sending.
    InDialog,
    // The three below are final.
    Completed,
    // The player answered "タイトルへ", and the switch to the title has begun.
    LeftForTitle,
    // Nothing more will come of it, and the scene stays: the code has no dialog, the answer leads nowhere, or the
    // dialog went with its scene.
    Failed,
};

// Make an endpoint with MakeShared, and send with it once. From then on the transport and its dialogs keep it alive.
class BaseAPI : public HeaderNames, public std::enable_shared_from_this<BaseAPI> {
public:
    using ErrorCode = WebAPI::ErrorCode;

    virtual ~BaseAPI() = default;

    RequestState State() const;
    // True once a good reply's callback has returned.
    bool IsCompleted() const { return _state == RequestState::Completed; }
    // Whether the state is final.
    bool IsSettled() const { return State() >= RequestState::Completed; }
    // The code that ended the request; OK while there is none, and after a failed transfer.
    ErrorCode GetErrorCode() const { return _errorCode; }
    // The server's words for that code; often empty.
    const std::string& GetErrorMessage() const { return _errorMessage; }
    // Waits until the request is in that state. The wait runs after the transport's routines, which begin with the
    // request, so it sees a reply in the frame in which the reply arrives.
    Routine WaitUntil(bool (BaseAPI::*isOver)() const);

protected:
    // The standard request. The special endpoints put theirs together from the parts below.
    virtual void Post(std::string_view path, const Json& param);
    // Keeps the typed reply. Throwing makes the whole reply count as unreadable.
    virtual void ReadReply(const Json& ret) = 0;
    // Applies the kept reply to the user's state. Throwing here too makes the reply count as unreadable: some records
    // carry compact strings that are read only as they are applied.
    virtual void ApplyReply() {}
    virtual void OnCompleted() = 0;
    // After the dialog of a code, or of an unreadable reply, has been raised.
    virtual void OnError() {}
    // The transport has given up.
    virtual void OnFailCallback();
    // The player chose to retry.
    virtual void OnRetry() { Resend(_url); }

    static std::string GameServerUrl(std::string_view path);
    static Platform::HttpHeaders GetDefaultHeaders();
    // For a request that does not depend on the device's account.
    static Platform::HttpHeaders GetAnonymousHeaders();
    // Chooses the key pair, which the reply is then deciphered with.
    std::string CreatePostData(const Json& param, bool forceDefaultKey);

    void RequestPost(std::string url, std::string postData, Platform::HttpHeaders headers);
    // The same without overlay and counter.
    void Transmit(std::string url, std::string postData, Platform::HttpHeaders headers);
    // Sends the same bytes under the same number, counted as a user retry.
    void Resend(std::string url);
    void GiveUp() { _state = RequestState::Failed; }

private:
    enum class TitleSwitch { Ordinary, Forced, ForcedWithLookup };

    void HandToTransport();
    void RequestCallback(const Platform::HttpResponse& response);
    // Throws when the body is unreadable.
    CommonResponse ReadEnvelope(const std::string& body);
    void UseOwnKeys() const;
    void CheckCommonErrorCode(ErrorCode errorCode, const std::string& errorMessage);

    struct Button {
        const char* title;
        Callback<> action;
    };
    void ShowDialog(const char* title, const std::string& message, Button ok, std::optional<Button> cancel = {});
    // Pressing it sets the state first, and then does the action.
    Button MakeButton(const char* title, RequestState state, std::function<void()> action = {});
    Button TitleButton(TitleSwitch how);

    void ShowOverlay();
    void HideOverlay();

    std::string _url, _postData;
    // Shared with the transport, which writes the count of its own re-sends into it.
    Shared<Platform::HttpHeaders> _headers;
    std::string _secretKey, _secretIV;
    int _userRetryCount = 0;
    Callback<> _hideOverlay;
    Ref<Component> _dialog;
    RequestState _state = RequestState::NotSent;
    ErrorCode _errorCode = ErrorCode::OK;
    std::string _errorMessage;
};

}  // namespace Orvane::WebAPI
