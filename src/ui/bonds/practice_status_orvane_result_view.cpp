/*
 * Fills the arranged slots and bonds with the members to show. Both public calls keep the ids that
 * the user owns, in the order given and up to the number of slots, and differ only in whether Fill
 * animates the bonds.
 */
#include "ui/bonds/practice_status_orvane_result_view.h"

#include "assets/pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Practice {

using Domain::Store;

void PracticeStatusOrvaneResultCharaView::Display(int charaId) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    _charaNameText->SetText(chara->Name());
    Core::Pictures::ShowCharaCostume(_charaImage, charaId, chara->Costume()->Month(), chara->Costume()->No());
}

void PracticeStatusOrvaneResultView::DisplaySoccerResult(const std::vector<int>& charaIdList) {
    std::vector<int> members;
    for (const int charaId : charaIdList)
        if (members.size() < _charaView.size() && Store().CharaList()->IsChara(charaId)) members.push_back(charaId);

    Fill(members, true);
}

void PracticeStatusOrvaneResultView::DisplayMembers(const std::vector<int>& charaIdList) {
    std::vector<int> members;
    for (const int charaId : charaIdList)
        if (members.size() < _charaView.size() && Store().CharaList()->IsChara(charaId)) members.push_back(charaId);
    Fill(members, false);
}

void PracticeStatusOrvaneResultView::Fill(const std::vector<int>& members, bool isAnimation) {
    // With no members this hides every slot and bond, and the view is still made active, though
    // empty.
    Arrange(members.size());
    for (size_t i = 0; i < members.size(); ++i) _charaView[i]->Display(members[i]);
    if (members.size() == 1) {
        _orvaneView.front()->UpdateView(members.front(), 0, isAnimation);
    } else {
        // Three members give the pairs 0-1, 1-2 and 2-0. With two, a second bond, if built, gets
        // the pair 1-0 but stays hidden by Arrange.
        for (size_t i = 0; i < std::min(members.size(), _orvaneView.size()); ++i)
            _orvaneView[i]->UpdateView(members[i], members[(i + 1) % members.size()], 0, isAnimation);
    }
    SetActive(true);
}

}  // namespace Orvane::View::Practice
