// The terms of use, which a new player agrees to or declines.
#pragma once

#include "engine/core/component.h"

namespace Orvane::View {

class WebView;

class TitleUserPolicyView : public Component {
public:
    // It starts hidden.
    void Build(Node& root);
    // Once the HTML server's address is known.
    void Initialize();
    // Forgets an earlier choice.
    void OpenWebViewWindow();

    bool IsClickUserPolicyButton() const { return _isClickUserPolicyButton; }
    bool IsAgreeUserPolicy() const { return _isAgreeUserPolicy; }

private:
    void OnClickUserPolicyAgreeButton();
    void OnClickUserPolidyDisagreeButton();
    void OnClickWebViewCloseButton();

    Ref<WebView> _webView;
    bool _isClickUserPolicyButton = false;
    bool _isAgreeUserPolicy = false;
};

}  // namespace Orvane::View
