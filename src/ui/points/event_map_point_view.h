// The balance of event points, EMP, as a readout in a screen's header.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class ScreenFrame;

class EventMapPointView : public ViewComponent {
public:
    // Beside the frame's gauges. Call it in Build.
    static Ref<EventMapPointView> AddTo(ScreenFrame& frame);

    void UpdateEMP(int emp);

private:
    Ref<Text> _eventMapPointText;
};

}  // namespace Orvane::View
