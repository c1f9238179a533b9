// The overlay that covers a change of screen, with a tip and a progress bar. A switch shows it, and the new screen
// hides it once it is ready.
#pragma once

#include "foundation/singleton.h"

namespace Orvane::Core {

class LoadingViewCamera;

// "Fade out" is the screen vanishing behind the overlay, and "fade in" its return.
class Loading : public Halvery::SingletonComponent<Loading> {
public:
    static constexpr int LOADING_MAX_INTERVAL = 10;

    // The template is built in, so there is nothing to load.
    void Startup() {}
    // Does nothing while there is an overlay, even one that is fading away.
    void Show(float fadeOutTime);
    // During the fade to colour, the fade back waits for that to end.
    void Hide(float fadeInTime);
    // A bare mask without a fade, apart from the overlay above.
    void ShowLight(Color maskColor);
    void HideLight();

    // From Show until the fade back has ended.
    bool IsLoading() const { return static_cast<bool>(_loadingView); }
    bool IsFade() const { return _fadeOutTime || _fadeInTime; }
    bool IsFadeOutEnd() const { return _isFadeOutEnd; }
    bool IsFadeInEnd() const { return _isFadeInEnd; }

    static int GetLoadRequestCount();
    static int GetLoadCompleteCount();

private:
    void OnUpdate() override;
    void Fade();

    Ref<LoadingViewCamera> _loadingView, _loadingLightView;
    std::optional<float> _fadeOutTime, _fadeInTime;
    int64_t _startFrame = 0;
    int _loadRequestInit = 0;
    bool _isFadeOutEnd = false, _isFadeInEnd = false;
};

}  // namespace Orvane::Core
