// The bonuses that some skills and costumes carry during an event. They come from the server at sign-in.
#pragma once

#include "api/records/account.h"
#include "domain/common/model.h"
#include "domain/common/rules.h"

namespace Orvane::Domain {

template <class SpecialRecord>
class EventSpecial : public Model<SpecialRecord> {
public:
    // What the bonus raises.
    static constexpr int STATUS_EMP = 1, EVENT_SOCCER_GAME_ENCOUNTER = 2;
    // The bonus is added, or is a percentage of the base value.
    static constexpr int CALC_TYPE_ADD = 1, CALC_TYPE_MULTIPLY = 2;

    using Model<SpecialRecord>::Model;

    int EventId() const { return this->_response.eventId; }
    int Status() const { return this->_response.status; }
    int Value() const { return this->_response.value; }
    int MaxValue() const { return this->_response.maxValue; }
    int64_t MaxDuplicate() const { return this->_response.maxDuplicate; }
    int64_t CalcType() const { return this->_response.calcType; }
    bool IsCalcTypeAdd() const { return CalcType() == CALC_TYPE_ADD; }
    bool IsCalcTypeMultiply() const { return CalcType() == CALC_TYPE_MULTIPLY; }

protected:
    float ValueFor(int duplicates) const { return ValueByDuplicates(Value(), MaxValue(), duplicates, MaxDuplicate()); }
};

class MasterSkillSpecial : public EventSpecial<WebAPI::MasterSkillSpecialResponse> {
public:
    using EventSpecial::EventSpecial;

    int SkillId() const { return _response.skillId; }
    float SkillValue(int skillDuplicateCount) const { return ValueFor(skillDuplicateCount); }
};

class MasterCostumeSpecial : public EventSpecial<WebAPI::MasterCostumeSpecialResponse> {
public:
    static constexpr int EVENT_TEAM_ENCOUNTER = 3;

    using EventSpecial::EventSpecial;

    int CostumeId() const { return _response.costumeId; }
    float CostumeValue(int costumeDuplicateCount) const { return ValueFor(costumeDuplicateCount); }
};

class MasterSkillSpecialList
    : public ModelList<MasterSkillSpecial, &MasterSkillSpecial::Record::eventId, &MasterSkillSpecial::Record::skillId> {
public:
    using ModelList::ModelList;

    Shared<MasterSkillSpecial> GetSkillSpecial(int eventId, int skillId) const { return Find(eventId, skillId); }
    // That of the first running event that has one for the skill.
    Shared<MasterSkillSpecial> GetNowEventSkillSpecial(int skillId) const;
    const SharedList<MasterSkillSpecial>& GetAll() const { return _models; }

    void UpdateSkillSpecial(const Record& response);
    void UpdateSkillSpecials(const std::vector<Record>& responses);
};

class MasterCostumeSpecialList : public ModelList<MasterCostumeSpecial, &MasterCostumeSpecial::Record::eventId,
                                                  &MasterCostumeSpecial::Record::costumeId> {
public:
    using ModelList::ModelList;

    Shared<MasterCostumeSpecial> GetCostumeSpecial(int eventId, int costumeId, int status) const;
    // All that the costume has in running events.
    SharedList<MasterCostumeSpecial> GetNowEventCostumeSpecialList(int costumeId) const;
    const SharedList<MasterCostumeSpecial>& GetAll() const { return _models; }

    // These match by event and costume, whatever the status.
    void UpdateCosutumeSpecial(const Record& response);
    void UpdateCosutumeSpecials(const std::vector<Record>& responses);
};

}  // namespace Orvane::Domain
