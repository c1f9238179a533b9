// The account's small records: settings, game parameters, tutorial progress, one-time flags and the hand-over code.
#pragma once

#include "api/records/account.h"
#include "config/tutorial_progress.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class UserConfig : public Model<WebAPI::UserConfigResponse> {
public:
    using Model::Model;

    float bgmVolume() const { return _response.bgmVolume; }
    float seVolume() const { return _response.seVolume; }
    float voiceVolume() const { return _response.voiceVolume; }
    int isNotification() const { return _response.isNotification; }
    int textSpeed() const { return _response.textSpeed; }
    int isAdvSkip() const { return _response.isAdvSkip; }
    int isAdvAuto() const { return _response.isAdvAuto; }

    void SetBgmVolume(float volume) { _response.bgmVolume = volume; }
    void SetSeVolume(float volume) { _response.seVolume = volume; }
    void SetVoiceVolume(float volume) { _response.voiceVolume = volume; }
    void SetIsNotification(int isOn) { _response.isNotification = isOn; }
    void SetTextSpeed(int speed) { _response.textSpeed = speed; }
    void SetIsAdvSkip(int isOn) { _response.isAdvSkip = isOn; }
    void SetIsAdvAuto(int isOn) { _response.isAdvAuto = isOn; }
};

class RecoveryCPDaily : public Model<WebAPI::RecoveryCPDailyResponse> {
public:
    using Model::Model;
    // The game day of the last free recovery, in the form of TimeUtil::GetDaily.
    std::string daily() const { return _response.daily; }
};

// Game parameters that the server sets.
class GameDefine : public Model<WebAPI::GameDefineResponse> {
public:
    using Model::Model;

    // The growth of a practice, by its number of members.
    int PracticeCharaStatusOne() const { return _response.practiceCharaStatusOne; }
    int PracticeCharaStatusTwo() const { return _response.practiceCharaStatusTwo; }
    int PracticeCharaStatusThree() const { return _response.practiceCharaStatusThree; }
    int PracticeCharaStatusUserRankBonus() const { return _response.practiceCharaStatusUserRankBonus; }
    // Multiplies a gift's effect on a member who likes it.
    float LittlePresentFavoriteRate() const { return _response.littlePresentFavoriteRate; }
    // The bond that a partner needs with the club-room member.
    int PartnerCharaOrvane() const { return _response.partnerCharaOrvane; }
};

class UserTutorial : public Model<WebAPI::TutorialResponse> {
public:
    using Model::Model;

    int Progress() const { return _response.progress; }
    bool IsOrvaneMapSceneTutorial() const {
        return Progress() == TutorialProgress::OrvaneMap || Progress() == TutorialProgress::OrvaneMapAfterScenario;
    }
    bool IsSoccerGameResultTutorial() const { return Progress() == TutorialProgress::SoccerGameResult; }
    bool IsTutorialEnd() const { return Progress() >= TutorialProgress::End; }
};

// A prompt or guide that the user has seen.
class UserSave : public Model<WebAPI::UserSaveResponse> {
public:
    enum SaveTypeId : int {
        NAME_CHANGE = 1,
        TEAM_EDIT_TIPS,
        MAINSTORY_INDUCTION,
        LOSED_PRACTICE_GUIDE,
        STORE_REVIEW,
        ROOM_TIPS,
    };

    using Model::Model;
    int SaveId() const { return _response.saveId; }
};

class UserSaveList : public ModelList<UserSave, &UserSave::Record::saveId> {
public:
    using ModelList::ModelList;

    void UpdateUserSave(const Record& response);
    bool isSave(int saveId) const { return static_cast<bool>(Find(saveId)); }
};

// The code with which another device can take the account over.
class UserMigration : public Model<WebAPI::MigrationResponse> {
public:
    using Model::Model;

    std::string Code() const { return _response.code; }
    std::string Pass() const { return _response.pass; }
    int64_t ValidTime() const { return _response.validTime; }
    // Whether there is a code and it has not expired.
    bool IsCodeCreated() const;
};

}  // namespace Orvane::Domain
