/*
 * Runs the skill screen on a working copy of one member's three slots. Start fills the copy and
 * makes one list of spare skills per kind. A picked spare goes through the confirm pop-up to
 * SetSkillId, which changes the copy, and RefreshAll then redraws the slots and shows the matching
 * list. The member himself is updated from the server's reply in Save.
 */
#include "features/clubroom/members/skill_scene.h"

#include "api/practice.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"

namespace Orvane::Scene {

using namespace View::Clubroom;

Routine SkillScene::Start() {
    co_await Open();
    if (!TakeMember(SceneArg::Skill_CharaId, SceneArg::Skill_BackScene)) co_return;
    // Must come before the lists are made, since CreateSkillList leaves out the ids held here.
    for (int slot = 0; slot < SkillSlotCount; ++slot) _skillIds.at(slot) = SkillIn(*_chara, slot)->SkillId();

    const auto argument = [](const char* key) {
        const int value = Core::OrvaneSceneManager::Instance()->GetSceneArg(key, 0);
        // A missing argument counts as 1, which gives the field kind and field slot 1.
        return value == 0 ? 1 : value;
    };
    _fieldSkillNum = argument(SceneArg::Skill_FieldSkillNum);
    SetSelectedIndex(argument(SceneArg::Skill_ChangeSkillType), _fieldSkillNum);
    // When the screen opens on the bench slot, the id for the request stays -1.
    if (SkillType() == SkillTypeField) _setFieldSkillId = _skillIds.at(_selectedIndex);

    co_await LoadClassroom();
    CreateSkillList(SkillTypeField);
    CreateSkillList(SkillTypeBench);
    RefreshAll(_selectedIndex);
    co_await Reveal();
}

Routine SkillScene::Save() {
    const WebAPI::CharaChangeLeaderSkillAPIRequest request{.charaId = _chara->CharaId(),
                                                           .fieldSkillId = _setFieldSkillId,
                                                           .fieldSkillNum = _fieldSkillNum,
                                                           .skillIds = fmt::to_string(fmt::join(_skillIds, ","))};
    // The reply is read in slot order: of the ids 7, 8, 9, field slot 1 gets 7, field slot 2 gets
    // 8 and the bench gets 9.
    const auto apply = [chara = _chara](const WebAPI::CharaChangeLeaderSkillAPIResponse& reply) {
        for (int slot = 0; const int id : reply.skillIds) {
            slot < BenchSlot ? chara->SetFieldSkillId(id, slot + 1) : chara->SetBenchSkillId(id);
            ++slot;
        }
    };
    co_await WebAPI::Send<WebAPI::CharaChangeLeaderSkillAPI>(request, apply).Outcome();
}

void SkillScene::CreateSkillList(int skillType) {
    std::vector<int> spares;
    for (const auto& skill : Domain::Store().SkillList()->GetSkills()) {
        const auto record = skill->MasterSkill();
        if (record->CharaId == _chara->CharaId() && record->Type == skillType &&
            std::ranges::count(_skillIds, record->SkillId) == 0)
            spares.push_back(record->SkillId);
    }
    ListOf(skillType).InitView(spares, {this, &SkillScene::ShowConfirmWindow});
}

SkillListView& SkillScene::ListOf(int skillType) const {
    return skillType == SkillTypeField ? *_fieldSkillListView : *_benchSkillListView;
}

void SkillScene::SetSelectedIndex(int skillType, int fieldSkillNum) {
    _selectedIndex = skillType != SkillTypeField ? BenchSlot : fieldSkillNum == 1 ? FieldSlot1 : FieldSlot2;
}

void SkillScene::OnCkickChangeSkill(int index) {
    if (index == _selectedIndex) return;
    PlaySE(DefineSE::CONFIRM);
    RefreshAll(index);
}

void SkillScene::RefreshAll(int selectIndex) {
    _selectedIndex = selectIndex;
    // Selecting the bench leaves the number alone, so Save still sends the last field slot.
    if (SkillType() == SkillTypeField) _fieldSkillNum = selectIndex + 1;
    // The last argument is true just for field slot 2, while field slot 1 holds no id above 0.
    for (int slot = 0; slot < SkillSlotCount; ++slot)
        _equipSkill.at(slot)->SetSkillData(_skillIds.at(slot), slot == selectIndex,
                                           slot == FieldSlot2 && GetFieldSkillId(1) < 1);
    for (const int type : {SkillTypeField, SkillTypeBench}) ListOf(type).SetActive(type == SkillType());
}

void SkillScene::ShowConfirmWindow(int skillId) {
    _popUpWindow->Confirm(Domain::Tables().MasterSkill()->Find(skillId)->Name, _skillIds.at(_selectedIndex), skillId,
                          {this, [this, skillId] { SetSkillId(skillId); }});
}

void SkillScene::SetSkillId(int id) {
    // The exchange stores the new id and returns the old one: with 5 in the slot and 9 picked,
    // UpdateView gets 9 and 5.
    ListOf(SkillType()).UpdateView(id, std::exchange(_skillIds.at(_selectedIndex), id));
    RefreshAll(_selectedIndex);
}

}  // namespace Orvane::Scene
