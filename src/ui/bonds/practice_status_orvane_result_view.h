// One to three members side by side, with the bonds between them. A member alone has his bond with the coach.
#pragma once

#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice {

class PracticeStatusOrvaneResultCharaView : public ViewComponent {
public:
    void Build(Node& root);
    // For a member that the user owns.
    void Display(int charaId);

private:
    Ref<Text> _charaNameText;
    Ref<Image> _charaImage;
};

class PracticeStatusOrvaneResultView : public ViewComponent {
public:
    // It fills its parent, lets taps through, and starts hidden.
    void Build(Node& root, int slotCount);

    // Shows those of the list that the user owns, as far as there are slots; their bonds are left to be animated in.
    // A practice's result shows its members so too.
    void DisplaySoccerResult(const std::vector<int>& charaIdList);
    // The members standing on the ground, shown as they are at once.
    void DisplayMembers(const std::vector<int>& charaIdList);
    void Hide() { SetActive(false); }

private:
    // Places as many slots and bonds as this many members need, and hides the rest.
    void Arrange(size_t memberCount);
    void Fill(const std::vector<int>& charaIdList, bool isAnimation);

    std::vector<Ref<PracticeStatusOrvaneResultCharaView>> _charaView;
    // The one at i is between member i and the next, the last wrapping round.
    std::vector<Ref<PracticeStatusOrvaneView>> _orvaneView;
};

}  // namespace Orvane::View::Practice
