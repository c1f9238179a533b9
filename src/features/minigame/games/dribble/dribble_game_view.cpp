/*
 * Runs the dribble game from loading to its saved result. Initialize fills the field for the
 * stretch in _phase and starts Ready, which sets _isReady once the pictures are loaded; StartGame
 * then opens play. While _isEnd is true OnUpdate does nothing, and the routines clear it when play
 * may go on. UseDribble, FailedGame and ClearGame spend the points and settle the outcome, with
 * _isDecided marking a final one. A goal before the last stretch goes through PhaseClear, which
 * moves _phase on, scrolls the field and opens play again.
 */
#include "features/minigame/games/dribble/dribble_game_view.h"

#include "engine/widgets/text.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View::SoccerGame {

using Domain::SoccerGame::DribblePhaseType;
using Domain::SoccerGame::SoccerGameType;

void DribbleGameView::Initialize(SoccerGameHost& host, const MiniGameRecords& records) {
    SetHost(host);
    _dribbleData = records.dribble;
    auto& data = Host().GetGameData();
    // The stretch comes from the game data, so play can begin at a later one. It has to be set
    // before InitEnemy, InitItem and InitNavigate, which look up their places by it.
    _phase = data.DribblePhase();
    _isReady = false;
    _isEnd = true;
    _isDecided = false;
    // Each dribble game of a match starts with the field as laid out, whichever picture an earlier one left in front.
    _backGround1->SetLocalPosition({0, 0, 0});
    _backGround2->SetLocalPosition({FIELD_WIDTH, 0, 0});
    // BackGroundScroll puts the picture that has left the screen back here, ready to come in from
    // the right again.
    _spareBgPosition = _backGround2->LocalPosition();
    _goalView->Initialize(*this);
    _goalView->GetNode().SetActive(true);

    const auto* chara = _dribbleData->GetCharaData(data.DribbleCharaId());
    // The scene checks before play that the dribbler is listed.
    if (!chara) Throw("the dribble lists no member {}", data.DribbleCharaId());
    _charaData = *chara;
    _playerDribble = _charaData->DribbleStatusBefore();
    InitEnemy();
    _playerView->Initialize(*this, *_charaData);
    _playerView->SetUseCount(5);
    InitItem();
    InitNavigate();
    ShowObject();

    if (const auto master = Master::MasterDataManager::Instance()->MasterChara()->TryFind(_charaData->DribbleCharaId()))
        _charaStatusView->SetCharaName(master->Name);
    _charaStatusView->SetScore(data.Score());
    _charaStatusView->LoadCharaIcon(_charaData->DribbleCharaId(), false, false);
    _countSet = COUNT_SET_INIT;
    _isWazaInvoke = false;
    // Ready comes last because it waits for the pictures of the figures set up above.
    StartRoutine(Ready());
}

void DribbleGameView::InitEnemy() {
    const auto& place = _dribbleData->GetMasterDribblePosition(_phase);
    const auto* enemies = _dribbleData->GetEnemyDataList(_phase);
    // The first view takes Enemy1Position and the second Enemy2Position. A null list leaves both
    // inactive, and the loops that move, sort or await defenders pass over inactive ones.
    for (size_t i = 0; i < _enemyViewList.size(); ++i) {
        // A stretch with one defender shows one.
        const bool isUsed = enemies && i < enemies->size();
        _enemyViewList[i]->GetNode().SetActive(isUsed);
        if (!isUsed) continue;
        _enemyViewList[i]->Initialize(*this, enemies->at(i));
        _enemyViewList[i]->SetPosition(i == 0 ? place.Enemy1Position : place.Enemy2Position);
    }
}

int DribbleGameView::ItemCount() const {
    const auto* items = _dribbleData->GetItemDataList(_phase);
    // A null list counts as no items, and entries beyond ITEM_SLOTS are left out: six listed items
    // give 4.
    return items ? std::min(static_cast<int>(items->size()), ITEM_SLOTS) : 0;
}

void DribbleGameView::InitItem() {
    const auto* items = _dribbleData->GetItemDataList(_phase);
    for (int i = 0; i < ITEM_SLOTS; ++i) {
        const bool isUsed = i < ItemCount();
        _itemViewList.at(i)->GetNode().SetActive(isUsed);
        // The list is read only below ItemCount, which is 0 when there is no list.
        if (isUsed) _itemViewList.at(i)->Initialize(items->at(i), *this);
    }
}

void DribbleGameView::InitNavigate() {
    const auto& place = _dribbleData->GetMasterDribblePosition(_phase);
    _playerTarget1->SetLocalPosition({place.Target1Position, 0});
    _playerTarget2->SetLocalPosition({place.Target2Position, 0});
    _playerView->CreateTrajectoryNavigatePoint({place.Target1Position, 0});
    _playerView->CreateTrajectoryNavigatePoint({place.Target2Position, 0});
    _playerView->CreateTrajectoryNavigatePoint({GOAL_AREA_X, place.Target2Position.y, 0});
}

void DribbleGameView::ShowObject() {
    for (const auto& enemy : _enemyViewList) enemy->ChangeAlpha(1);
    for (const auto& item : _itemViewList) item->StartRoutine(item->ShowItem(1));
}

// Runs with _phase already at the stretch to come. The figures are set up while hidden, and
// ShowObject brings them back once the scroll or the retry message is over.
void DribbleGameView::InitObject() {
    _playerView->ResetTrajectory();
    for (const auto& enemy : _enemyViewList) enemy->ChangeAlpha(0);
    InitEnemy();
    for (const auto& item : _itemViewList) item->HideItem();
    InitItem();
}

Routine DribbleGameView::Ready() {
    co_await Until([this] {
        // Views not in use are skipped, because they were not initialized for this stretch and the
        // wait could hang on them.
        for (const auto& enemy : _enemyViewList)
            if (enemy->GetNode().IsActiveSelf() && !enemy->IsLoad()) return false;
        if (!_playerView->IsLoad()) return false;
        for (int i = 0; i < ItemCount(); ++i)
            if (!_itemViewList.at(i)->IsLoad()) return false;
        return _charaStatusView->IsLoadChara();
    });
    _isReady = true;
}

void DribbleGameView::StartGame() {
    _isEnd = false;
    // The points are raised once for each Initialize; a later call just opens play. On the first
    // call one callback holds the game again, and the other starts StatusUpWaza, which releases it
    // after the count.
    if (std::exchange(_isWazaInvoke, true)) return;
    Host().StartSoccerMangaWaza(_charaData->WazaId(), {this, [this] { _isEnd = true; }},
                                {this, [this] { StartRoutine(StatusUpWaza()); }});
}

Routine DribbleGameView::StatusUpWaza() {
    const int after = _charaData->DribbleStatusAfter();
    const int step = CountUpStep(_playerDribble, after);
    while (_playerDribble < after) {
        _playerDribble += step;
        _playerView->ShowDribbleStatus(true);
        co_await NextFrame();
    }
    // The last step can overshoot: with a step of 10, 95 becomes 105 before it is set to an end
    // value of 100. If the value after is not higher than the one before, the loop is skipped and
    // this line alone sets it.
    _playerDribble = after;
    _playerView->ShowDribbleStatus(true);
    _isEnd = false;
}

void DribbleGameView::OnUpdate() {
    if (_isEnd) return;
    SetCountPlayerPosition();
    SortCharacters();
    SortEnemys();
}

void DribbleGameView::SetCountPlayerPosition() {
    // The count goes down only while IsStartTouch holds, since the first test cuts the second off.
    // Starting from 10, the defenders get the player's position as their target on every tenth
    // such frame.
    if (!_playerView->IsStartTouch() || --_countSet > 0) return;
    _countSet = COUNT_SET_INIT;
    for (const auto& enemy : _enemyViewList)
        if (enemy->GetNode().IsActiveSelf()) enemy->SetTargetPosition(_playerView->GetNode().LocalPosition());
}

// The figure lower on the field is drawn over the one higher up, one exchange a frame.
void DribbleGameView::SortCharacters() {
    Node& player = _playerView->GetNode();
    for (const auto& enemy : _enemyViewList) {
        Node& other = enemy->GetNode();
        if (!other.IsActiveSelf()) continue;
        const bool isAfter = other.SiblingIndex() > player.SiblingIndex();
        const float y = other.LocalPosition().y, playerY = player.LocalPosition().y;
        if ((isAfter && y > playerY) || (!isAfter && y < playerY)) {
            // The index is kept because the next line overwrites it. A defender at index 5 and y
            // 40 and a player at index 3 and y 10 trade places, so the player, being lower, is
            // drawn on top.
            const int index = other.SiblingIndex();
            other.SetSiblingIndex(player.SiblingIndex());
            player.SetSiblingIndex(index);
        }
    }
}

void DribbleGameView::SortEnemys() {
    Node& first = _enemyViewList[0]->GetNode();
    Node& second = _enemyViewList[1]->GetNode();
    if (!first.IsActiveSelf() || !second.IsActiveSelf()) return;
    Node& later = first.SiblingIndex() > second.SiblingIndex() ? first : second;
    Node& earlier = &later == &first ? second : first;
    // Equal heights leave the order alone, so two defenders side by side do not flicker.
    if (later.LocalPosition().y > earlier.LocalPosition().y) {
        const int index = later.SiblingIndex();
        later.SetSiblingIndex(earlier.SiblingIndex());
        earlier.SetSiblingIndex(index);
    }
}

void DribbleGameView::UseDribble(int useNum) {
    _playerDribble -= useNum;
    _playerView->ShowDribbleStatus(false);
    // With 3 points left, a cost of 5 gives -2, which is set to 0 and shown again before the game
    // fails. Exactly 0 fails as well.
    if (_playerDribble < 1) {
        _playerDribble = 0;
        _playerView->ShowDribbleStatus(false);
        FailedGame();
    }
}

void DribbleGameView::ClearGame() {
    if (_isDecided) return;
    _isEnd = true;
    auto& data = Host().GetGameData();
    // The points left are added at each goal and carry over to the next stretch: 300 left after
    // the first and 200 after the second add 500 in all.
    data.AddScore(_playerDribble);
    // The tutorial ends after a single goal, whatever the stretch, and goes on to the pass.
    if (Host().IsTutorial()) {
        _isDecided = true;
        Host().UpdateStatePass();
        data.SaveGameResult(SoccerGameType::DRIBBLE_PHASE, Domain::SoccerGame::ResultCleared);
        data.SetPlayGameType(SoccerGameType::PASS_PHASE);
        Host().SaveGameData(data, false);
    } else if (_phase == DribblePhaseType::PHASE3) {
        _isDecided = true;
        data.SaveGameResult(SoccerGameType::DRIBBLE_PHASE, Domain::SoccerGame::ResultCleared);
        data.SetPlayGameType(SoccerGameType::SHOOT_PHASE);
        data.SetShootCharaId(_charaData->DribbleCharaId());
        Host().SaveGameData(data, false);
    } else {
        // The result belongs to the stretch just cleared, so it is stored before PhaseClear moves
        // _phase on. _isDecided stays false because a later goal or failure still has to count.
        data.SaveDribblePhaseResult(_phase, Domain::SoccerGame::ResultCleared);
        StartRoutine(PhaseClear());
        Host().SaveGameData(data, true);
    }
}

Routine DribbleGameView::PhaseClear() {
    _charaStatusView->SetScore(Host().GetGameData().Score());
    _phase = _phase == DribblePhaseType::PHASE1 ? DribblePhaseType::PHASE2 : DribblePhaseType::PHASE3;
    _goalView->GetNode().SetActive(false);
    InitObject();
    // The goal is hidden during the scroll, and _isEnd stays true until the new figures have
    // loaded, so the defenders get no targets meanwhile.
    co_await BackGroundScroll();
    _goalView->GetNode().SetActive(true);
    ShowObject();
    _playerView->Reset();
    InitNavigate();
    co_await Ready();
    _isEnd = false;
}

Routine DribbleGameView::BackGroundScroll() {
    const Vec3 step{-40, 0, 0};
    // _phase already names the new stretch, so front is the picture coming in: the second for
    // PHASE2, the first for PHASE3.
    Node& front = _phase == DribblePhaseType::PHASE2 ? *_backGround2 : *_backGround1;
    Node& back = &front == _backGround2.Get() ? *_backGround1 : *_backGround2;
    Node& player = _playerView->GetNode();
    while (front.LocalPosition().x > 0) {
        for (Node* node : {&front, &back}) node->SetLocalPosition(node->LocalPosition() + step);
        const Vec3 at = player.LocalPosition();
        // A player at 395 moves 40 a frame with the field, reaches -325 after 18 frames and is
        // held at -330 from the next.
        player.SetLocalPosition({std::max(at.x + step.x, PLAYER_START_X), at.y, at.z});
        co_await NextFrame();
    }
    // Both pictures are set to exact places, so no remainder of a step builds up over several
    // scrolls.
    front.SetLocalPosition({0, 0, 0});
    back.SetLocalPosition(_spareBgPosition);
}

void DribbleGameView::FailedGame() {
    // The points running out and another cause can both report a failure; the first report wins,
    // and a goal after it is ignored too.
    if (std::exchange(_isDecided, true)) return;
    _isEnd = true;
    // The pass follows a failed dribble unless it has been played.
    const bool isPassPlayed =
        Host().GetGameData().GetGameResult(SoccerGameType::PASS_PHASE) != Domain::SoccerGame::ResultNone;
    // A false result means that the tutorial is to be tried again instead of moving on to another
    // game.
    if (!SaveFailure(SoccerGameType::DRIBBLE_PHASE,
                     isPassPlayed ? SoccerGameType::DEFENSE_PHASE : SoccerGameType::PASS_PHASE))
        StartRoutine(RetryTutorial());
}

Routine DribbleGameView::RetryTutorial() {
    InitObject();
    co_await Host().RetryMassage();
    ShowObject();
    _playerDribble = _charaData->DribbleStatusBefore();
    _playerView->Initialize(*this, *_charaData);
    _playerView->SetUseCount(5);
    InitNavigate();
    // Both flags are cleared last. Until then the field is held and further reports of failure are
    // dropped; afterwards a new goal or failure counts again.
    _isDecided = false;
    _isEnd = false;
}

void DribbleGameView::SetItemStringData(const std::string& itemData) {
    // Items met in the tutorial are not recorded.
    if (Host().IsTutorial()) return;
    auto& data = Host().GetGameData();
    data.AddItemData(itemData);
    Host().SaveGameData(data, true);
}

}  // namespace Orvane::View::SoccerGame
