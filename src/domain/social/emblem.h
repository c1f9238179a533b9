// The titles that the user has earned, and those of them that have yet to be announced.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"
#include "master/tables/challenge_tables.h"

namespace Orvane::Domain {

class Emblem : public Model<WebAPI::EmblemResponse> {
public:
    // Throws for a title that the table lacks.
    explicit Emblem(const Record& response);

    int EmblemId() const { return _response.emblemId; }
    int NewFlag() const { return _response.newFlag; }
    std::string Name() const { return _masterEmblem->name; }
    std::string Description() const { return _masterEmblem->description; }
    int Rarity() const { return _masterEmblem->rarity; }
    Master::EmblemConditionId EmblemConditionId() const { return _masterEmblem->emblem_condition_id; }
    std::string EmblemConditionValue() const { return _masterEmblem->emblem_condition_value; }

private:
    Shared<const Master::MasterEmblemRecord> _masterEmblem;
};

// A title that the table lacks is logged and left out, since there would be nothing to show of it.
class EmblemList : public ModelList<Emblem, &Emblem::Record::emblemId> {
public:
    explicit EmblemList(const std::vector<Record>& responses) { UpdateEmblems(responses); }

    Shared<Emblem> GetEmblem(int emblemId) const { return Find(emblemId); }
    bool IsGetEmblem(int emblemId) const { return static_cast<bool>(Find(emblemId)); }
    void UpdateEmblem(const Record& response);
    void UpdateEmblems(const std::vector<Record>& responses);

    // Queues owned titles for the announcement, so merge them first. One queued twice is announced twice.
    void UpdateNoticeEmblem(int emblemId);
    void UpdateNoticeEmblem(const std::vector<Record>& responses);
    const SharedList<Emblem>& GetNoticeEmblemList() const { return _noticeEmblemList; }
    Shared<Emblem> GetNoticeEmblem(Master::EmblemConditionId conditionId) const;
    void DeleteNoticeEmblemList() { _noticeEmblemList.clear(); }

private:
    SharedList<Emblem> _noticeEmblemList;
};

}  // namespace Orvane::Domain
