/*
 * Fills panes with the data of owned members and animates the pop-up around them by scaling its
 * window. A caller first fills a pane, which also activates or hides it, and then calls
 * UpdatePopUp, which refuses to open when neither pane is active. Opening and closing share one
 * routine and the counter _step, so a change of direction midway goes on from the size already
 * reached.
 */
#include "ui/members/chara_detail_pop_up_view.h"

#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "kit/kit.h"
#include "ui/objects/holdings.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {

// For a member missing from the user's list the pane is hidden and its old contents and button
// actions stay. Otherwise all of them are replaced.
void CharaDetailView::Initialize(int charaId, Shared<Sprite> sprite, Callback<> buttonAction,
                                 Callback<> buttonAction2) {
    const auto chara = Domain::Store().CharaList()->GetChara(charaId);
    SetActive(static_cast<bool>(chara));
    if (!chara) return;

    _charaIcon->SetSprite(std::move(sprite));
    _charaNameText->SetText(chara->Name());
    // The order must match that of _statusTexts, since the index only counts along.
    for (size_t i = 0; const int status : {chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()})
        _statusTexts.at(i++)->SetText(std::to_string(status));
    ShowCostume(chara->Costume());
    // Show dereferences its argument, so an empty slot is passed as a skill with id 0.
    for (size_t i = 0; const auto& skill : {chara->FieldSkill_1(), chara->FieldSkill_2(), chara->BenchSkill()})
        _skillRows.at(i++).Show(skill ? skill : MakeShared<Domain::Skill>(0));

    _CloseButton->OnClick().Set(std::move(buttonAction));
    // Must stay ahead of the next line, which moves buttonAction2 away.
    _NextButton->SetActive(buttonAction2 && Domain::Store().UserTutorial()->IsTutorialEnd());
    _NextButton->OnClick().Set(std::move(buttonAction2));
}

void CharaDetailView::SetButtonText(std::string text) { kit::LabelOf(*_CloseButton).SetText(std::move(text)); }

void CharaDetailView::ShowCostume(const Shared<Domain::Costume>& costume) {
    // A waza id below 1 counts as none. isLocked includes hasWaza and thus a costume that is not
    // null, which the dereference below relies on.
    const bool hasWaza = costume && costume->WazaId() >= 1, isLocked = hasWaza && !costume->IsWazaUse();
    _costumeName->SetText(costume ? costume->Name() : "");
    _costumeWazaName->SetText(hasWaza ? costume->WazaName() : NoWazaText);
    _wazaUnlockText->SetActive(isLocked);
    if (isLocked) _wazaUnlockText->SetText(WazaUnlockText(*costume));
}

void CharaDetailView::SkillRow::Show(const Shared<Domain::Skill>& skill) const {
    // The empty name, not the id, marks a row as unequipped.
    const bool isEmpty = skill->SkillName().empty();
    name->SetText(isEmpty ? "未装備" : skill->SkillName());
    name->SetColor(isEmpty ? kit::Slate : kit::Navy);
    description->SetText(skill->SkillDescription());
    specialView->SetDisplaySkillSpecial(skill->SkillId());
}

// Resets without animation; step 0 gives scale 0, from which the first opening grows.
void CharaDetailPopUpView::Initialize() {
    _step = 0;
    UpdateLocalScale();
    SetCharaDetailActive(false);
    SetContrastCharaDetailActive(false);
    SetActive(false);
    _isLoaded = true;
}

void CharaDetailPopUpView::SetCharaDetailWindow(int charaId, Shared<Sprite> charaSprite, Callback<> action,
                                                Callback<> action2) {
    _charaDetail->Initialize(charaId, std::move(charaSprite), std::move(action), std::move(action2));
}

// No second action is passed on, so the second button stays hidden in this pane.
void CharaDetailPopUpView::SetContrastCharaDetailWindow(int charaId, Shared<Sprite> charaSprite, Callback<> action) {
    _contrastCharaDetail->Initialize(charaId, std::move(charaSprite), std::move(action));
}

void CharaDetailPopUpView::UpdatePopUp(bool isActive) {
    if (isActive) {
        // Only opening can be refused; closing goes ahead whatever the panes' state.
        if (!_charaDetail->GetNode().IsActiveSelf() && !_contrastCharaDetail->GetNode().IsActiveSelf()) return;
        GetNode().SetAsLastSibling();
        SetActive(true);
    }
    // A second tap on a closing pop-up must not carry out its action again.
    _windowAreaRect->Get<OpacityGroup>().SetBlocksPointer(isActive);
    // Only one routine may move _step, or an opening and a closing one would pull it in opposite
    // directions.
    _animation.Stop();
    _animation = StartRoutine(UpdateCoroutinePopUp(isActive));
}

// Opening from 0 sets the scales 0.2, 0.4, 0.6, 0.8 and 1, a frame apart. Closing from step 3 goes
// back over 0.4 and 0.2 to 0. If _step is already at the target, the loop is skipped, but the
// sound still plays and closing still deactivates the node.
Routine CharaDetailPopUpView::UpdateCoroutinePopUp(bool isOpening) {
    PlaySE(DefineSE::DIALOG);
    const int target = isOpening ? OpenStep : 0;
    while (_step != target) {
        _step += isOpening ? 1 : -1;
        UpdateLocalScale();
        // No wait follows the last step, so a closing pop-up is deactivated as soon as its scale
        // is 0.
        if (_step != target) co_await NextFrame();
    }
    if (!isOpening) SetActive(false);
}

// Without the cast the integer division would give 0 for each step below 5.
void CharaDetailPopUpView::UpdateLocalScale() { _windowAreaRect->SetLocalScale(static_cast<float>(_step) / OpenStep); }

}  // namespace Orvane::View
