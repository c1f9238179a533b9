/*
 * Collects newly earned titles by condition and shows them in one pop-up. SetNoticeEmblem gathers
 * titles from the store's waiting list, Prep turns them into cells, and Show opens the window.
 * Closing it empties the waiting list and ends the cycle, so that collecting can start afresh.
 */
#include "ui/emblems/emblem_notice.h"

#include "domain/common/sources.h"
#include "domain/social/emblem.h"

namespace Orvane::View {

using Master::EmblemConditionId;

void ResultGetEmblemPopUpWindowViw::Init() {
    Initialize();
    SetButtonOne(true);
    SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    _spriteStorage.LoadSprites();
}

void ResultGetEmblemPopUpWindowViw::SetEmblemObject(const std::vector<Shared<Domain::Emblem>>& emblemList) {
    // Each entry is dereferenced for its rarity and name, so the list must hold no empty pointers.
    for (const auto& emblem : emblemList) {
        EmblemView& cell = AddCell();
        cell.SetEmblemObject(emblem, emblem->Rarity(), emblem->Name(), _spriteStorage, false);
        cell.HideNewIcon();
        cell.SetButton(nullptr);
    }
    FitWindowToRows();
}

void EmblemNotice::CreatePopUpBase(Node& popUpParent) {
    _noticePopUpWindow = popUpParent.Create<ResultGetEmblemPopUpWindowViw>("ResultGetEmblemPopUpWindowView");
    _noticePopUpWindow->Init();
}

void EmblemNotice::SetNoticeEmblem(EmblemConditionId conditionId) {
    // A condition is remembered even if it matched no title, so asking for it again in the same
    // cycle adds nothing.
    if (std::ranges::count(_noticeConditionIds, conditionId) > 0) return;
    _noticeConditionIds.push_back(conditionId);
    for (const auto& emblem : Domain::Store().EmblemList()->GetNoticeEmblemList())
        if (emblem->EmblemConditionId() == conditionId) _noticeEmblems.push_back(emblem);
}

void EmblemNotice::SetNoticeEmblemClubroom() {
    using enum EmblemConditionId;
    for (const auto id : {SOCCER_WIN_NUM, LEADER_SOCCER_WIN_NUM, CHARA_ORVANE_NUM, COSTUME_ORVANE_NUM, STORY_CLEAR})
        SetNoticeEmblem(id);
}

void EmblemNotice::Prep(Ref<Node> popUpParent) {
    // Ending the cycle here also forgets the conditions asked for, so the next round searches the
    // waiting list again.
    if (_noticeEmblems.empty()) return EndCycle();
    if (!_noticePopUpWindow) CreatePopUpBase(*popUpParent);
    // The handler from Init only hides the window; this one also clears the waiting list and ends
    // the cycle.
    _noticePopUpWindow->SetCloseOnClickCallback({_life, [this] { CallbackClosedPopUp(); }});
    // A second Prep in one cycle must not list the titles twice.
    _noticePopUpWindow->CleanUp();
    _noticePopUpWindow->SetEmblemObject(_noticeEmblems);
    _isNotice = true;
}

void EmblemNotice::Show() {
    // Does nothing unless Prep found titles, so the window may still be missing here.
    if (_isNotice) _noticePopUpWindow->UpdatePopUp(true);
}

void EmblemNotice::CallbackClosedPopUp() {
    _noticePopUpWindow->UpdatePopUp(false);
    _noticePopUpWindow->CleanUp();
    Domain::Store().EmblemList()->DeleteNoticeEmblemList();
    EndCycle();
}

void EmblemNotice::EndCycle() {
    _noticeEmblems.clear();
    _noticeConditionIds.clear();
    _isNotice = false;
}

}  // namespace Orvane::View
