// The bonds between the members of a practice, or of those who stand on the ground, over a dimmed screen; and the
// band that tells what a practice deepened.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class PracticeExecute;
}

namespace Orvane::View {
class BandInfoBar;
}

namespace Orvane::View::Practice {

class PracticeStatusOrvaneResultView;

// One result view for each number of members, and the title above them.
class PracticeStatusOrvaneResultGroup : public ViewComponent {
public:
    void Build(Node& root);

    Ref<Text> TitleText() const { return _titleText; }
    const std::array<std::string, 3>& TitleMessageArray() const { return _titleMessageArray; }
    Ref<PracticeStatusOrvaneResultView> PracticeOrvaneResultView(int index) const {
        return _practiceOrvaneResultView.at(index);
    }

private:
    std::array<std::string, 3> _titleMessageArray{"監督とのオルヴァネ値", "ふたりのオルヴァネ値", "3人のオルヴァネ値"};
    Ref<Text> _titleText;
    std::array<Ref<PracticeStatusOrvaneResultView>, 3> _practiceOrvaneResultView;
};

class PracticeStatusOrvaneResultController : public ViewComponent {
public:
    // `onMemberButton` is what the button over the group does.
    void Build(Node& root, Callback<> onMemberButton);

    bool IsActive() const { return GetNode().IsActiveSelf(); }
    // Shown a frame later, by a routine on `belong`.
    void Display(Shared<Domain::PracticeExecute> practiceExecute, Ref<Component> belong, bool isActive,
                 float delayTime);
    // For the members on the ground, in their places' order; ids below 1 are empty places. None shows nothing.
    void Display(std::vector<int> viewCharaIds, Ref<Component> belong, bool isActive, float delayTime);
    void Hide();
    void SetOverlayRaycastTarget(bool isActive, float delayTime);

    Ref<PracticeStatusOrvaneResultGroup> Group() const { return _orvaneGroup; }

private:
    void Init();
    Routine DisplayPractice(Shared<Domain::PracticeExecute> practiceExecute, bool isActive, float delayTime);
    Routine DisplayGround(std::vector<int> charaIds, bool isActive, float delayTime);
    Routine DelayedRaycastTarget(bool isActive, float delayTime);
    void ShowGroup(size_t memberCount, float overlayAlpha, bool isActive, float delayTime);

    Ref<Button> _practiceMemberOrvaneButton;
    Ref<Shape> _overlay;
    Ref<PracticeStatusOrvaneResultGroup> _orvaneGroup;
    int _viewIndex = 0;
};

class PracticeStatusOrvanePopupView : public ViewComponent {
public:
    void Build(Node& root);
    // The band of a practice's result, which goes by itself. `charaIdList` is not read.
    void UpdateView(Shared<Domain::PracticeExecute> practiceExecute, const std::vector<int>& charaIdList);

private:
    Ref<BandInfoBar> _bandInfoBar;
};

}  // namespace Orvane::View::Practice
