/*
 * Lays out the web view's dialog and the buttons that open it. Each Build also stores what the
 * class's later methods work with, such as the close button and page object, or the parent and
 * path that OnStart reads.
 */
#include "engine/graphics/canvas_space.h"
#include "kit/kit.h"
#include "kit/web/web_view_object.h"
#include "ui/web/page_buttons.h"

namespace Orvane::View {

void WebView::Build(Node& root, std::string title) {
    const auto dialog = kit::Dialog(root, {968, 560}, std::move(title));
    // The page's margins count from the root, which has no size yet when it lies in another dialog.
    root.SetSize(CanvasSize);
    kit::Divider(dialog.body).FillBottom(2, {12, 0, 12, 90});
    _closeButton = kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
                       .Size(184, 52)
                       .OnClick({this, &WebView::OnClickCloseButton});
    // A child of the root and not of the dialog, so that its margins count from the canvas-sized
    // node.
    _webViewObject = root.Create<kit::WebViewObject>("Page");
}

void NewsView::Build(Node& root, Ref<Node> parentObject) {
    _parentObject = std::move(parentObject);
    root.SetSize({88, 72});
    // Reads the root's size, which therefore has to be set first.
    kit::TileButton(root, "ButtonNews", "campaign", "お知らせ", kit::Tone::Paper, root.Size())
        .Fill()
        .OnClick({this, &NewsView::OnClickNewsButton});
}

void HelpView::Build(Node& root, std::string url) {
    _url = std::move(url);
    root.SetSize({48, 48});
    kit::IconButton(root, "ButtonHelp", "help_outline").Fill().OnClick({this, &HelpView::OnClickHelpButton});
}

}  // namespace Orvane::View
