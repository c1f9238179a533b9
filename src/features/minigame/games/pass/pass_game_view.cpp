/*
 * Plays one pass from set-up to saved result. Initialize splits the members into the passer and
 * the receivers, fills the figures and starts Ready, which raises _isReady once the visible
 * figures have loaded; StartGame then frees play. A flick sends off the ball and the receivers,
 * and ClearGame or FailedGame ends the pass and settles what comes next. Two flags steer this:
 * _isEnd halts the updates, also while the technique plays, and _isDecided lets a single result
 * through until Initialize or a tutorial retry clears it.
 */
#include "features/minigame/games/pass/pass_game_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View::SoccerGame {

using Domain::SoccerGame::DribblePhaseType;
using Domain::SoccerGame::PassCharacterData;
using Domain::SoccerGame::SoccerGameType;

void PassGameView::Initialize(SoccerGameHost& host, const MiniGameRecords& records) {
    SetHost(host);
    _passData = records.pass;
    _targetList.clear();
    _passCharacter.reset();
    _isReady = false;
    _isEnd = true;
    _isStarted = false;
    _isDecided = false;

    // The dribbler's id names the passer. The other members become receivers in list order, which
    // decides who gets the first and who the second place.
    const int passerId = Host().GetGameData().DribbleCharaId();
    for (const PassCharacterData& member : _passData->CharacterDataList()) {
        if (member.CharaId() == passerId) {
            _passCharacter = member;
        } else {
            _targetList.push_back(member);
        }
    }
    // The scene checks before play that the passer is listed.
    if (!_passCharacter) Throw("the pass lists no member {}", passerId);

    _passPlayerObjectView->LoadSdCharaImage(_passCharacter->CharaId(), false, false);
    _ballView->Initialize(*this);

    // Two defenders at most; one that the reply leaves out is not shown, so that nothing waits for its figure.
    const auto& enemies = _passData->EnemyDataList();
    for (size_t i = 0; i < _enemyViews.size(); ++i) {
        _enemyViews[i]->GetNode().SetActive(i < enemies.size());
        if (i < enemies.size())
            _enemyViews[i]->Initialize(*this, enemies[i].EnemyCharaId(), enemies[i].InitPosition(),
                                       enemies[i].PassStatus());
    }

    // Without master places the receivers stand mirrored, 280 to either side of the middle at
    // height 130.
    const auto& places = _passData->MasterPassPosition();
    SetUpReceiver(*_target1View, *_arrowTarget1, 0, places ? places->Target1 : Vec2(-280, 130));
    SetUpReceiver(*_target2View, *_arrowTarget2, 1, places ? places->Target2 : Vec2(280, 130));

    _passPlayerStatusText->SetText(std::to_string(_passCharacter->PassStatusBefore()));
    _passPlayerStatusText->SetColor(kit::White);
    if (const auto chara = Master::MasterDataManager::Instance()->MasterChara()->TryFind(_passCharacter->CharaId()))
        _statusView->SetCharaName(chara->Name);
    _statusView->SetScore(Host().GetGameData().Score());
    _statusView->LoadCharaIcon(_passCharacter->CharaId(), false, false);

    _flickView->Initialize({this, &PassGameView::CallFlickBallMove}, _ballView->GetNode().LocalPosition(),
                           FLICK_INTERVAL);
    _flickView->Reset();
    // Started last, because Ready asks which figures are active and whether they have loaded, and
    // the calls above settle both.
    StartRoutine(Ready());
}

// Binds one receiver slot to an entry of _targetList. With a single receiver, index 0 is used, but
// index 1 is not below the size of 1: the second figure and its arrow are hidden, and the early
// return keeps the list from being read past its end.
void PassGameView::SetUpReceiver(PassIconTargetView& view, ArrowObjectView& arrow, size_t index, Vec2 place) {
    const bool isUsed = index < _targetList.size();
    view.GetNode().SetActive(isUsed);
    arrow.GetNode().SetActive(isUsed);
    if (!isUsed) return;
    // A reference, so that the place is stored in the list's own entry and not in a copy.
    PassCharacterData& receiver = _targetList[index];
    receiver.SetPosition({place, 0});
    view.Initialize(*this, receiver.CharaId(), receiver.InitPosition(), receiver.PassStatusAfter());
    arrow.Initialize();
    arrow.SetActive(true);
    arrow.SetTarget(view.GetNode().LocalPosition());
}

Routine PassGameView::Ready() {
    // Hidden figures are not waited for.
    co_await Until([this] {
        for (const auto& enemy : _enemyViews)
            if (enemy->GetNode().IsActiveSelf() && !enemy->IsLoad()) return false;
        if (!_passPlayerObjectView->IsLoad()) return false;
        for (const auto& target : {_target1View, _target2View})
            if (target->GetNode().IsActiveSelf() && !target->IsLoad()) return false;
        return _statusView->IsLoadChara();
    });
    _isReady = true;
}

void PassGameView::StartGame() {
    _isStarted = true;
    _isEnd = false;
}

bool PassGameView::IsAiming() const { return _isStarted && !_isEnd && !_isDecided && !_ballView->IsMove(); }

void PassGameView::OnUpdate() {
    if (_isEnd) return;
    // FailedGame sets _isEnd, so the edge is not tested again on the next update.
    if (_ballView->IsOutOfAreaBall()) FailedGame();
    for (const auto& arrow : {_arrowTarget1, _arrowTarget2})
        if (arrow->GetNode().IsActiveSelf()) arrow->UpdateArrowObject();
}

void PassGameView::CallFlickBallMove(Vec3 vector) {
    // A flick before the start, while the ball flies or after the end would play the pass again: it is dropped, and
    // the recogniser takes the next one.
    _flickView->Reset();
    if (!IsAiming()) return;
    _arrowTarget1->SetActive(false);
    _arrowTarget2->SetActive(false);
    // Taken before the ball gets its vector, so that both receivers reckon with the point where
    // the flight starts.
    const Vec3 ballPosition = _ballView->GetNode().LocalPosition();
    _ballView->SetAddMoveVector(vector);
    for (const auto& target : {_target1View, _target2View})
        if (target->GetNode().IsActiveSelf()) target->StartMove(vector, ballPosition);
}

// The first callback holds the game through _isEnd. The second starts the count-up, and
// StatusUpWaza releases the hold at its end; without that release the ball would stay under a game
// that counts as ended.
void PassGameView::StartCutInWaza() {
    Host().StartSoccerMangaWaza(_passCharacter->WazaId(), {this, [this] { _isEnd = true; }},
                                {this, [this] { StartRoutine(StatusUpWaza()); }});
}

Routine PassGameView::StatusUpWaza() {
    co_await CountUpStatusText(*_passPlayerStatusText, _passCharacter->PassStatusBefore(),
                               _passCharacter->PassStatusAfter());
    PlaySE(29);
    _isEnd = false;
}

// Adds the passer's raised status and the catcher's to the score: 120 and 150 add 270. An id that
// is not among the receivers adds only the passer's part. The exchange reads and sets the flag in
// one step, so a second report in the same play returns before it can score or save.
void PassGameView::ClearGame(int charaId) {
    if (std::exchange(_isDecided, true)) return;
    _isEnd = true;
    auto& data = Host().GetGameData();
    data.AddScore(_passCharacter->PassStatusAfter());
    for (const PassCharacterData& receiver : _targetList)
        if (receiver.CharaId() == charaId) data.AddScore(receiver.PassStatusAfter());

    // The tutorial skips the last dribble and always shoots with member 1, whoever caught the
    // ball.
    if (Host().IsTutorial()) {
        Host().UpdateStateShoot();
        data.SetPlayGameType(SoccerGameType::SHOOT_PHASE);
        data.SetShootCharaId(1);
    } else if (data.GetDribblePhaseResult(DribblePhaseType::PHASE1) == Domain::SoccerGame::ResultNone &&
               data.GetGameResult(SoccerGameType::PASS_PHASE) == Domain::SoccerGame::ResultNone) {
        // The catcher dribbles the last stretch.
        data.SetPlayGameType(SoccerGameType::DRIBBLE_PHASE);
        data.SetDribblePhase(DribblePhaseType::PHASE3);
        data.SetDribbleCharaId(charaId);
    } else {
        // With a first dribble or a pass already on record, the catcher goes straight to the shot.
        data.SetPlayGameType(SoccerGameType::SHOOT_PHASE);
        data.SetShootCharaId(charaId);
    }
    // Has to follow the choice above, which reads the result of this same phase: stored earlier,
    // it would no longer be ResultNone and the dribble would not be chosen.
    data.SaveGameResult(SoccerGameType::PASS_PHASE, Domain::SoccerGame::ResultCleared);
    Host().SaveGameData(data, false);
}

// Shares _isDecided with ClearGame, so whichever is reported first wins. When SaveFailure returns
// false, the pass is played again in place.
void PassGameView::FailedGame() {
    if (std::exchange(_isDecided, true)) return;
    _isEnd = true;
    if (!SaveFailure(SoccerGameType::PASS_PHASE, SoccerGameType::DEFENSE_PHASE)) StartRoutine(RetryTutorial());
}

// Puts the pass back to its aiming state without a new Initialize; _isStarted stays set, so no
// second StartGame is needed. The ball goes back before the flags are freed, because a ball still
// outside the field would fail the pass again at the next update.
Routine PassGameView::RetryTutorial() {
    co_await Host().RetryMassage();
    _ballView->Reset();
    for (const auto& target : {_target1View, _target2View})
        if (target->GetNode().IsActiveSelf()) target->Reset();
    for (const auto& enemy : _enemyViews)
        if (enemy->GetNode().IsActiveSelf()) enemy->Reset();
    // The flick hid both arrows. Only those whose receiver takes part come back.
    _arrowTarget1->SetActive(_target1View->GetNode().IsActiveSelf());
    _arrowTarget2->SetActive(_target2View->GetNode().IsActiveSelf());
    _flickView->Reset();
    _isDecided = false;
    _isEnd = false;
}

}  // namespace Orvane::View::SoccerGame
