// A practice run as the server decided it: the request that asks for it, and the reply, which the practice screen
// reads for its panels and applies to GlobalData once.
#pragma once

#include <optional>

#include "api/records/practice.h"
#include "foundation/singleton.h"

namespace Orvane::Domain {

class PracticeExecute {
public:
    explicit PracticeExecute(WebAPI::PracticeExecuteResponse response);

    // Applies the reply to GlobalData; only the first call does. The coach's rank and experience from just before are
    // kept for the panels that count up from them.
    void UpdateGlobal();

    bool IsSuccess() const { return _practiceExecuteResponse.isSuccess == 1; }
    int PracticeType() const { return _practiceExecuteResponse.practiceType; }
    int Variation() const { return _practiceExecuteResponse.variation; }
    int AddExp() const { return _practiceExecuteResponse.addExp; }
    int AddOrvane() const { return _practiceExecuteResponse.addOrvane; }
    int AddCostumeExp() const { return _practiceExecuteResponse.addCostumeExp; }
    int CostumeLvUpArrival() const { return _practiceExecuteResponse.costumeLvUpArrival; }
    int CostumeLvMax() const { return _practiceExecuteResponse.costumeLvMax; }
    int NumberPeople() const { return _numberPeople; }
    // The members who practised, in the reply's order.
    const std::vector<int>& CharaIdList() const { return _charaIdList; }
    const std::vector<int>& WazaOpenCharaIds() const { return _practiceExecuteResponse.wazaOpenCharaIds; }
    const std::vector<WebAPI::OrvaneMapCharaResponse>& OrvaneMapCharas() const {
        return _practiceExecuteResponse.orvaneMapCharas;
    }
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& OrvaneMapCostumes() const {
        return _practiceExecuteResponse.orvaneMapCostumes;
    }
    const std::vector<WebAPI::SoccerGameEncounterResponse>& Encounters() const {
        return _practiceExecuteResponse.encounters;
    }
    bool IsEncount() const { return !Encounters().empty(); }
    // Throws without an encounter.
    const WebAPI::SoccerGameEncounterResponse& Encounter() const { return Encounters().at(0); }
    bool IsEncountMax() const { return _practiceExecuteResponse.isEncountMax == 1; }
    int BeforeUserLv() const { return _beforeUserLv; }
    int BeforeUserExp() const { return _beforeUserExp; }

    // Null for a member who is not in the reply.
    const WebAPI::CharaResponse* GetUpdateCharaResponseFromCharaId(int charaId) const;
    // The story unlocked by a success; none when the reply carries no readable scenario, and then none is played.
    std::optional<int> GetScenarioId() const;
    bool IsOrvaneMapAutoOpen() const { return !OrvaneMapCharas().empty() || !OrvaneMapCostumes().empty(); }
    // Whether the reply is about one to three of the members that were sent, each once. The screen shows no other.
    bool IsForMembers(const std::vector<int>& sentCharaIds) const;

private:
    WebAPI::PracticeExecuteResponse _practiceExecuteResponse;
    bool _isUpdate = false;
    int _numberPeople = 0;
    std::vector<int> _charaIdList;
    int _beforeUserLv = 0, _beforeUserExp = 0;
};

// Sends one practice and holds its result until the screen has shown it. A holder whose reply has come sends no more.
class GlobalPracticeExecute : public Halvery::Singleton<GlobalPracticeExecute> {
public:
    GlobalPracticeExecute();

    // An empty place is 0. `status` is the kind: 1 shoot, 2 dribble, 3 pass, 4 defense.
    void RequestPracticeExecute2API(int charaId0, int charaId1, int charaId2, int status);
    // The two-member form, which the screen does not send.
    void RequestPracticeExecuteAPI(int charaId0, int charaId1);
    void CallbackPracticeExecuteAPI(const WebAPI::PracticeExecuteResponse& response);

    // Stays false after a failed request.
    bool IsEndAPI() const { return _isEndAPI; }
    // Empty until the reply has come.
    Shared<PracticeExecute> PracticeResultData() const { return _practiceResultData; }

private:
    bool _isEndAPI = false;
    Shared<PracticeExecute> _practiceResultData;
};

}  // namespace Orvane::Domain
