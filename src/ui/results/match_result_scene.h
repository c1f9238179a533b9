// What the story match's and the practice match's result screens share around their panels: the stage behind them,
// the footer, the guide to practice that a first loss shows once, the result's music, the way to practice, and the
// silence when the screen ends.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::View {

class FooterInfoBar;
class PopUpWindow;

class MatchResultScene : public Core::SceneBase {
public:
    void OnSceneEnd() override;

protected:
    // The wallpaper, the place, and the light over it after a win or otherwise, all hidden.
    void BuildStage(Node& screen);
    // The guide closes on its one button.
    void InitializePracticeGuide();
    // Fades the result's music in. After a loss, unless the guide has been seen, notes that it has, shows it and ends
    // once it is closed.
    Routine PlayResultMusic(bool isLost);
    Routine CoroutineRequestUserSaveAPI(int saveId);
    // Leaves the event map's chapter, if one is kept, and the story it showed, for practice.
    static void LoadPractice();

    Ref<Image> _bgImage;
    // What lies behind the panels after a win, and otherwise.
    Ref<Node> _celebration, _gloom;
    Ref<FooterInfoBar> _footerInfoBar;
    Ref<PopUpWindow> _practiceGuidWindow;
};

}  // namespace Orvane::View
