// Covers the title while the movie and the game's data are downloaded.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class DownloadScreen : public ViewComponent {
public:
    // It starts hidden.
    void Build(Node& root);
    void StartDownload();
    void EndDownload() { SetActive(false); }

    // An empty range hides the bar.
    void SetProgress(float now, float min, float max);
    float GetProgress() const;
    void SetProgressActive(bool active);
    void SetProgressText(std::string text);
    const std::string& GetProgressText() const;

private:
    Ref<Slider> _progress;
    Ref<Text> _progressText;
};

}  // namespace Orvane::View
