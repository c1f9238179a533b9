// What the transition overlay shows.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Core {

// A mask, an indicator and a window with a tip.
class LoadingView : public ViewComponent {
public:
    void Build(Node& root);
    void SetMaskImageColor(Color color);
    virtual void SetLoadingObjectActive(bool isActive);
    virtual void SetTipsRandom();

protected:
    Ref<Image> _maskImage;
    // All that lies on the mask; it fades with the mask.
    Ref<OpacityGroup> _foreground;
    Ref<Node> _mobObject, _loadingWindow;
    Ref<Text> _messageText;
};

// The same with a progress bar, and a tip of its own until the tips have been downloaded.
class LoadingViewCamera : public LoadingView {
public:
    void Build(Node& root);
    void Initialize();
    Color FadeOutColor() const { return _fadeOutColor; }
    void SetLoadingObjectActive(bool isActive) override;
    void SetTipsRandom() override;
    void SetLoadingBar(int min, int max, int now);

private:
    Color _fadeOutColor = Colors::Gray;
    Ref<Node> _loadingProgressObject, _loadingProgressBackImage;
    Ref<Slider> _loadingProgressImage;
};

}  // namespace Orvane::Core
