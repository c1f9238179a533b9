// The last panel of a practice's result: the coach's rank, the experience gained, and a gauge that fills from before
// the practice to after it, with a cut-in for every rank reached and, after a rank-up, what the new rank raised.
#pragma once

#include <optional>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/widgets/result_motions.h"

namespace Orvane::Domain {
class PracticeExecute;
}

namespace Orvane::View {
class PopUpWindow;
class SoccerResultUserLvCutIn;
}  // namespace Orvane::View

namespace Orvane::View::Practice {

class PracticeStatusUserController : public ViewComponent {
public:
    void Build(Node& root);

    // After the reply has been applied.
    void ShowView(Shared<Domain::PracticeExecute> practiceExecute);
    void HideView() { SetActive(false); }
    // Whether a rank-up's pop-up may still have to be shown.
    bool IsUserLvUp() const { return _isUserLvUp; }
    bool IsEnd() const { return _isEnd; }

    void SetUserRankText(int rank);
    void SetDetail(int addExp);
    // The rank-up's texts; false when the rank changed nothing that they tell of.
    bool SetInfoText();
    void UpdateLevelDisplay();

    Ref<Slider> UserLvSlider() const { return _userLvSlider; }
    int SliderCount() const { return _userLevel->ChildCount(); }

private:
    void OnUpdate() override;
    void InitializeUserObject();
    void OnRankUp();
    void OnPopUpClose();

    Ref<Node> _userLevel;
    Ref<Text> _userLvText, _detailScoreExpText;
    Ref<SoccerResultUserLvCutIn> _userLvCutInView;
    Ref<PopUpWindow> _lvUpPopUpWindow;
    Ref<Slider> _userLvSlider;
    std::optional<SliderLevelUp> _sliderLevelUp;
    int _nowRank = 0;
    Shared<Domain::PracticeExecute> _practiceExecute;
    bool _isUserLvUp = false, _isEnd = true;
};

}  // namespace Orvane::View::Practice
