// The band that celebrates a new coach's rank on a result screen. It fills its parent and lets taps through.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class SoccerResultUserLvCutIn : public ViewComponent {
public:
    void Build(Node& root);
    // Leaves it hidden.
    void Initialize(int userLv);
    // Shows it for three seconds. Being hidden until then, it cannot run this itself.
    Routine UpdateUserLvCutIn(int afterLv);
    bool IsUpdating() const { return _isUpdating; }
    void Reset();

private:
    static constexpr int DisplayFrame = 90;

    Ref<Text> _userLvText;
    int _displayTime = DisplayFrame;
    bool _isUpdating = false;
};

}  // namespace Orvane::View
