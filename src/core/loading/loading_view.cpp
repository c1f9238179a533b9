/*
 * Puts colours, tips and progress into the widgets that Build stored. Loading sets the view up
 * once and then feeds the bar on each update; the window's active flag is how the bar learns that
 * the fade back has begun.
 */
#include "core/loading/loading_view.h"

#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "master/master_data_manager.h"
#include "master/tables/user_tables.h"

namespace Orvane::Core {

void LoadingView::SetMaskImageColor(Color color) {
    _maskImage->SetColor(color);
    _foreground->SetAlpha(color.a);
}

void LoadingView::SetLoadingObjectActive(bool isActive) {
    _mobObject->SetActive(isActive);
    _loadingWindow->SetActive(isActive);
}

void LoadingView::SetTipsRandom() {
    const std::string tip = Master::MasterDataManager::Instance()->MasterTips()->GetMessageRandom(Runtime::Random());
    // With an empty tip the text already in the window stays.
    if (!tip.empty()) _messageText->SetText(tip);
}

void LoadingViewCamera::Initialize() {
    _loadingProgressObject->SetActive(false);
    _loadingProgressBackImage->SetActive(false);
    _loadingProgressImage->SetValue(0);
}

void LoadingViewCamera::SetLoadingObjectActive(bool isActive) {
    LoadingView::SetLoadingObjectActive(isActive);
    // During the fade back Loading calls this before SetLoadingBar, which may switch the bar on
    // again for its last frame.
    _loadingProgressObject->SetActive(isActive);
}

void LoadingViewCamera::SetTipsRandom() {
    if (Master::MasterDataManager::Instance()->MasterTips()) LoadingView::SetTipsRandom();
}

void LoadingViewCamera::SetLoadingBar(int min, int max, int now) {
    // An empty range hides the bar and also keeps the division below from having a zero divisor.
    bool isShown = min != max;
    float fill = isShown ? static_cast<float>(now - min) / static_cast<float>(max - min) : 0;
    // Once the window has gone, the bar shows full for one last frame.
    if (isShown && !_loadingWindow->IsActiveSelf()) {
        // The value doubles as the memory of that last frame: at 0.3 the bar is shown and set to
        // 1, and the next call finds 1 and hides it.
        isShown = _loadingProgressImage->Value() != 1;
        fill = 1;
    }
    _loadingProgressObject->SetActive(isShown);
    if (!isShown) return;
    _loadingProgressImage->SetValue(fill);
    _loadingProgressBackImage->SetActive(fill > 0);
}

}  // namespace Orvane::Core
