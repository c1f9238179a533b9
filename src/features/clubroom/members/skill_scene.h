// Changes what is in a member's three skill slots. The server gets all three when the screen ends.
#pragma once

#include "features/clubroom/members/equip_views.h"
#include "features/clubroom/members/member_scene_base.h"
#include "features/clubroom/members/member_values.h"

namespace Orvane::Scene {

class SkillScene : public EquipSceneBase {
public:
    static constexpr int SkillTypeField = 1, SkillTypeBench = 2;

    void Build(Node& root);
    // The kind of the selected slot.
    int SkillType() const { return _selectedIndex == View::Clubroom::BenchSlot ? SkillTypeBench : SkillTypeField; }
    // What field slot 1 or 2 holds as of now; 0 for any other number.
    int GetFieldSkillId(int skillNum) const { return skillNum == 1 || skillNum == 2 ? _skillIds.at(skillNum - 1) : 0; }

private:
    Routine Start() override;
    Routine Save() override;
    void CreateSkillList(int skillType);
    View::Clubroom::SkillListView& ListOf(int skillType) const;
    void SetSelectedIndex(int skillType, int fieldSkillNum);
    void OnCkickChangeSkill(int index);
    void RefreshAll(int selectIndex);
    void ShowConfirmWindow(int skillId);
    void SetSkillId(int id);

    std::array<Ref<View::Clubroom::SkillEquipView>, View::Clubroom::SkillSlotCount> _equipSkill;
    Ref<View::Clubroom::SkillListView> _fieldSkillListView, _benchSkillListView;
    Ref<View::Clubroom::SkillPopUpWindowView> _popUpWindow;

    std::array<int, View::Clubroom::SkillSlotCount> _skillIds{};
    int _selectedIndex = 0;
    // For the request alone: the field slot selected last, and what the one that the screen opened on then held.
    int _fieldSkillNum = 1, _setFieldSkillId = -1;
};

}  // namespace Orvane::Scene
