#include "features/title/title_user_policy_view.h"

#include "core/audio/sounds.h"
#include "ui/web/web_view.h"

namespace Orvane::View {

void TitleUserPolicyView::Initialize() {
    _webView = WebView::Create(GetNode(), "利用規約");
    // Behind the two buttons.
    _webView->GetNode().SetSiblingIndex(0);
    _webView->SetCloseButtonHide();
    _webView->SetJumpUrl("info/userpolicy");
    _webView->SetCloseButtonCallback({this, &TitleUserPolicyView::OnClickWebViewCloseButton});
}

void TitleUserPolicyView::OpenWebViewWindow() {
    _webView->OpenWebView();
    _isClickUserPolicyButton = _isAgreeUserPolicy = false;
}

void TitleUserPolicyView::OnClickUserPolicyAgreeButton() {
    PlaySE(DefineSE::CONFIRM);
    _webView->Close(false);
    _isAgreeUserPolicy = true;
}

void TitleUserPolicyView::OnClickUserPolidyDisagreeButton() {
    PlaySE(DefineSE::CANCEL);
    _webView->Close(false);
}

// However the page is closed, that is a choice, and a refusal unless the agree button says otherwise afterwards.
void TitleUserPolicyView::OnClickWebViewCloseButton() {
    _isClickUserPolicyButton = true;
    _isAgreeUserPolicy = false;
}

}  // namespace Orvane::View
