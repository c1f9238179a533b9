#include "ui/web/web_view.h"

#include "base/strings.h"
#include "config/application/application_config.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/button.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "kit/web/web_view_object.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

// The servers choose their pages' mobile form by it.
constexpr const char* UserAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Version/7.0 "
    "Mobile/11D257 Safari/9537.53";

}  // namespace

Ref<WebView> WebView::Create(Node& parent, std::string title) {
    const auto view = parent.Create<WebView>("WebView", std::move(title));
    view->Initialize();
    return view;
}

void WebView::Initialize() {
    SetActive(false);
    _closeButton->SetActive(true);
}

void WebView::SetJumpUrl(const std::string& path) { _url = ApplicationConfig::GetApplicationServerHtmlURL() + path; }

void WebView::OpenWebView() {
    SetActive(true);
    _webViewObject->Init({this, &WebView::HtmlCallback}, false, UserAgent);
    _webViewObject->LoadURL(AddressOfThisOpening());
    ApplyMargins();
    _webViewObject->SetVisibility(true);
}

// The margins are the screen's pixels, at any scale of the game: the band above the canvas adds half of itself to the
// top one, and the bottom one is a share of the screen's height more than the top one. The page lies on the canvas,
// so each is then measured from the canvas's edge, which lies a band's width inside the window's.
void WebView::ApplyMargins() {
    const Letterbox screen(Runtime::State<ScreenPixels>().size);
    const int top = _marginVertical + screen.BandHeight();
    const int bottom =
        top +
        (_addMarginBottom != 0 ? static_cast<int>(screen.pixels.y * static_cast<float>(_addMarginBottom) / 100) : 0);
    const auto onCanvas = [&](int pixels, int band) {
        return std::max(static_cast<float>(pixels - band) / screen.pixelScale, 0.0f);
    };
    _webViewObject->SetMargins(onCanvas(_marginLeft, screen.BandWidth()), onCanvas(top, screen.BandHeight()),
                               onCanvas(_marginRight, screen.BandWidth()), onCanvas(bottom, screen.BandHeight()));
}

std::string WebView::AddressOfThisOpening() const {
    std::string address = _url;
    const auto add = [&](std::string_view key, const auto& value) {
        address = Halvery::StringUtility::AddQuery(address, key, fmt::to_string(value));
    };
    if (PreferenceStore::HasKey(PreferenceKey::UserId)) {
        add("uid", PreferenceStore::GetInt(PreferenceKey::UserId));
        if (const std::string key = Domain::GlobalData::Instance()->SuperUserKey(); !key.empty()) add("su_key", key);
    }
    add("platform", ApplicationConfig::GetPlatformType());
    add("cache", Halvery::TimeUtil::GetNowUnixTime());
    return address;
}

void WebView::Close(bool playSE) {
    if (playSE) PlaySE(DefineSE::CANCEL);
    _closeButtonCallback();
    SetActive(false);
    _webViewObject->SetVisibility(false);
}

void WebView::SetCloseButtonHide() { _closeButton->SetActive(false); }

void WebView::HtmlCallback(const std::string& message) {
    const auto scenes = Core::OrvaneSceneManager::Instance();
    if (scenes->GetSceneName() == SceneName::Title) return;
    const auto parts = Split(message, ',');
    if (parts.empty() || parts.front() != "Gacha") return;
    if (parts.size() > 1) {
        const auto gachaId = TryParseInt(parts[1]);
        if (!gachaId) return;
        scenes->AddSceneArg(SceneArg::Gacha_InitGhacaId, *gachaId);
    }
    Close(true);
    scenes->LoadScene(SceneName::Gacha, false);
}

}  // namespace Orvane::View
