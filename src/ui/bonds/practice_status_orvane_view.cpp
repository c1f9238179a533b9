/*
 * Writes a bond value, with an optional gain beneath it, into a text. One UpdateView reads the
 * value from the member's costume and also names that costume in the title; the other looks it up
 * for a pair of members. Both end in ShowValue.
 */
#include "ui/bonds/practice_status_orvane_view.h"

#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Practice {

using Domain::Store;

void PracticeStatusOrvaneView::UpdateView(int charaId, int addOrvane, bool isAnimation) {
    // Ids below 1 leave the last texts standing.
    if (charaId < 1) return;
    const auto costume = Store().CharaList()->GetChara(charaId)->Costume();
    if (_titleText) _titleText->SetText(fmt::format("{}\n({})", _defaultTitleStr, costume->BaseName()));
    ShowValue(costume->Orvane(), addOrvane, isAnimation);
}

void PracticeStatusOrvaneView::UpdateView(int charaId, int targetId, int addOrvane, bool isAnimation) {
    ShowValue(Store().CharaOrvaneList()->GetOrvane(charaId, targetId), addOrvane, isAnimation);
}

void PracticeStatusOrvaneView::ShowValue(int orvane, int addOrvane, bool isAnimation) {
    if (!isAnimation) _group->SetAlpha(1);
    // A value of 120 with a gain of 5 reads "120" over "(+5)"; with a gain of 0 it is just "120".
    _valueText->SetText(addOrvane == 0 ? std::to_string(orvane) : fmt::format("{}\n(+{})", orvane, addOrvane));
}

}  // namespace Orvane::View::Practice
