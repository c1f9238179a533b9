// The club members that the user owns, with the statuses that their costume, bonds, bond maps and gifts give them.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Master {
struct MasterCharaParameterRecord;
struct MasterCharaRecord;
}  // namespace Orvane::Master

namespace Orvane::Domain {

class Costume;
class ItemCharaStatus;
class OrvaneMapCharaStatus;
class Skill;

class Chara : public Model<WebAPI::CharaResponse> {
public:
    // For GetEquipFieldSkillNum.
    static constexpr int Any = -1;

    // Links the costume and the bonuses from GlobalData. Throws for a member that the tables lack.
    explicit Chara(const Record& response);
    // A new record makes a new member: see CharaList::UpdateChara.
    void UpdateResponse(Record response) = delete;

    int CharaId() const { return _response.charaId; }
    int Lv() const { return _response.lv; }
    int MaxLv() const { return _response.maxLv; }
    int Exp() const { return _response.exp; }
    std::string Name() const;
    std::string NameRuby() const;

    // Without any bonus.
    int BaseShoot() const { return _response.shoot; }
    int BaseDribble() const { return _response.dribble; }
    int BasePass() const { return _response.pass; }
    int BaseDefense() const { return _response.defense; }
    // The caps of base, bond-map and gift points together.
    int ShootMax() const { return Caps().shoot; }
    int DribbleMax() const { return Caps().dribble; }
    int PassMax() const { return Caps().pass; }
    int DefenseMax() const { return Caps().defense; }
    // That capped sum, with the costume and the bond bonus on top.
    int Shoot() const { return Effective().shoot; }
    int Dribble() const { return Effective().dribble; }
    int Pass() const { return Effective().pass; }
    int Defense() const { return Effective().defense; }
    // The most that those can reach with the present costume and bonds.
    int AppendShootMax() const { return Highest().shoot; }
    int AppendDribbleMax() const { return Highest().dribble; }
    int AppendPassMax() const { return Highest().pass; }
    int AppendDefenseMax() const { return Highest().defense; }

    // Each of the three is none when the user has no such entry.
    Shared<Domain::Costume> Costume() const { return _costume; }
    Shared<Domain::OrvaneMapCharaStatus> OrvaneMapCharaStatus() const { return _orvaneMapCharaStatus; }
    Shared<Domain::ItemCharaStatus> ItemCharaStatus() const { return _itemCharaStatus; }
    int CostumeId() const;
    // What the member's bonds with the others add to each status.
    int TotalOrvaneCharaStatus() const { return _totalOrvaneCharaStatus; }

    void UpdateCostume(int costumeId);
    void UpdateOrvaneMapCharaStatus();
    void UpdateItemStatus();
    void UpdateOrvaneCharaStatus();

    // An empty slot gives the skill with id 0; one whose skill is not owned gives none.
    Shared<Skill> FieldSkill_1() const { return _fieldSkill_1.Get(); }
    Shared<Skill> FieldSkill_2() const { return _fieldSkill_2.Get(); }
    Shared<Skill> BenchSkill() const { return _benchSkill.Get(); }
    // `skillNum` 1 is the first slot, any other the second.
    void SetFieldSkillId(int skillId, int skillNum) { (skillNum == 1 ? _fieldSkill_1 : _fieldSkill_2) = {skillId}; }
    void SetBenchSkillId(int skillId) { _benchSkill = {skillId}; }
    bool IsEquipSkill(int skillId) const;
    int GetEquipFieldSkillNum(int status, int calcType) const;

private:
    struct Statuses {
        int shoot = 0, dribble = 0, pass = 0, defense = 0;

        // All 0 for none.
        template <class Source>
        static Statuses Of(const Shared<Source>& source);
        Statuses operator+(const Statuses& other) const;
        Statuses CappedBy(const Statuses& caps) const;
    };

    // Looks its skill up on first use, since the skills arrive after the members.
    struct SkillSlot {
        int skillId = 0;
        mutable Shared<Skill> skill{};

        Shared<Skill> Get() const;
    };

    Statuses Caps() const;
    Statuses BonusAboveCaps() const;
    Statuses Effective() const;
    Statuses Highest() const;

    Shared<const Master::MasterCharaRecord> _masterChara;
    Shared<const Master::MasterCharaParameterRecord> _masterCharaParameter;
    Shared<Domain::Costume> _costume;
    Shared<Domain::OrvaneMapCharaStatus> _orvaneMapCharaStatus;
    Shared<Domain::ItemCharaStatus> _itemCharaStatus;
    int _totalOrvaneCharaStatus = 0;
    SkillSlot _fieldSkill_1, _fieldSkill_2, _benchSkill;
};

// In the reply's order until a new member joins, and by id from then on.
class CharaList : public ModelList<Chara, &Chara::Record::charaId> {
public:
    explicit CharaList(const std::vector<Record>& responses);

    Shared<Chara> GetChara(int charaId) const { return Find(charaId); }
    const SharedList<Chara>& GetCharas() const { return _models; }
    bool IsChara(int charaId) const { return static_cast<bool>(Find(charaId)); }

    // Builds the member anew: whoever holds the old object goes on seeing the old values.
    void UpdateChara(const Record& response);
    void UpdateCharas(const std::vector<Record>& responses);
    // These relink the member concerned, if it is owned; the first only if it wears that costume.
    void UpdateCostume(int costumeId);
    void UpdateOrvaneMapCharaStatus(int charaId);
    void UpdateItemStatus(int charaId);

    // Stores the ids, so that the title can pick a member's voice before the next sign-in.
    void SetCharaListPreference() const;
};

}  // namespace Orvane::Domain
