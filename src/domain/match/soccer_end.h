// The outcome of a story or event match, which the server decides, and its holder from the match to the result screen.
#pragma once

#include "api/records/match.h"
#include "domain/match/result_character.h"
#include "domain/reward/reward_object.h"
#include "foundation/singleton.h"

namespace Orvane::Domain {

class Team;

class SoccerEnd {
public:
    explicit SoccerEnd(WebAPI::SoccerEndResponse soccerEnd);

    // Applies the reply to GlobalData; only the first call does.
    void UpdateGlobal();

    int Status() const { return _soccerEnd.status; }
    int TeamId() const { return _soccerEnd.teamId; }
    int TargetTeamId() const { return _soccerEnd.targetTeamId; }
    int UserScore() const { return _soccerEnd.userScore; }
    int TargetScore() const { return _soccerEnd.targetScore; }
    bool isWin() const { return UserScore() > TargetScore(); }
    bool isLose() const { return UserScore() < TargetScore(); }
    bool isDraw() const { return UserScore() == TargetScore(); }
    // Known once the reply has been applied.
    bool IsPlayingEndAdv() const { return _isPlayingEndAdv; }
    void SetIsPlayingEndAdv(bool isPlaying) { _isPlayingEndAdv = isPlaying; }

    // How the match went.
    int UserTotalShoot() const { return _soccerEnd.userTotalShoot; }
    int UserTotalDribble() const { return _soccerEnd.userTotalDribble; }
    int UserTotalPass() const { return _soccerEnd.userTotalPass; }
    int UserTotalDefense() const { return _soccerEnd.userTotalDefense; }
    int UserAllTotalStatus() const { return _soccerEnd.userAllTotalStatus; }
    int EnemyTotalShoot() const { return _soccerEnd.enemyTotalShoot; }
    int EnemyTotalDribble() const { return _soccerEnd.enemyTotalDribble; }
    int EnemyTotalPass() const { return _soccerEnd.enemyTotalPass; }
    int EnemyTotalDefense() const { return _soccerEnd.enemyTotalDefense; }
    int EnemyAllTotalStatus() const { return _soccerEnd.enemyAllTotalStatus; }
    int ShootDiff() const { return _soccerEnd.shootDiff; }
    int DribbleDiff() const { return _soccerEnd.dribbleDiff; }
    int PassDiff() const { return _soccerEnd.passDiff; }
    int DefenseDiff() const { return _soccerEnd.defenseDiff; }
    int AllDiff() const { return _soccerEnd.allDiff; }
    const std::vector<int>& InvokeFieldSkillIdList() const { return _soccerEnd.invokeFieldSkillIdList; }
    const std::vector<int>& InvokeBenchSkillIdList() const { return _soccerEnd.invokeBenchSkillIdList; }
    const WebAPI::Nullable<WebAPI::SoccerMangaResponse>& SoccerMangaResponse() const { return _soccerEnd.soccerManga; }
    const WebAPI::Nullable<WebAPI::SoccerEndGameDataResponse>& SoccerEndGameDataResponse() const {
        return _soccerEnd.soccerEndGameData;
    }

    // What it brought.
    int AddExp() const { return _soccerEnd.addExp; }
    int AddMp() const { return _soccerEnd.addMp; }
    int AddOrvane() const { return _soccerEnd.addOrvane; }
    int AddCharaOrvane() const { return _soccerEnd.addCharaOrvane; }
    const std::vector<RewardObject>& AddRewardList() const { return _addRewardList; }
    const std::vector<int>& ReleaseWazaCharaIdList() const { return _soccerEnd.releaseWazaCharaIdList; }
    const std::vector<WebAPI::EventMapPointResponse>& EMPList() const { return _soccerEnd.addEventPoints; }
    const std::vector<WebAPI::OrvaneMapCharaResponse>& OrvaneMapCharas() const { return _soccerEnd.orvaneMapCharas; }
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& OrvaneMapCostumes() const {
        return _soccerEnd.orvaneMapCostumes;
    }

    // How things stood before it. The user's two values are 0 when the reply lacks them.
    Shared<Team> SoccerPlayingTeam() const { return _soccerPlayingTeam; }
    const std::vector<ResultCharacter>& ResultCharacters() const { return _resultCharacters; }
    int BeforeUserLv() const { return _beforeUserLv; }
    int BeforeUserExp() const { return _beforeUserExp; }

private:
    void ReadBeforeResultData();
    void UpdateMembers() const;
    void UpdateStories() const;
    void UpdatePossessions() const;

    WebAPI::SoccerEndResponse _soccerEnd;
    std::vector<RewardObject> _addRewardList;
    std::vector<ResultCharacter> _resultCharacters;
    Shared<Team> _soccerPlayingTeam;
    int _beforeUserLv = 0, _beforeUserExp = 0;
    bool _isPlayingEndAdv = false, _isUpdate = false;
};

class GlobalSoccerEnd : public Halvery::Singleton<GlobalSoccerEnd> {
public:
    GlobalSoccerEnd() { Reset(); }

    // Forgets the last match, so that the next can be requested.
    void Reset();
    // Asks for the outcome of the current story's match, unless one is held already.
    void RequestSoccerEndAPI(int strategy);
    // Stores the markers from which an interrupted match is resumed, and applies the reply.
    void CallbackSoccerEndAPI(const WebAPI::SoccerEndResponse& response);

    // Stays false after a failed request.
    bool IsEndAPI() const { return _isEndAPI; }
    void SetIsEndAPI(bool isEnd) { _isEndAPI = isEnd; }
    Shared<SoccerEnd> SoccerResultData() const { return _soccerResultData; }
    void SetSoccerResultData(Shared<SoccerEnd> result) { _soccerResultData = std::move(result); }

    // The voices that this match's manga will play, which are loaded before it starts.
    const std::vector<int>& UseVoiceIdList() const { return _useVoiceIdList; }
    void EntryUseVoiceId(int voiceId) { _useVoiceIdList.push_back(voiceId); }

private:
    bool _isEndAPI = false;
    Shared<SoccerEnd> _soccerResultData;
    std::vector<int> _useVoiceIdList;
};

}  // namespace Orvane::Domain
