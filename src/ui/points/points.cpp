/*
 * Writes a new balance into the text that AddTo stored in the view, so a view has to come from
 * AddTo before its update.
 */
#include "engine/widgets/text.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"
#include "util/string_utility.h"

namespace Orvane::View {

void EventMapPointView::UpdateEMP(int emp) {
    _eventMapPointText->SetText(Halvery::StringUtility::getValueCommaStr(emp));
}

void ExchangePointView::UpdateExchangePoint(int point) {
    _exchangePointText->SetText(Halvery::StringUtility::getValueCommaStr(point));
}

}  // namespace Orvane::View
