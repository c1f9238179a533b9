/*
 * Passes the scene's calls on to the parts of the frame. The menu, the footer and the gauges are
 * optional, so each is checked before use, and a screen without them can make the same calls.
 */
#include "ui/frame/screen_frame.h"

#include "engine/core/scenes.h"
#include "engine/widgets/text.h"

namespace Orvane::View {

Ref<ScreenFrame> ScreenFrame::Create(Node& parent, Options options) {
    return parent.Create<ScreenFrame>("Frame", std::move(options));
}

void ScreenFrame::Initialize() {
    if (_globalMenuView) _globalMenuView->Initialize();
    // The footer finds its text by the active scene's name.
    if (_footerInfoBar) _footerInfoBar->Initialize(Scenes::ActiveName());
    RefreshGauges();
}

void ScreenFrame::RefreshGauges() {
    if (_userCPView) _userCPView->Refresh();
    if (_userSStarView) _userSStarView->Refresh();
}

bool ScreenFrame::IsCovering() const {
    return (_globalMenuView && _globalMenuView->IsOpenGlobalMenu()) || (_userCPView && _userCPView->IsOpenPopUp());
}

void ScreenFrame::SetTitle(std::string title) { _title->SetText(std::move(title)); }

}  // namespace Orvane::View
