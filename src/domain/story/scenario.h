// Story scenes: what their ids say, and which of them the server has unlocked for the user.
#pragma once

#include "api/records/compact.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

// Ten digits, of which the first two are the type. What a type does not hold is 0.
class ScenarioId {
public:
    // The other eight digits, by type.
    enum Type : int {
        MainStory = 1,  // part, chapter, episode, half
        PairBond,       // member, two unused, partner, episode
        CostumeStory,   // six of the costume, episode
        EventEpisode,   // four of the event, member, episode
        Promotion,      // member, promotion type, four of the episode; general comments too
    };

    explicit ScenarioId(int scenarioId);

    int GetId() const { return _id; }
    int ScnearioType() const { return _type; }
    int CharaId() const { return _charaId; }
    int TargetCharaId() const { return _targetCharaId; }
    int Episode() const { return _episode; }
    int Part() const { return _part; }
    int Chapter() const { return _chapter; }
    int Half() const { return _half; }
    int CostumeId() const { return _costumeId; }
    int EventId() const { return _eventId; }
    int PromotionType() const { return _promotionType; }

private:
    int _id;
    int _type = 0, _charaId = 0, _targetCharaId = 0, _episode = 0, _part = 0, _chapter = 0, _half = 0;
    int _costumeId = 0, _eventId = 0, _promotionType = 0;
};

class Scenario : public Model<WebAPI::ScenarioResponse> {
public:
    using Model::Model;

    int ScenarioId() const { return _response.scenarioId; }
    int ReadFlag() const { return _response.readFlag; }
    // Whether the choice with this index, from 0, was ever taken.
    bool GetSelectedFlag(int index) const;
};

// Built and merged from compact strings. A scenario is unlocked exactly when it has a record here.
class ScenarioList : public ModelList<Scenario, &Scenario::Record::scenarioId> {
public:
    explicit ScenarioList(const std::vector<std::string>& responses);

    Shared<Scenario> GetScenario(int scenarioId) const { return Find(scenarioId); }
    const SharedList<Scenario>& GetScenarios() const { return _models; }
    bool IsUnlockScenario(int scenarioId) const { return static_cast<bool>(Find(scenarioId)); }
    bool IsRead(int scenarioId) const;

    void UpdateScenario(std::string_view response);
    void UpdateScenarios(const std::vector<std::string>& responses);
};

}  // namespace Orvane::Domain
