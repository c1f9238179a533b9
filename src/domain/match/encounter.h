// Rival teams met in practice, each a practice match that can be played until its time limit.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class Encounter : public Model<WebAPI::SoccerGameEncounterResponse> {
public:
    static constexpr int NoEnemy = -1, NoLimit = -1;

    using Model::Model;

    int ManId() const { return _response.manId; }
    int EncounterEnemyId() const { return _response.encounterEnemyId; }
    int64_t EncounterTime() const { return _response.encounterTime; }
    int64_t GetLimitTime() const { return _response.soccerGameLimitTime; }
    // Whether its time has not run out; with `isReject`, it must have an opponent too.
    bool IsSoccerGame(bool isReject) const;
};

// The oldest first. An encounter whose time has run out stays.
class EncounterList : public ModelList<Encounter, &Encounter::Record::manId> {
public:
    explicit EncounterList(const std::vector<Record>& responses);

    Shared<Encounter> GetEncounter(int manId) const { return Find(manId); }
    // With `isTimeLimit`, only those that can be played.
    SharedList<Encounter> GetEncounters(bool isTimeLimit) const;
    bool IsEncounter(bool isReject) const;

    // A known encounter keeps its place.
    void UpdateEncounter(const Record& response);
    void UpdateEncounters(const std::vector<Record>& responses);
    void Reject(int rejectManId);
};

}  // namespace Orvane::Domain
