/*
 * Show creates the view and sets _fadeOutTime, and Hide sets _fadeInTime; OnUpdate then advances
 * the fade that is due until the view is destroyed. An optional that holds a value means that its
 * fade is still to be finished, and both fades measure from the shared _startFrame.
 */
#include "core/loading/loading.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "core/loading/loading_view.h"

namespace Orvane::Core {
namespace {

int SumOverCategories(int (AssetBundles::AssetBundleManager::*counter)() const) {
    int sum = 0;
    for (const auto& category : AssetBundles::AllCategories) sum += std::invoke(counter, *category.operator->());
    return sum;
}

}  // namespace

int Loading::GetLoadRequestCount() { return SumOverCategories(&AssetBundles::AssetBundleManager::LoadRequestCount); }

int Loading::GetLoadCompleteCount() { return SumOverCategories(&AssetBundles::AssetBundleManager::LoadCompleteCount); }

void Loading::Show(float fadeOutTime) {
    if (_loadingView) return;
    _loadingView = GetNode().Create<LoadingViewCamera>("LoadingViewCamera");
    _loadingView->SetMaskImageColor(Colors::Clear);
    _loadingView->SetTipsRandom();
    _loadingView->Initialize();
    _isFadeOutEnd = false;
    _fadeOutTime = fadeOutTime;
    _startFrame = Time::Frame();
    // Baseline for the bar, so that loads requested before the overlay came up are not counted as
    // its progress.
    _loadRequestInit = GetLoadRequestCount();
}

void Loading::Hide(float fadeInTime) {
    if (!_loadingView) return;
    _isFadeInEnd = false;
    _fadeInTime = fadeInTime;
    // While the screen still fades out, _startFrame belongs to that fade. Fade sets it anew when
    // the fade back takes over.
    if (!_fadeOutTime) _startFrame = Time::Frame();
}

void Loading::ShowLight(Color maskColor) {
    if (_loadingLightView) return;
    _loadingLightView = GetNode().Create<LoadingViewCamera>("LoadingLight");
    _loadingLightView->SetMaskImageColor(maskColor);
    _loadingLightView->SetLoadingObjectActive(false);
}

void Loading::HideLight() {
    if (const auto view = std::exchange(_loadingLightView, nullptr)) Destroy(view->GetNode());
}

void Loading::OnUpdate() {
    if (IsFade()) Fade();
    // Checked after Fade, which may just have destroyed the view.
    if (!_loadingView) return;
    // The bar counts the loads that have ended within the current block of ten requests.
    const int block = std::max(1, GetLoadRequestCount() - _loadRequestInit - 1) / LOADING_MAX_INTERVAL;
    // With 25 requests since Show the block is (25 - 1) / 10 = 2, so 23 ended loads show as 23 -
    // 20 = 3 of 10.
    _loadingView->SetLoadingBar(0, LOADING_MAX_INTERVAL,
                                GetLoadCompleteCount() - _loadRequestInit - LOADING_MAX_INTERVAL * block);
}

void Loading::Fade() {
    const float elapsed = static_cast<float>(Time::Frame() - _startFrame) / Time::FramesPerSecond;
    const float length = _fadeOutTime ? *_fadeOutTime : *_fadeInTime;
    // The comparison comes first so that a length of 0 gives 1 and is never divided by.
    const float rate = elapsed >= length ? 1 : elapsed / length;
    const Color full = _loadingView->FadeOutColor();

    if (_fadeOutTime) {
        _loadingView->SetMaskImageColor(Lerp(Colors::Clear, full, rate));
        if (rate < 1) return;
        _fadeOutTime.reset();
        _isFadeOutEnd = true;
        // A Hide that came early has been waiting for this, and its fade now starts from zero.
        _startFrame = Time::Frame();
    } else if (rate < 1) {
        _loadingView->SetMaskImageColor(Lerp(full, Colors::Clear, rate));
        _loadingView->SetLoadingObjectActive(false);
    } else {
        // Clearing the reference ends IsLoading and lets the next Show build a new view.
        Destroy(std::exchange(_loadingView, nullptr)->GetNode());
        _fadeInTime.reset();
        _isFadeInEnd = true;
    }
}

}  // namespace Orvane::Core
