// One practice match as its mini-games see it: which game is on, how each one ended, the running score and the items
// picked up, and read-only views of what the start reply and the position tables hold for each game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/records/soccer_game.h"
#include "base/geometry.h"
#include "domain/reward/reward_object.h"
#include "master/tables/practice_tables.h"

namespace Orvane::Domain::SoccerGame {

// RESULT is the end of the match, not a fifth game.
enum class SoccerGameType : int32_t {
    NONE = 0,
    DRIBBLE_PHASE = 1,
    PASS_PHASE = 2,
    SHOOT_PHASE = 3,
    DEFENSE_PHASE = 4,
    RESULT = 99,
};

enum class DribblePhaseType : int32_t { PHASE1 = 0, PHASE2 = 1, PHASE3 = 2 };

// A game's result: not played, failed or cleared.
inline constexpr int ResultNone = -1, ResultFailed = 0, ResultCleared = 1;

class SoccerGameData {
public:
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }
    SoccerGameType BeforeGameType() const { return _beforeGameType; }
    void SetBeforeGameType(SoccerGameType type) { _beforeGameType = type; }
    SoccerGameType GameType() const { return _gameType; }
    const std::string& ItemStringData() const { return _itemStringData; }
    void SetItemStringData(std::string items) { _itemStringData = std::move(items); }
    int ShootCharaId() const { return _shootCharaId; }
    int DribbleCharaId() const { return _dribbleCharaId; }
    DribblePhaseType DribblePhase() const { return _dribblePhase; }

    int GetGameResult(SoccerGameType type) const;
    int GetDribblePhaseResult(DribblePhaseType phase) const;
    // Also makes `type` the game that ended last.
    void SaveGameResult(SoccerGameType type, int result);
    void SaveDribblePhaseResult(DribblePhaseType phase, int result) { _dribbleResultDictionary[phase] = result; }

    void SetPlayGameType(SoccerGameType type) { _gameType = type; }
    void SetDribblePhase(DribblePhaseType phase) { _dribblePhase = phase; }
    void SetShootCharaId(int id) { _shootCharaId = id; }
    void SetDribbleCharaId(int id) { _dribbleCharaId = id; }

    void AddScore(int score) { _score += score; }
    void AddItemData(std::string_view itemData) { _itemStringData += itemData; }
    // Each counts only when the game it names was cleared, and then carries every earlier clear.
    int GetOffenseScore() const;
    int GetDefenseScore() const;

    // "|type,id,amount|", the form in which each picked item is reported.
    static std::string ItemEntry(const RewardObject& item);

private:
    int _score = 0;
    SoccerGameType _beforeGameType = SoccerGameType::NONE;
    SoccerGameType _gameType = SoccerGameType::NONE;
    std::string _itemStringData;
    int _shootCharaId = 0;
    int _dribbleCharaId = 0;
    DribblePhaseType _dribblePhase = DribblePhaseType::PHASE1;
    std::map<SoccerGameType, int> _resultDictionary;
    std::map<DribblePhaseType, int> _dribbleResultDictionary;
};

class DribbleCharaData {
public:
    explicit DribbleCharaData(WebAPI::SoccerGameDribbleCharaResponse chara) : _dribbleChara(std::move(chara)) {}
    int DribbleCharaId() const { return _dribbleChara.dribbleCharaId; }
    int DribbleStatusAfter() const { return _dribbleChara.dribbleStatusAfter; }
    int DribbleStatusBefore() const { return _dribbleChara.dribbleStatusBefore; }
    int WazaId() const { return _dribbleChara.wazaId; }

private:
    WebAPI::SoccerGameDribbleCharaResponse _dribbleChara;
};

class DribbleEnemyData {
public:
    explicit DribbleEnemyData(WebAPI::SoccerGameDribbleEnemyResponse enemy) : _enemy(std::move(enemy)) {}
    int EnemyCharaId() const { return _enemy.enemyCharaId; }
    float DribbleStatus() const { return static_cast<float>(_enemy.dribbleStatus); }

private:
    WebAPI::SoccerGameDribbleEnemyResponse _enemy;
};

class DribbleItemData {
public:
    explicit DribbleItemData(WebAPI::SoccerGameDribbleItemResponse item)
        : _item(std::move(item)), _reward(_item.objectType, _item.itemId, _item.itemNum) {}
    int ObjectType() const { return _item.objectType; }
    int ItemId() const { return _item.itemId; }
    int ItemNum() const { return _item.itemNum; }
    int PositionX() const { return _item.positionX; }
    int PositionY() const { return _item.positionY; }
    const Domain::RewardObject& RewardObject() const { return _reward; }

private:
    WebAPI::SoccerGameDribbleItemResponse _item;
    Domain::RewardObject _reward;
};

// Where the two defenders stand and the two points the dribbler runs for, in one stretch of the course.
struct MasterDribblePosition {
    Vec2 Enemy1Position{}, Enemy2Position{}, Target1Position{}, Target2Position{};
};

class DribbleData {
public:
    explicit DribbleData(const WebAPI::SoccerGameDribbleResponse& dribble);

    int FirstCharaId() const { return _dribble.dribbleFirstCharaId; }
    const std::vector<DribbleCharaData>& CharaDataList() const { return _charaDataList; }
    const DribbleCharaData* GetCharaData(int charaId) const;
    // None for a phase out of range.
    const std::vector<DribbleEnemyData>* GetEnemyDataList(DribblePhaseType phase) const;
    const std::vector<DribbleItemData>* GetItemDataList(DribblePhaseType phase) const;
    // Throws until the positions are set.
    const MasterDribblePosition& GetMasterDribblePosition(DribblePhaseType phase) const;
    void SetMasterDribblePosition(const Master::MasterSoccerGameDribblePositionRecord& record);

private:
    WebAPI::SoccerGameDribbleResponse _dribble;
    std::vector<DribbleCharaData> _charaDataList;
    std::array<std::vector<DribbleEnemyData>, 3> _enemyDataLists;
    std::array<std::vector<DribbleItemData>, 3> _itemDataLists;
    std::map<DribblePhaseType, MasterDribblePosition> _masterDribblePositionDictionary;
};

class PassCharacterData {
public:
    explicit PassCharacterData(WebAPI::SoccerGamePassCharaResponse chara) : _passCharacter(std::move(chara)) {}
    int CharaId() const { return _passCharacter.charaId; }
    int PassStatusAfter() const { return _passCharacter.passStatusAfter; }
    int PassStatusBefore() const { return _passCharacter.passStatusBefore; }
    int WazaId() const { return _passCharacter.wazaId; }
    Vec3 InitPosition() const { return _initPosition; }
    void SetPosition(Vec3 position) { _initPosition = position; }

private:
    WebAPI::SoccerGamePassCharaResponse _passCharacter;
    Vec3 _initPosition{};
};

class PassEnemyData {
public:
    explicit PassEnemyData(WebAPI::SoccerGamePassEnemyResponse enemy) : _enemy(std::move(enemy)) {}
    int EnemyCharaId() const { return _enemy.enemyCharaId; }
    int PassStatus() const { return _enemy.passStatus; }
    Vec3 InitPosition() const { return _initPosition; }
    void SetPosition(Vec3 position) { _initPosition = position; }

private:
    WebAPI::SoccerGamePassEnemyResponse _enemy;
    Vec3 _initPosition{};
};

class PassData {
public:
    explicit PassData(const WebAPI::SoccerGamePassResponse& pass);

    std::vector<PassCharacterData>& CharacterDataList() { return _characterDataList; }
    const std::vector<PassCharacterData>& CharacterDataList() const { return _characterDataList; }
    std::vector<PassEnemyData>& EnemyDataList() { return _enemyDataList; }
    const std::vector<PassEnemyData>& EnemyDataList() const { return _enemyDataList; }
    // Empty until the positions are set.
    const std::optional<Master::MasterSoccerGamePassPositionRecord>& MasterPassPosition() const { return _masterPass; }
    // Places the first three defenders; the receivers' places are the pass game's to set.
    void SetMasterPassPosition(const Master::MasterSoccerGamePassPositionRecord& record);

private:
    WebAPI::SoccerGamePassResponse _pass;
    std::vector<PassEnemyData> _enemyDataList;
    std::vector<PassCharacterData> _characterDataList;
    std::optional<Master::MasterSoccerGamePassPositionRecord> _masterPass;
};

class ShootCharaData {
public:
    explicit ShootCharaData(WebAPI::SoccerGameShootCharaResponse chara) : _shootChara(std::move(chara)) {}
    int ShootCharaId() const { return _shootChara.shootCharaId; }
    int ShootStatusAfter() const { return _shootChara.shootStatusAfter; }
    int ShootStatusBefore() const { return _shootChara.shootStatusBefore; }
    int WazaId() const { return _shootChara.wazaId; }
    int PenetrateRate() const { return _shootChara.penetrateRate / 100; }

private:
    WebAPI::SoccerGameShootCharaResponse _shootChara;
};

class ShootData {
public:
    explicit ShootData(const WebAPI::SoccerGameShootResponse& shoot);

    const std::vector<ShootCharaData>& ShootCharaList() const { return _shootCharaList; }
    int EnemyGoalKeeperId() const { return _shoot.enemyGoalKeeperId; }
    int EnemyDefenseStatus() const { return _shoot.enemyDefenseStatus; }
    float StatusDiff() const { return _statusDiff; }
    // How far the keeper outclasses the shooter; never below 0.
    void SetDiffStatus(float charaStatus);
    // For a match that begins with the shot: the dribbler when listed, else the first; 0 for an empty list.
    int PickShooter(int dribbleCharaId) const;

private:
    WebAPI::SoccerGameShootResponse _shoot;
    std::vector<ShootCharaData> _shootCharaList;
    float _statusDiff = 0;
};

class DefenseData {
public:
    explicit DefenseData(WebAPI::SoccerGameDefenseResponse defense) : _defense(std::move(defense)) {}

    int DefenseCharaId() const { return _defense.defenseCharaId; }
    int DefenseStatusAfter() const { return _defense.defenseStatusAfter; }
    int DefenseStatusBefore() const { return _defense.defenseStatusBefore; }
    int WazaId() const { return _defense.wazaId; }
    int EnemyForwardCharaID() const { return _defense.enemyForwardCharaID; }
    int EnemyShootStatus() const { return _defense.enemyShootStatus; }
    float StatusDiff() const { return _statusDiff; }
    const std::vector<int>& PositionIdList() const { return _positionList; }
    // Reads the points the forward shoots from, in order; a part that is no number is skipped.
    void SetMasterDefense(const Master::MasterSoccerGameDefenseBallPositionRecord& record);

private:
    WebAPI::SoccerGameDefenseResponse _defense;
    std::vector<int> _positionList;
    float _statusDiff = 0;
};

// Whether the first dribbler is listed to dribble and to pass, as the first games need.
bool CanKickOff(const DribbleData& dribble, const PassData& pass);

}  // namespace Orvane::Domain::SoccerGame
