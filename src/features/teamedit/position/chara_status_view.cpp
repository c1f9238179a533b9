/*
 * Shows a member's statuses, skills and costume in a list entry and turns drags of his icon into
 * calls to the PositionEditView. Initialize fills the entry and ends with Refresh, which asks that
 * view for the icon and for whether the member is in the team. The answer sets _isDragActive,
 * which Takes reads to let a drag begin, while _isDragging carries a running drag to its end.
 */
#include "features/teamedit/position/chara_status_view.h"

#include "config/text_replacer.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/teamedit/position/position_edit_view.h"
#include "master/tables/costume_tables.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::TeamEdit {

void CharaStatusView::Initialize(const Domain::Chara& chara) {
    _charaId = chara.CharaId();
    GetNode().SetName(fmt::format("Chara{}", _charaId));
    _nameText->SetText(chara.Name());
    for (size_t i = 0; const int status : {chara.Shoot(), chara.Dribble(), chara.Pass(), chara.Defense()})
        _statusTexts.at(i++)->SetText(std::to_string(status));
    // Null and id 0 both mean an empty slot. The line is written all the same, so that an entry
    // filled again keeps no old skill.
    for (size_t i = 0; const auto& skill : {chara.FieldSkill_1(), chara.FieldSkill_2(), chara.BenchSkill()}) {
        const SkillLine& line = _skillLines.at(i++);
        const int skillId = skill ? skill->SkillId() : 0;
        line.name->SetText(skillId != 0 ? skill->SkillName() : "―");
        line.description->SetText(skillId != 0 ? skill->SkillDescription() : "");
        line.specialView->SetDisplaySkillSpecial(skillId);
    }
    _costumeNameText->SetText(chara.Costume() ? chara.Costume()->Name() : "");
    SetCharacterWaza(chara.Costume());
    Refresh();
}

void CharaStatusView::SetCharacterWaza(const Shared<Domain::Costume>& costume) {
    const bool hasWaza = costume && costume->WazaId() >= 1;
    // Half of USE_WAZA_EXP gives 50, so the slider stands at 0.5 and the description is hidden. At
    // 100 the description takes the slider's place. Without a waza the percent is 0, but
    // isLearning is false, so the dash shows.
    const long percent = hasWaza ? std::lround(100.0 * costume->Exp() / Domain::Costume::USE_WAZA_EXP) : 0;
    const bool isLearning = hasWaza && percent != 100;
    _wazaLvText->SetActive(isLearning);
    _costumeSlider->SetActive(isLearning);
    _costumeSlider->SetValue(static_cast<float>(percent) / 100);
    _costumeDescriptionText->SetActive(!isLearning);
    _costumeDescriptionText->SetText(
        hasWaza ? TextReplacer::WazaDescriotion(Domain::Tables().MasterWaza()->Find(costume->WazaId())->Description,
                                                costume->WazaPercent())
                : "―");
}

void CharaStatusView::Refresh() {
    _iconImage->SetSprite(_positionEditView->GetCharaIconSprite(_charaId));
    SetCharaDragActive(!_positionEditView->IsFieldMember(_charaId));
}

void CharaStatusView::SetCharaDragActive(bool isActive) {
    _isDragActive = isActive;
    _charaUsePanel->SetActive(!isActive);
    _moveText->SetActive(isActive);
}

// A drop puts the member into the team before the drag's end arrives.
bool CharaStatusView::Takes(PointerAction action, const PointerEvent& event) const {
    using enum PointerAction;
    // _isDragActive alone would refuse EndDrag after a drop, and EndDraggingObject would not be
    // called. The press must have begun on the icon.
    return (action == BeginDrag || action == Drag || action == EndDrag) && (_isDragActive || _isDragging) &&
           event.pressed && event.pressed->IsWithin(_iconImage->GetNode());
}

void CharaStatusView::Handle(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::Drag) return _positionEditView->UpdateDraggingObject(event.position);
    // Of the actions that Takes accepts, only BeginDrag and EndDrag come this far, so the flag
    // turns true for the first and false for the second.
    SetDragging(action == PointerAction::BeginDrag);
    if (!_isDragging) return _positionEditView->EndDraggingObject();
    _positionEditView->InitDraggingObject(_charaId, PositionEditView::NoField, _iconImage->GetNode(), event.position);
}

void CharaStatusView::SetDragging(bool isDragging) {
    _isDragging = isDragging;
    _iconImage->SetColor(isDragging ? SeeThrough : Colors::White);
}

}  // namespace Orvane::View::TeamEdit
