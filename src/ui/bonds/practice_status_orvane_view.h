// A bond value on a heart: that of the coach and a member, or of two members.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice {

class PracticeStatusOrvaneView : public ViewComponent {
public:
    // 160 by 160. A title hangs beneath that; without one, the costume is not named either.
    void Build(Node& root, std::string title = {});

    // With `isAnimation` the opacity is left to whoever animates it.
    void UpdateView(int charaId, int addOrvane, bool isAnimation);
    void UpdateView(int charaId, int targetId, int addOrvane, bool isAnimation);

private:
    void ShowValue(int orvane, int addOrvane, bool isAnimation);

    Ref<Text> _titleText, _valueText;
    Ref<OpacityGroup> _group;
    std::string _defaultTitleStr;
};

}  // namespace Orvane::View::Practice
