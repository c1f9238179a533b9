/*
 * Keeps the running state of a practice match and wraps the server's records for its dribble,
 * pass, shoot and defence games. The wrappers are built from the reply; positions from the master
 * tables are added afterwards through the SetMaster methods, and the status gaps stay 0 until
 * SetDiffStatus or SetMasterDefense works them out. SoccerGameData stores results by game, and its
 * score getters look these up to decide whether the score counts.
 */
#include "domain/match/soccer_game_data.h"

#include "base/strings.h"

namespace Orvane::Domain::SoccerGame {
namespace {

template <class Element, class Record>
std::vector<Element> Wrap(const std::vector<Record>& records) {
    // The iterator-pair constructor builds an Element directly from each record, which is why it
    // works with the wrappers' explicit constructors.
    return std::vector<Element>(records.begin(), records.end());
}

size_t IndexOf(DribblePhaseType phase) { return static_cast<size_t>(phase); }
// One comparison covers both ends: a phase of -1 becomes a huge size_t and fails the test just as
// 3 does.
bool IsPhase(DribblePhaseType phase) { return IndexOf(phase) < 3; }

}  // namespace

int SoccerGameData::GetGameResult(SoccerGameType type) const {
    const auto found = _resultDictionary.find(type);
    return found == _resultDictionary.end() ? ResultNone : found->second;
}

int SoccerGameData::GetDribblePhaseResult(DribblePhaseType phase) const {
    const auto found = _dribbleResultDictionary.find(phase);
    return found == _dribbleResultDictionary.end() ? ResultNone : found->second;
}

void SoccerGameData::SaveGameResult(SoccerGameType type, int result) {
    _beforeGameType = type;
    _resultDictionary[type] = result;
}

int SoccerGameData::GetOffenseScore() const {
    // With a score of 300, this gives 300 after a cleared shot and 0 after a failed or unplayed
    // one.
    return GetGameResult(SoccerGameType::SHOOT_PHASE) == ResultCleared ? _score : 0;
}

int SoccerGameData::GetDefenseScore() const {
    return GetGameResult(SoccerGameType::DEFENSE_PHASE) == ResultCleared ? _score : 0;
}

std::string SoccerGameData::ItemEntry(const RewardObject& item) {
    // Bars stand at both ends, so entries are appended without a separator: two of them read
    // "|2,15,3||2,16,1|".
    return fmt::format("|{0},{1},{2}|", static_cast<int>(item.objectType), item.objectId, item.objectNum);
}

DribbleData::DribbleData(const WebAPI::SoccerGameDribbleResponse& dribble)
    : _dribble(dribble),
      _charaDataList(Wrap<DribbleCharaData>(dribble.dribbleCharaList)),
      _enemyDataLists{Wrap<DribbleEnemyData>(dribble.defenseEnemyDataList1),
                      Wrap<DribbleEnemyData>(dribble.defenseEnemyDataList2),
                      Wrap<DribbleEnemyData>(dribble.defenseEnemyDataList3)},
      _itemDataLists{Wrap<DribbleItemData>(dribble.itemDataList1), Wrap<DribbleItemData>(dribble.itemDataList2),
                     Wrap<DribbleItemData>(dribble.itemDataList3)} {}

const DribbleCharaData* DribbleData::GetCharaData(int charaId) const {
    const auto found = std::ranges::find(_charaDataList, charaId, &DribbleCharaData::DribbleCharaId);
    // The pointer refers into _charaDataList, so it must not outlive this object.
    return found == _charaDataList.end() ? nullptr : &*found;
}

const std::vector<DribbleEnemyData>* DribbleData::GetEnemyDataList(DribblePhaseType phase) const {
    return IsPhase(phase) ? &_enemyDataLists.at(IndexOf(phase)) : nullptr;
}

const std::vector<DribbleItemData>* DribbleData::GetItemDataList(DribblePhaseType phase) const {
    return IsPhase(phase) ? &_itemDataLists.at(IndexOf(phase)) : nullptr;
}

const MasterDribblePosition& DribbleData::GetMasterDribblePosition(DribblePhaseType phase) const {
    return _masterDribblePositionDictionary.at(phase);
}

void DribbleData::SetMasterDribblePosition(const Master::MasterSoccerGameDribblePositionRecord& record) {
    // Phases are numbered by their place in the record, the first being PHASE1 at 0. Setting them
    // again replaces the earlier positions.
    for (size_t index = 0; const auto& phase : record.Phases)
        _masterDribblePositionDictionary.insert_or_assign(
            DribblePhaseType(index++), MasterDribblePosition{phase.Enemy1, phase.Enemy2, phase.Target1, phase.Target2});
}

PassData::PassData(const WebAPI::SoccerGamePassResponse& pass)
    : _pass(pass),
      _enemyDataList(Wrap<PassEnemyData>(pass.defenseEnemyDataList)),
      _characterDataList(Wrap<PassCharacterData>(pass.passCharacterList)) {}

void PassData::SetMasterPassPosition(const Master::MasterSoccerGamePassPositionRecord& record) {
    _masterPass = record;
    for (size_t index = 0; const Vec2 point : {record.Enemy1, record.Enemy2, record.Enemy3}) {
        // With two defenders the third point goes unused; a fourth defender would keep its default
        // position.
        if (index >= _enemyDataList.size()) break;
        _enemyDataList.at(index++).SetPosition(Vec3(point, 0));
    }
}

ShootData::ShootData(const WebAPI::SoccerGameShootResponse& shoot)
    : _shoot(shoot), _shootCharaList(Wrap<ShootCharaData>(shoot.shootCharaList)) {}

void ShootData::SetDiffStatus(float charaStatus) {
    // A keeper at 500 against a shooter at 420 gives 80; against 560 the difference of -60 becomes
    // 0.
    _statusDiff = std::max(0.0f, static_cast<float>(EnemyDefenseStatus()) - charaStatus);
}

int ShootData::PickShooter(int dribbleCharaId) const {
    // Must come first, since front() below needs a list that is not empty. With 3 and 9 listed,
    // dribbler 7 gives way to 3.
    if (_shootCharaList.empty()) return 0;
    const bool isListed =
        std::ranges::find(_shootCharaList, dribbleCharaId, &ShootCharaData::ShootCharaId) != _shootCharaList.end();
    return isListed ? dribbleCharaId : _shootCharaList.front().ShootCharaId();
}

bool CanKickOff(const DribbleData& dribble, const PassData& pass) {
    const int first = dribble.FirstCharaId();
    const auto& passers = pass.CharacterDataList();
    return dribble.GetCharaData(first) &&
           std::ranges::find(passers, first, &PassCharacterData::CharaId) != passers.end();
}

void DefenseData::SetMasterDefense(const Master::MasterSoccerGameDefenseBallPositionRecord& record) {
    // For "4,x,9" the list gains 4 and 9. It is not cleared first, so a second call adds its ids
    // after the earlier ones.
    for (const std::string& part : Split(record.enemyBallPosition, ','))
        if (const auto id = TryParseInt(part)) _positionList.push_back(*id);
    // A forward at 340 against a defender at 300 gives 40; the other way round gives 0.
    _statusDiff = std::max(0.0f, static_cast<float>(EnemyShootStatus() - DefenseStatusAfter()));
}

}  // namespace Orvane::Domain::SoccerGame
