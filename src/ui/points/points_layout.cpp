/*
 * Creates each point readout as a counter in the screen's header, puts the view on the counter's
 * node and gives it the text to update.
 */
#include "engine/widgets/text.h"
#include "ui/frame/screen_frame.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"

namespace Orvane::View {
namespace {

constexpr float ReadoutWidth = 150;

}  // namespace

Ref<EventMapPointView> EventMapPointView::AddTo(ScreenFrame& frame) {
    const auto text = frame.AddCounter("EventMapPoint", "EMP", ReadoutWidth);
    // The view shares the text's node, so no node of its own has to be placed or removed.
    const Ref<EventMapPointView> view = text.GetNode().Add<EventMapPointView>();
    view->_eventMapPointText = *text;
    return view;
}

Ref<ExchangePointView> ExchangePointView::AddTo(ScreenFrame& frame) {
    const auto text = frame.AddCounter("ExchangePoint", "交換pt", ReadoutWidth);
    const Ref<ExchangePointView> view = text.GetNode().Add<ExchangePointView>();
    view->_exchangePointText = *text;
    return view;
}

}  // namespace Orvane::View
