// Plays the downloaded opening movie over the whole screen: on the title at the first run, and again in the album.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane {
class MoviePlayer;
}

namespace Orvane::View {

class OpeningView : public ViewComponent {
public:
    static std::string MovieFolderName() { return "movie\\Android\\"; }
    static std::string MovieFileName() { return "orvane_opening.usm"; }

    // It starts hidden.
    void Build(Node& root);
    void Initialize();
    // A movie that cannot be played ends at once. The view stays, black, until its owner hides it.
    void PlayOpeningMovie();
    // Only in the album.
    void OnSkip();

    void SetEndAction(Callback<> endAction) { _endAction = std::move(endAction); }
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnUpdate() override;
    Routine PlayCoroutine();
    void StepStatus();
    void EndOpening();

    Ref<MoviePlayer> _player;
    Ref<Image> _targetGraphic;
    Ref<Button> _skipButton;
    Callback<> _endAction;
    bool _isPlaying = false;
};

}  // namespace Orvane::View
