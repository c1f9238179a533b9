// The row of member panels of a practice's result, and the announcements of special moves that it made usable.
#pragma once

#include "features/practice/results/practice_status_view.h"

namespace Orvane::View {
class CostumeWazaUseLvPopUpControl;
}

namespace Orvane::View::Practice {

class PracticeStatusController : public ViewComponent {
public:
    static constexpr int VIEW_LIST_NUM = 3;

    void Build(Node& root, Ref<Node> wazaPopUpParent);

    // Puts the member's bust-up into panel `index`, and then calls `action`.
    Routine LoadCharaBustUp(int index, int charaId, Callback<> action);
    void ShowView(const std::vector<int>& charaIdList, const Shared<Domain::PracticeExecute>& practiceExecute);
    void HideView();

    Ref<PracticeStatusView> StatusView(int index) const { return _statusViewList.at(index); }

private:
    void InstantiateStatusViewList();
    Routine ShowWazaPopUps();

    Ref<Node> _costumeWazaUseLvPopUpControlParent;
    std::vector<Ref<PracticeStatusView>> _statusViewList;
    Ref<CostumeWazaUseLvPopUpControl> _costumeWazaUseLvPopUpControl;
    std::vector<int> _wazaEntryList;
};

// How a gain rises over a member, after waiting `delay` frames: thrown up from just above him, falling back a little
// and fading over its last frames. Practice gains and gift gains rise alike.
Routine RiseAsAGain(Ref<Text> label, int delay);

// A gain that rises over a practising member: a plus and the number, thrown up and fading.
class PlacticeResultParamView : public ViewComponent {
public:
    enum class Label { Orvane, Exp, Position, Costume, Shoot, Dribble, Pass, Defense };

    void Build(Node& root);

    // Over the world position of `target`.
    void SetPracticeResult(Label label, int addValue, const Node& target, int delay = 0);
    Ref<Text> LabelText(Label label) const { return _labels.at(static_cast<size_t>(label)); }

private:
    Routine Rise(Ref<Text> label, int delay);

    std::array<Ref<Text>, 8> _labels;
};

}  // namespace Orvane::View::Practice
