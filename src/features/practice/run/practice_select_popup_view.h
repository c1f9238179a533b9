// The choice of a practice's kind, with what each gives per member, and the coach's rank block beside it.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice {

class PracticeCostumeSpecialController;
class PracticeDirectorRankView;
class PracticeSkillSpecialController;

class PracticeSelectPopupView : public ViewComponent {
public:
    // `kindButtons` get the four kinds' buttons, shoot first; `onCancel` is the cancel button's.
    void Build(Node& root, std::array<Ref<Button>, 4>* kindButtons, Callback<> onCancel);

    void DisplayPopup(bool isTutorial, int charaNum);
    void HidePopUp();
    // Until the closing has ended.
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    const std::array<Ref<Text>, 4>& AddValueTexts() const { return _addValueTexts; }
    Ref<PracticeDirectorRankView> DirectorRankView() const { return _directorRankView; }

private:
    void Animate(Vec3 target);
    Routine UpdateAnimation();
    void Step();

    Ref<OpacityGroup> _group;
    Ref<Node> _windowRect;
    std::array<Ref<Text>, 4> _addValueTexts;
    Ref<Button> _cancelButton;
    Ref<PracticeSkillSpecialController> _skillSpecialController;
    Ref<PracticeCostumeSpecialController> _costumeSpecialController;
    // The coach's rank block, which the screen refreshes.
    Ref<PracticeDirectorRankView> _directorRankView;
    Vec3 _windowScaleSpeed{0.2f}, _maxScale{1}, _minScale{0}, _targetScale{0};
    bool _isUpdate = false;
    int _updateTime = 0;
    float _groupAlpha = 0;
    RoutineHandle _animation;
};

// The coach's rank, the experience still needed for the next, and what the rank adds to a practice.
class PracticeDirectorRankView : public ViewComponent {
public:
    void Build(Node& root);
    void Setup();

private:
    Ref<Text> _userRankText, _nextUserRankExpText, _userRankStatusText;
};

}  // namespace Orvane::View::Practice
