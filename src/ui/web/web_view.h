// The in-game browser: a page of the HTML server in a modal panel.
//
//     _webView = WebView::Create(canvas);
//     _webView->SetJumpUrl("help/help_top");
//     _webView->OpenWebView();
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::kit {
class WebViewObject;
}

namespace Orvane::View {

class WebView : public ViewComponent {
public:
    // Initialised and hidden. The parent covers the screen.
    static Ref<WebView> Create(Node& parent, std::string title = "インフォメーション");

    void Build(Node& root, std::string title);
    void Initialize();
    // The path on the HTML server. It stays for later openings.
    void SetJumpUrl(const std::string& path);
    void OpenWebView();
    void Close(bool playSE);
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    void OnClickCloseButton() { Close(true); }
    // For an owner that lays its own buttons over the foot of the panel.
    void SetCloseButtonHide();
    // Runs whenever the panel closes.
    void SetCloseButtonCallback(Callback<> callback) { _closeButtonCallback = std::move(callback); }

    // A page's message. "Gacha" or "Gacha,ID" leads to the gacha screen; there are no others.
    void HtmlCallback(const std::string& message);

private:
    std::string AddressOfThisOpening() const;
    void ApplyMargins();

    Ref<kit::WebViewObject> _webViewObject;
    Ref<Button> _closeButton;
    std::string _url;
    Callback<> _closeButtonCallback;
    // In the screen's pixels; the top one before half the letterbox band is added.
    int _marginVertical = 60, _marginLeft = 40, _marginRight = 40;
    // In percent of the screen's height.
    int _addMarginBottom = 7;
};

}  // namespace Orvane::View
