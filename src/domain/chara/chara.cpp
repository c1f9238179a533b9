/*
 * Works out a member's statuses from its own record and from its links to the costume, bond-map
 * and gift entries in the global lists. The links are set on construction and renewed by the
 * Update methods, while the sums are taken afresh at each call. Skills are left out of this, as
 * each slot looks its own up when first asked. CharaList puts a new object in place of a member
 * when a record comes, and passes renewals on to the member concerned.
 */
#include "domain/chara/chara.h"

#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/rules.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "foundation/preference_store.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Domain {

template <class Source>
Chara::Statuses Chara::Statuses::Of(const Shared<Source>& source) {
    if (!source) return {};
    return {source->Shoot(), source->Dribble(), source->Pass(), source->Defense()};
}

Chara::Statuses Chara::Statuses::operator+(const Statuses& other) const {
    return {shoot + other.shoot, dribble + other.dribble, pass + other.pass, defense + other.defense};
}

Chara::Statuses Chara::Statuses::CappedBy(const Statuses& caps) const {
    return {std::min(shoot, caps.shoot), std::min(dribble, caps.dribble), std::min(pass, caps.pass),
            std::min(defense, caps.defense)};
}

Shared<Skill> Chara::SkillSlot::Get() const {
    // A skill that is found is kept until the slot is set anew. One that is not owned leaves the
    // pointer empty, so the next call looks again and finds it once it has arrived.
    if (!skill) skill = skillId == 0 ? MakeShared<Skill>(0) : Store().SkillList()->GetSkill(skillId);
    return skill;
}

Chara::Chara(const Record& response)
    : Model(response),
      _masterChara(Tables().MasterChara()->Find(response.charaId)),
      _masterCharaParameter(Tables().MasterCharaParameter()->Find(response.charaId)),
      _fieldSkill_1{response.fieldSkillId1},
      _fieldSkill_2{response.fieldSkillId2},
      _benchSkill{response.benchSkillId} {
    UpdateCostume(response.costumeId);
    UpdateOrvaneMapCharaStatus();
    UpdateItemStatus();
    UpdateOrvaneCharaStatus();
}

std::string Chara::Name() const { return _masterChara->Name; }
std::string Chara::NameRuby() const { return _masterChara->NameRuby; }
// Without a linked costume the record's id still tells what is worn. CharaList::UpdateCostume
// relies on this when the worn costume arrives after the member.
int Chara::CostumeId() const { return _costume ? _costume->CostumeId() : _response.costumeId; }

Chara::Statuses Chara::Caps() const {
    const auto& caps = *_masterCharaParameter;
    return {caps.ShootMax, caps.DribbleMax, caps.PassMax, caps.DefenseMax};
}

Chara::Statuses Chara::BonusAboveCaps() const {
    const int bonds = _totalOrvaneCharaStatus;
    return Statuses::Of(_costume) + Statuses{bonds, bonds, bonds, bonds};
}

// The cap falls on base, bond-map and gift points before the costume and the bonds are added. With
// a cap of 1000, 900 + 80 + 50 is cut from 1030 to 1000, and a costume's 30 and a bond bonus of 20
// then make 1050, which is also what Highest gives.
Chara::Statuses Chara::Effective() const {
    const Statuses base{BaseShoot(), BaseDribble(), BasePass(), BaseDefense()};
    const Statuses own = base + Statuses::Of(_orvaneMapCharaStatus) + Statuses::Of(_itemCharaStatus);
    return own.CappedBy(Caps()) + BonusAboveCaps();
}

Chara::Statuses Chara::Highest() const { return Caps() + BonusAboveCaps(); }

void Chara::UpdateCostume(int costumeId) { _costume = Store().CostumeList()->GetCostume(costumeId); }

void Chara::UpdateOrvaneMapCharaStatus() {
    _orvaneMapCharaStatus = Store().OrvaneMapCharaStatusList()->GetOrvaneMapCharaStatus(CharaId());
}

void Chara::UpdateItemStatus() { _itemCharaStatus = Store().ItemCharaStatusList()->GetItemCharaStatus(CharaId()); }

void Chara::UpdateOrvaneCharaStatus() {
    const int total = Store().CharaOrvaneList()->GetOrvaneTotal(CharaId());
    const auto steps = Tables().MasterCharaOrvaneParameter();
    _totalOrvaneCharaStatus = 0;
    // The last step reached replaces the earlier ones and is not added to them, so the table must
    // run from low to high. With steps at 100, 200 and 300 points that give 5, 10 and 15, a total
    // of 250 gives 10; below 100 it stays 0.
    for (const auto& step : steps->FindAll())
        if (step->TotalOrvanePoint <= total) _totalOrvaneCharaStatus = step->AppendParameter;
}

// Compares ids only and loads no skill. Id 0 matches when any of the three slots is empty.
bool Chara::IsEquipSkill(int skillId) const {
    return skillId == _fieldSkill_1.skillId || skillId == _fieldSkill_2.skillId || skillId == _benchSkill.skillId;
}

int Chara::GetEquipFieldSkillNum(int status, int calcType) const {
    const auto counts = [=](const Shared<Skill>& skill) {
        // Empty slots and skills that are not owned drop out before the table record is read. Each
        // slot adds 0 or 1, so the result is 0 to 2; the bench skill is not counted.
        return skill && skill->SkillId() != 0 && (status == Any || skill->Status() == status) &&
               (calcType == Any || skill->MasterSkill()->CalcType == calcType);
    };
    return counts(FieldSkill_1()) + counts(FieldSkill_2());
}

CharaList::CharaList(const std::vector<Record>& responses) : ModelList(responses) { SetCharaListPreference(); }

void CharaList::UpdateChara(const Record& response) {
    // Replacing a member already in the list leaves the set of ids as it was, so sorting and
    // storing them is needed only when one joins.
    if (Supersede(MakeShared<Chara>(response))) return;
    SortByKey();
    SetCharaListPreference();
}

void CharaList::UpdateCharas(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateChara(response);
}

void CharaList::UpdateCostume(int costumeId) {
    const auto chara = GetChara(CostumeId(costumeId).CharaId());
    // Chara::UpdateCostume links whatever id it is given, so without this test a costume that is
    // merely owned would be put on the member.
    if (chara && chara->CostumeId() == costumeId) chara->UpdateCostume(costumeId);
}

void CharaList::UpdateOrvaneMapCharaStatus(int charaId) {
    if (const auto chara = GetChara(charaId)) chara->UpdateOrvaneMapCharaStatus();
}

void CharaList::UpdateItemStatus(int charaId) {
    if (const auto chara = GetChara(charaId)) chara->UpdateItemStatus();
}

void CharaList::SetCharaListPreference() const {
    PreferenceStore::SetString(PreferenceKey::POSSESSION_CHARA_LIST, JoinIds(_models, &Chara::CharaId));
}

}  // namespace Orvane::Domain
