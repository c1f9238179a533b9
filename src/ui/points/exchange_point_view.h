// The balance of exchange points, as a readout in a screen's header.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class ScreenFrame;

class ExchangePointView : public ViewComponent {
public:
    // Beside the frame's gauges. Call it in Build.
    static Ref<ExchangePointView> AddTo(ScreenFrame& frame);

    void UpdateExchangePoint(int point);

private:
    Ref<Text> _exchangePointText;
};

}  // namespace Orvane::View
