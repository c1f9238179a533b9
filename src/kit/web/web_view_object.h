// The embedded browser: shows a page as ordinary widgets, and scrolls by drag and wheel.
//
//     _webViewObject = root.Create<kit::WebViewObject>("Page");
//
// A link to "orvane:TEXT" sends TEXT to the client, one to an http or https address loads that page here, and one to
// a mail address goes to the player's mail program.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane {
class PageLoad;
}

namespace Orvane::kit {

class WebViewObject : public Component {
public:
    WebViewObject();
    ~WebViewObject() override;

    // It fills its parent, and starts invisible.
    void Build(Node& root);

    // A transparent view leaves out the page's background colour.
    void Init(Callback<const std::string&> onMessage, bool isTransparent = false, std::string userAgent = {});
    void LoadURL(std::string url);
    // Of the page that is shown or on its way.
    const std::string& Url() const { return _url; }
    // From the parent's edges, in canvas units.
    void SetMargins(float left, float top, float right, float bottom);
    void SetVisibility(bool isVisible) { SetActive(isVisible); }

private:
    void OnUpdate() override;
    void ShowPage();
    void Follow(const std::string& url);
    void ScrollToFragment();

    Callback<const std::string&> _onMessage;
    std::string _url, _userAgent;
    std::unique_ptr<PageLoad> _load;
    Ref<Shape> _background;
    Ref<ScrollView> _scroll;
    Ref<Node> _page, _spinner, _failure;
    bool _isTransparent = false;
};

}  // namespace Orvane::kit
