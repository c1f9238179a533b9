/*
 * Fills the list of spare skills or costumes, the swap dialog and the slots of equipped skills.
 * The list keeps its own copy of the ids beside the scroll manager's objects; InitView fills both,
 * and UpdateView then changes them together. A tap comes back as the id that FillCell stored in
 * the cell and goes on to the callback given to InitView.
 */
#include "features/clubroom/members/equip_views.h"

#include "assets/pictures.h"
#include "core/objects/object_pictures.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "kit/kit.h"
#include "ui/objects/object_detail.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Clubroom {

void ShowOwned(ObjectDetail& cell, ObjectType type, int id, Component& owner) {
    type == ObjectType::Skill ? cell.SetSkill(id) : cell.SetCostume(id);
    cell.InitListenerButton();
    cell.LoadAssetCoroutine(owner, true);
}

void SpareListView::InitView(const std::vector<int>& ids, Callback<int> onPick) {
    constexpr int PoolSize = 5, SpareLines = 1;
    _ids = ids;
    _onPick = std::move(onPick);
    _scrollManager->Initialize(PoolSize, SpareLines);
    _scrollManager->SetUpdateCallback<ObjectDetail, int>({this, &SpareListView::FillCell});
    for (const int id : _ids) _scrollManager->AddObject(id, true);
    _scrollManager->SetScrollPos(0);
    _scrollManager->StartScroll();
    _emptyObject->SetActive(_ids.empty());
}

// The removal comes first, so that the insert position counts the list without the item just put
// on. With ids 3, 7, 9, a selectId of 7 and a noSelectId of 5, the list becomes 3, 9 and then 3,
// 5, 9, with the insert at index 1.
void SpareListView::UpdateView(int selectId, int noSelectId) {
    if (std::erase(_ids, selectId) > 0) _scrollManager->RemoveObject(selectId);
    if (noSelectId > 0) {
        // The binary search relies on ascending ids, so InitView must be given a sorted list.
        const auto place = _ids.insert(std::ranges::lower_bound(_ids, noSelectId), noSelectId);
        _scrollManager->InsertObject(static_cast<int>(place - _ids.begin()), noSelectId, false);
    }
    _scrollManager->CallUpdateCallbackAll();
    _emptyObject->SetActive(_ids.empty());
}

void SpareListView::FillCell(ObjectDetail& cell, int id) {
    // The pictures load on the canvas's behalf, since a list may be hidden before they arrive.
    ShowOwned(cell, _type, id, *GetNode().FindInParents<Canvas>());
    cell.SetParamObject(id);
    cell.AddListenerButton({this, &SpareListView::OnClickObjectDetail});
}

void SpareListView::OnClickObjectDetail(ObjectDetail& objectDetail) { _onPick(objectDetail.GetParamObject<int>()); }

void SwapPopUpWindowView::Confirm(const std::string& name, int beforeId, int afterId, Callback<> onAccept) {
    SetWindowText(fmt::format("[{0}]に変更します", name));
    SetTrueButtonText("OK");
    SetFalseButtonText("キャンセル");
    // The accept callback runs while the dialog is still open; cancelling closes it without
    // calling anything.
    SetTrueOnClickCallback({this, [this, onAccept = std::move(onAccept)] {
                                onAccept();
                                UpdatePopUp(false);
                            }});
    SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    UpdatePopUp(true);

    SetBeforeShown(beforeId > 0);
    if (beforeId > 0) ShowOwned(*_beforeView, _type, beforeId, *this);
    ShowOwned(*_afterView, _type, afterId, *this);
}

void SkillEquipView::SetSkillData(int skillId, bool isSelected, bool awaitsFirstSlot) {
    const auto skill = Domain::Store().SkillList()->GetSkill(skillId);
    // The record is read for an empty slot too, so skillId needs a master entry even when the
    // player owns no such skill.
    const auto record = Domain::Tables().MasterSkill()->Find(skillId);
    // A slot that awaits the first but holds an owned skill still shows it, with its button off.
    const bool isLocked = !skill && awaitsFirstSlot;
    _button->SetEnabled(!awaitsFirstSlot);
    _areaSkillObj->SetActive(!isLocked);
    _areaSkillEmptyObj->SetActive(isLocked);
    _imageBackEmptyObj->SetActive(!skill);
    _areaSelectedObj->SetActive(isSelected);

    _skillNameText->SetText(skill ? skill->SkillName() : "");
    _skillDescriptionText->SetText(skill ? skill->SkillDescription() : "");
    std::string stars;
    for (int star = 0; star < record->Rarity; ++star) stars += "★";
    _skillRarityText->SetText(stars);
    _skillSpecialView->SetDisplaySkillSpecial(record->SkillId);

    // Statuses count from 1 and StatusLooks from 0, so status 1 takes the colour at index 0; a
    // value outside the range gets steel.
    const bool raisesStatus = 1 <= record->Status && record->Status <= std::ssize(StatusLooks);
    _skillBackImage->SetColor((raisesStatus ? StatusLooks.at(record->Status - 1).color : kit::Steel).WithAlpha(0.3f));
    // Cleared first, because without an owned skill nothing else replaces the picture of an
    // earlier call.
    Core::Pictures::Clear(_skillImage);
    if (skill) Core::Pictures::ShowObject(_skillImage, ObjectType::Skill, skillId);
}

}  // namespace Orvane::View::Clubroom
