/*
 * Creates each button's web view when the component starts and gives it its page, so that a click
 * just has to open it; Build must have set the parent and path by then.
 */
#include "ui/web/page_buttons.h"

#include "core/audio/sounds.h"

namespace Orvane::View {

void NewsView::OnStart() {
    _webView = WebView::Create(_parentObject ? *_parentObject : *GetNode().Parent(), "お知らせ");
    _webView->SetJumpUrl(_url);
}

void NewsView::OnClickNewsButton() {
    PlaySE(DefineSE::CONFIRM);
    OpenWebViewWindow();
}

void HelpView::OnStart() {
    _webView = WebView::Create(*GetNode().Parent(), "ヘルプ");
    _webView->SetJumpUrl(_url);
}

}  // namespace Orvane::View
