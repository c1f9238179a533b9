/*
 * Carries one request from its JSON to a final state. Post builds the address, body and headers,
 * and the network manager sends them. A reply goes to RequestCallback, which opens the envelope,
 * applies the common block and the typed reply, and ends in Completed or in error handling; a
 * failed transfer goes to OnFailCallback, which offers a retry. The key pair chosen for the body
 * stays in the object for the reply, since AES holds one current pair for everyone.
 */
#include "api/base_api.h"

#include "api/api_services.h"
#include "api/records/serializer.h"
#include "base/log.h"
#include "config/application/application_config.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "foundation/aes.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/net/network_manager.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "platform/opener/address_opener.h"
#include "platform/storage/protected_storage.h"

namespace Orvane::WebAPI {
namespace {

using namespace Halvery;

constexpr const char* ErrorTitle = "通信エラー";
constexpr const char* NoticeTitle = "お知らせ";

// Held by the Runtime, so that the requests share one count.
struct Statics {
    int requestCounter = 0;
};

int& RequestCounter() { return Runtime::State<Statics>().requestCounter; }

int StoredUserId() { return PreferenceStore::GetInt(PreferenceKey::UserId); }

std::string StoredSecret(std::string_view name) {
    return Runtime::Service<Platform::ProtectedStorage>().Get(name).value_or("");
}

void ApplyCommon(const CommonResponse& common) {
    TimeUtil::SetBaseTime(common.time);
    TimeUtil::SetTimeOffset(static_cast<double>(common.timeOffset));
    TimeUtil::SetTimeFreeze(common.timeFreeze);
    if (auto* receiver = Runtime::FindService<CommonReceiver>()) {
        receiver->UpdateClubroomUpdateFlag(common.clubroomUpdateFlag);
        receiver->UpdateGlobalMenu(common.globalMenuData);
    }
}

// The address comes from the server, so it may only lead to the web.
void OpenStore() {
    const std::string url = ApplicationConfig::GetStoreUrl();
    // Lowered only for the comparison: a scheme in capitals passes too, and the address is opened
    // as it was given.
    const std::string lower = ToLower(url);
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        Runtime::Service<Platform::AddressOpener>().Open(url);
    else
        Log::Warning("The store address is no web address");
}

}  // namespace

RequestState BaseAPI::State() const {
    // A null _dialog while InDialog means that it went without an answer. Reporting Failed then
    // lets a wait on IsSettled end.
    return _state == RequestState::InDialog && !_dialog ? RequestState::Failed : _state;
}

void BaseAPI::Post(std::string_view path, const Json& param) {
    RequestPost(GameServerUrl(path), CreatePostData(param, false), GetDefaultHeaders());
}

std::string BaseAPI::GameServerUrl(std::string_view path) {
    return ApplicationConfig::GetApplicationServerURL().append(path);
}

Platform::HttpHeaders BaseAPI::GetDefaultHeaders() {
    return {{HEADER_USER_ID, std::to_string(StoredUserId())},
            {HEADER_PLATFORM_TYPE, std::to_string(ApplicationConfig::GetPlatformType())},
            {HEADER_APPLICATION_VERSION, ApplicationConfig::GetApplicationVersion()},
            {HEADER_AUTO_RETRY_COUNT, "0"},
            {HEADER_USER_RETRY_COUNT, "0"},
            {HEADER_REQUEST_COUNTER, std::to_string(RequestCounter())}};
}

Platform::HttpHeaders BaseAPI::GetAnonymousHeaders() {
    Platform::HttpHeaders headers = GetDefaultHeaders();
    headers[HEADER_USER_ID] = "0";
    return headers;
}

std::string BaseAPI::CreatePostData(const Json& param, bool forceDefaultKey) {
    // Without encryption the JSON goes out as it is and no pair is chosen. ReadEnvelope goes by
    // the same setting.
    if (!ApplicationConfig::IsCryptAPI()) return param.Dump();
    _secretKey = StoredSecret(PreferenceKey::CryptKey);
    _secretIV = StoredSecret(PreferenceKey::CryptIV);
    // The server picks the pair by the user id, so a pair left over without one is of no use.
    if (forceDefaultKey || StoredUserId() == 0 || _secretKey.empty() || _secretIV.empty()) {
        // Both are replaced together, so that a stored key is never paired with a default IV or
        // the reverse.
        _secretKey = AES::SECRET_KEY();
        _secretIV = AES::SECRET_IV();
    }
    UseOwnKeys();
    return AES::Encrypt(param.Dump());
}

void BaseAPI::UseOwnKeys() const {
    AES::SetSecretKey(_secretKey);
    AES::SetSecretIV(_secretIV);
}

namespace {

// Ends with the request's state, or once the routine that waits for it is gone.
Routine Watch(Shared<BaseAPI> api, bool (BaseAPI::*isOver)() const, std::weak_ptr<const void> waiter) {
    // The lambda refers to the routine's parameters, which live in its frame for as long as it
    // waits.
    co_await Until([&] { return waiter.expired() || ((*api).*isOver)(); });
}

}  // namespace

Routine BaseAPI::WaitUntil(bool (BaseAPI::*isOver)() const) {
    // Only its lifetime matters. It lives in this routine's frame, so destroying the waiting
    // routine expires the weak pointer in Watch, which then lets go of the request.
    const auto waiter = std::make_shared<bool>();
    co_await NetworkManager::Instance()->StartRoutine(Watch(shared_from_this(), isOver, waiter));
}

void BaseAPI::RequestPost(std::string url, std::string postData, Platform::HttpHeaders headers) {
    // Post has built the headers by now, so with the count at 0 this request carries 0 and the
    // next one 1.
    ++RequestCounter();
    ShowOverlay();
    Transmit(std::move(url), std::move(postData), std::move(headers));
}

void BaseAPI::Transmit(std::string url, std::string postData, Platform::HttpHeaders headers) {
    _url = std::move(url);
    _postData = std::move(postData);
    _headers = MakeShared<Platform::HttpHeaders>(std::move(headers));
    HandToTransport();
}

// The count is raised before it is written, so the first resend carries 1 and the second 2. The
// headers are changed in place, which keeps the other values.
void BaseAPI::Resend(std::string url) {
    _url = std::move(url);
    (*_headers)[HEADER_USER_RETRY_COUNT] = std::to_string(++_userRetryCount);
    HandToTransport();
}

void BaseAPI::HandToTransport() {
    // Set before the hand-over, so that it cannot overwrite a state set by a callback.
    _state = RequestState::Sending;
    const auto self = shared_from_this();
    NetworkManager::Instance()->RequestPost(
        _url, _postData, _headers,
        {Owner::None(), [self](const Platform::HttpResponse& response) { self->RequestCallback(response); }},
        {Owner::None(), [self] { self->OnFailCallback(); }});
}

void BaseAPI::RequestCallback(const Platform::HttpResponse& response) {
    // Comes before anything that can throw or raise a dialog, so the overlay is gone on every
    // path.
    HideOverlay();
    // Starts as an error, so a body that cannot be deciphered or parsed takes the same way as the
    // server's own SERVER_ERROR.
    CommonResponse common{.errorCode = ErrorCode::SERVER_ERROR};
    try {
        common = ReadEnvelope(response.body);
    } catch (const std::exception& error) {
        Log::Warning("Unreadable reply from {}: {}", _url, error.what());
    }

    if (common.errorCode == ErrorCode::OK) {
        try {
            // Goes first, so that ApplyReply already works with the server's time.
            ApplyCommon(common);
            ApplyReply();
        } catch (const std::exception& error) {
            Log::Warning("Unreadable reply from {}: {}", _url, error.what());
            // Sends the request into the error branch below, which is why that branch tests the
            // code again. What ApplyCommon has already set stays set.
            common = {.errorCode = ErrorCode::SERVER_ERROR};
        }
    }
    if (common.errorCode != ErrorCode::OK) {
        // Kept before OnError runs, so that an override can read the code and the message.
        _errorCode = common.errorCode;
        _errorMessage = common.errorMessage;
        CheckCommonErrorCode(common.errorCode, common.errorMessage);
        return OnError();
    }
    // The reply has been applied by now, so an exception here does not count as an unreadable
    // reply: the request ends as Failed and the exception travels on to the caller.
    try {
        OnCompleted();
    } catch (...) {
        GiveUp();
        throw;
    }
    // Until here the state is still Sending, even inside OnCompleted.
    _state = RequestState::Completed;
}

CommonResponse BaseAPI::ReadEnvelope(const std::string& body) {
    // Another request may have set its own pair since this one was sent.
    UseOwnKeys();
    const Json document = Json::Parse(ApplicationConfig::IsCryptAPI() ? AES::Decrypt(body) : body);
    auto common = FromJsonValue<CommonResponse>(document.At("common"));
    // Looked up only under OK, so an error reply may come without a "ret".
    if (common.errorCode == ErrorCode::OK) ReadReply(document.At("ret"));
    return common;
}

void BaseAPI::CheckCommonErrorCode(ErrorCode errorCode, const std::string& errorMessage) {
    const auto showNotice = [this](const char* message) {
        // At the title there is no scene to go back to, so the button only ends the request.
        const bool isAtTitle = Runtime::Service<SceneAccess>().GetSceneName() == SceneName::Title;
        ShowDialog(NoticeTitle, message,
                   isAtTitle ? MakeButton("OK", RequestState::Failed) : TitleButton(TitleSwitch::ForcedWithLookup));
    };
    switch (errorCode) {
        case ErrorCode::SERVER_ERROR:
            return ShowDialog(ErrorTitle,
                              errorMessage.empty() ? "通信中にエラーが発生しました\nタイトルへ戻ります" : errorMessage,
                              TitleButton(TitleSwitch::Forced));
        case ErrorCode::MAINTENANCE:
            return showNotice("現在メンテナンス中です\nメンテナンスが終了するまでお待ちください");
        case ErrorCode::APPLICATION_VERSION_UP:
            // Either answer ends the request as Failed; the first also opens the store.
            return ShowDialog(NoticeTitle, "新しいアプリケーションが公開されています\nストアへ移動しますか？",
                              MakeButton("はい", RequestState::Failed, OpenStore),
                              MakeButton("いいえ", RequestState::Failed));
        case ErrorCode::SERVER_VERSION_UP:
            return showNotice("データが更新されました\nタイトルより再度ログインをお願いします");
        case ErrorCode::AUTH_ERROR:
            return ShowDialog("認証エラー", "認証に失敗しました\nタイトルへ戻ります", TitleButton(TitleSwitch::Forced));
        // A code without a dialog settles at once, and OnError still follows.
        default: return GiveUp();
    }
}

void BaseAPI::OnFailCallback() {
    HideOverlay();
    // A bare this is enough, because the button made from this action holds a shared pointer to
    // the request.
    const auto retry = [this] {
        ShowOverlay();
        OnRetry();
    };
    ShowDialog(ErrorTitle, "通信に失敗しました\nリトライしますか？", MakeButton("はい", RequestState::Sending, retry),
               TitleButton(TitleSwitch::Ordinary));
}

void BaseAPI::ShowDialog(const char* title, const std::string& message, Button ok, std::optional<Button> cancel) {
    AlertViewOptions options{.okButtonTitle = ok.title, .okButtonDelegate = std::move(ok.action)};
    if (cancel) {
        options.cancelButtonTitle = cancel->title;
        options.cancelButtonDelegate = std::move(cancel->action);
    }
    _state = RequestState::InDialog;
    _dialog = AlertViewController::Show(title, message, std::move(options));
}

BaseAPI::Button BaseAPI::MakeButton(const char* title, RequestState state, std::function<void()> action) {
    const auto press = [self = shared_from_this(), state, action = std::move(action)] {
        // The state goes first so that the action has the last word: a GiveUp inside an OnRetry
        // override would otherwise be overwritten with Sending.
        self->_state = state;
        if (action) action();
    };
    return {title, {Owner::None(), press}};
}

BaseAPI::Button BaseAPI::TitleButton(TitleSwitch how) {
    return MakeButton("タイトルへ", RequestState::LeftForTitle, [how] {
        auto& scenes = Runtime::Service<SceneAccess>();
        // Added before LoadScene, so that it is there when the title scene loads.
        if (how == TitleSwitch::ForcedWithLookup) scenes.AddSceneArg(SceneArg::Title_UpdateDomain, 1);
        scenes.LoadScene(SceneName::Title, how != TitleSwitch::Ordinary);
    });
}

void BaseAPI::ShowOverlay() {
    if (auto* overlay = Runtime::FindService<WaitOverlay>()) _hideOverlay = overlay->Show();
}

// Emptied before the call, so one overlay is hidden only once. After Transmit, which shows none,
// this calls an empty callback, so Callback must allow that.
void BaseAPI::HideOverlay() { std::exchange(_hideOverlay, {})(); }

}  // namespace Orvane::WebAPI
