// The outcome of a practice match, which the server decides from the scores and items the client reports, and its
// holder from the match scene to the result screen.
#pragma once

#include "api/soccer_game.h"
#include "domain/match/result_character.h"
#include "domain/reward/reward_object.h"
#include "foundation/singleton.h"

namespace Orvane::Domain {

class Team;

// What `GameResult` means.
enum class GameResultType : int { NONE = -1, LOSE = 0, WIN = 1, BIGVICTORY = 2, FULLVICTORY = 3, DRAW = 4 };

class SoccerGameEnd {
public:
    explicit SoccerGameEnd(WebAPI::SoccerGameEndAPIResponse soccerGameEnd);

    // Applies the reply to GlobalData; only the first call does.
    void UpdateGlobal();

    int GameResult() const { return _soccerGameEnd.gameResult; }
    int AddExp() const { return _soccerGameEnd.addExp; }
    int AddMp() const { return _soccerGameEnd.addMp; }
    int AddOrvane() const { return _soccerGameEnd.addOrvane; }
    int AddCharaOrvane() const { return _soccerGameEnd.addCharaOrvane; }
    const std::vector<int>& ReleaseWazaCharaIdList() const { return _soccerGameEnd.releaseWazaCharaIdList; }
    const std::vector<int>& PlayCharaIdList() const { return _soccerGameEnd.playCharaIdList; }
    int SoccerGameEventPoint() const { return _soccerGameEnd.soccerGameEventPoint; }
    int AddOffenseScore() const { return _soccerGameEnd.addOffenseScore; }
    int AddDefenseScore() const { return _soccerGameEnd.addDefenseScore; }
    const std::vector<WebAPI::EventMapPointResponse>& EMPList() const { return _soccerGameEnd.addEventPoints; }
    const std::vector<WebAPI::OrvaneMapCharaResponse>& OrvaneMapCharas() const {
        return _soccerGameEnd.orvaneMapCharas;
    }
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& OrvaneMapCostumes() const {
        return _soccerGameEnd.orvaneMapCostumes;
    }

    // Each is (member, skill).
    const std::vector<std::vector<int>>& InvokeFieldSkillIdList() const { return _invokeFieldSkillIdList; }
    const std::vector<std::vector<int>>& InvokeBenchSkillIdList() const { return _invokeBenchSkillIdList; }
    const std::vector<RewardObject>& AddRewardList() const { return _addRewardList; }
    const std::vector<RewardObject>& AddEventRewardList() const { return _addEventRewardList; }

    // How things stood before the match. The coach's two values are 0 when the reply lacks them.
    const std::vector<ResultCharacter>& ResultCharacters() const { return _resultCharacters; }
    int BeforeUserLv() const { return _beforeUserLv; }
    int BeforeUserExp() const { return _beforeUserExp; }
    // Empty when the reply lacks the team.
    Shared<Team> SoccerPlayingTeam() const { return _soccerPlayingTeam; }

private:
    void ReadInvokedSkills();

    std::vector<std::vector<int>> _invokeFieldSkillIdList, _invokeBenchSkillIdList;
    std::vector<RewardObject> _addRewardList, _addEventRewardList;
    std::vector<ResultCharacter> _resultCharacters;
    int _beforeUserLv = 0, _beforeUserExp = 0;
    Shared<Team> _soccerPlayingTeam;
    WebAPI::SoccerGameEndAPIResponse _soccerGameEnd;
    bool _isUpdate = false;
};

class GlobalSoccerGameEnd : public Halvery::Singleton<GlobalSoccerGameEnd> {
public:
    // Forgets the last match, so that the next can be requested.
    void Reset();
    // Sends the end of the match once: a second call while the first is on its way sends nothing either. After a
    // request that failed, the next call sends again.
    void RequestSoccerGameEndAPI(int scoreId, int offenseScore, int defenseScore, std::string itemList);
    void CallbackSoccerGameEndAPI(const WebAPI::SoccerGameEndAPIResponse& response);

    // Stays false after a failed request.
    bool IsEndAPI() const { return _isEndAPI; }
    Shared<SoccerGameEnd> SoccerResultData() const { return _soccerResultData; }

private:
    bool _isEndAPI = false;
    WebAPI::SentRequest<WebAPI::SoccerGameEndAPI> _request;
    Shared<SoccerGameEnd> _soccerResultData;
};

}  // namespace Orvane::Domain
