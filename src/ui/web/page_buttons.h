// Buttons that open one fixed page, each in a web view of its own. Create one in a node that covers the screen, since
// the panel goes beside it:
//
//     canvas.Create<HelpView>("Help", "help/practice").Dock(Anchor::TopRight, {48, 48}, {16, 72});
#pragma once

#include "ui/web/web_view.h"

namespace Orvane::View {

class NewsView : public ViewComponent {
public:
    // With a `parentObject` the panel goes there, and the button may be anywhere.
    void Build(Node& root, Ref<Node> parentObject = nullptr);

    void OpenWebViewWindow() { _webView->OpenWebView(); }
    void OnClickNewsButton();
    // Whether the panel is shown.
    bool IsActive() const { return _webView && _webView->IsShown(); }

private:
    void OnStart() override;

    Ref<Node> _parentObject;
    std::string _url = "news/news_top";
    Ref<WebView> _webView;
};

class HelpView : public ViewComponent {
public:
    void Build(Node& root, std::string url = "help/help_top");

    void OnClickHelpButton() { _webView->OpenWebView(); }

private:
    void OnStart() override;

    std::string _url;
    Ref<WebView> _webView;
};

}  // namespace Orvane::View
