/*
 * Runs one shot from set-up to saved result. Initialize prepares the child views and starts Ready,
 * which raises the flag that IsReady reports; StartGame then opens play. An accepted flick gives
 * ball and keeper the same target and asks the host for a cut-in, whose callbacks halt and resume
 * play through _isEnd. That flag also stops the per-frame work and refuses flicks. ClearGame and
 * FailedGame compete through _isDecided, so the first outcome counts until a tutorial retry or a
 * new Initialize clears it.
 */
#include "features/minigame/games/shoot/shoot_game_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View::SoccerGame {

using Domain::SoccerGame::SoccerGameType;

void ShootGameView::Initialize(SoccerGameHost& host, const MiniGameRecords& records) {
    SetHost(host);
    _shootData = records.shoot;
    // The scene checks before play that the match names a shooter.
    if (!records.shooter) Throw("the shoot game has no shooter");
    _shootChara = records.shooter;
    _isReady = false;
    // With _isEnd set and _isStarted clear, OnUpdate does nothing and flicks are refused until
    // StartGame.
    _isEnd = true;
    _isStarted = false;
    _isDecided = false;

    _ballView->Initialize(*this, *_shootChara);
    _goalView->Initialize(*this);
    _arrowObjectView->Initialize();
    _arrowObjectView->SetActive(true);
    _arrowObjectView->SetAddScale(0.06f);
    _arrowObjectView->SetTarget(_rightArrow);
    _targetCircle->SetLocalPosition(_rightArrow);
    _targetCircle->SetActive(false);
    // The grown status goes into the shoot data before the keeper is initialised with that same
    // data.
    _shootData->SetDiffStatus(static_cast<float>(_shootChara->ShootStatusAfter()));
    _enemyView->Initialize(*this, *_shootData);

    if (const auto chara = Master::MasterDataManager::Instance()->MasterChara()->TryFind(_shootChara->ShootCharaId()))
        _statusView->SetCharaName(chara->Name);
    _statusView->SetScore(Host().GetGameData().Score());
    _statusView->LoadCharaIcon(_shootChara->ShootCharaId(), false, false);
    _shooterObjectView->LoadSdCharaImage(_shootChara->ShootCharaId(), false, false);

    _flickView->Initialize({this, &ShootGameView::CallSetTargetFromMoveVector}, _ballView->GetNode().LocalPosition(),
                           20);
    // Initialize keeps the lock of an earlier flick, so without this a second play would ignore
    // every drag.
    _flickView->Reset();

    for (const auto& text : {_enemyStatusText, _playerStatusText}) {
        text->GetNode().SetActive(true);
        text->SetColor(kit::White);
    }
    _enemyStatusText->SetText(std::to_string(_shootData->EnemyDefenseStatus()));
    _playerStatusText->SetText(std::to_string(_shootChara->ShootStatusBefore()));
    StartRoutine(Ready());
}

Routine ShootGameView::Ready() {
    // Checked again until the keeper, the shooter and the status panel have all loaded; the order
    // in which they finish does not matter.
    co_await Until(
        [this] { return _enemyView->isLoadSd() && _shooterObjectView->IsLoad() && _statusView->IsLoadChara(); });
    _isReady = true;
}

void ShootGameView::StartGame() {
    _isStarted = true;
    _isEnd = false;
    _targetCircle->SetActive(true);
}

void ShootGameView::OnUpdate() {
    if (_isEnd) return;
    if (_ballView->IsOutOfAreaBall()) FailedGame();
    _arrowObjectView->UpdateArrowObject();
}

void ShootGameView::ChangeDirectionArrow(bool isEnemyRight) {
    // The hint lies opposite to the flag: true puts arrow and circle at x -180, false at x 180.
    const Vec3 hint = isEnemyRight ? _leftArrow : _rightArrow;
    _arrowObjectView->SetTarget(hint);
    _targetCircle->SetLocalPosition(hint);
}

void ShootGameView::CallSetTargetFromMoveVector(Vec3 vector) {
    // Before the touch that starts the game a flick would shoot during the fade; like one too flat, it is refused.
    if (!_isStarted || _isEnd || vector.y < 6) {
        // The flick view locks itself before it calls here. A refused flick must release that
        // lock, while an accepted one leaves it set, so that no second shot can follow.
        _flickView->ResetFlickFlag();
        return;
    }
    StartCutInWaza();
    _arrowObjectView->SetActive(false);
    _targetCircle->SetActive(false);
    const Vec3 target = _ballView->CalcTargetPoint(vector);
    _ballView->SetTargetPoint(target);
    // The keeper gets the ball's own target and time, so both work from the same numbers.
    _enemyView->SetTargetPoint(target, _ballView->GetSpeedTime());
    _enemyStatusText->GetNode().SetActive(false);
    _playerStatusText->GetNode().SetActive(false);
}

void ShootGameView::StartCutInWaza() {
    // The first callback sets _isEnd and so pauses play; the second starts StatusUpWaza, which
    // clears it again.
    Host().StartSoccerMangaWaza(_shootChara->WazaId(), {this, [this] { _isEnd = true; }},
                                {this, [this] { StartRoutine(StatusUpWaza()); }});
}

Routine ShootGameView::StatusUpWaza() {
    // Cleared before the count-up, which takes several frames, so that play goes on meanwhile.
    _isEnd = false;
    PlaySE(11);
    co_await CountUpStatusText(*_playerStatusText, _shootChara->ShootStatusBefore(), _shootChara->ShootStatusAfter());
}

void ShootGameView::ClearGame() {
    // The exchange sets the flag and returns its old value, so a second report, from here or from
    // FailedGame, changes neither score nor result.
    if (std::exchange(_isDecided, true)) return;
    PlaySE(23);
    _isEnd = true;
    auto& data = Host().GetGameData();
    data.AddScore(_shootChara->ShootStatusAfter());
    if (Host().IsTutorial()) {
        Host().UpdateStateEnd();
        // The lesson's goal is kept as 0, which its end does not read.
        data.SaveGameResult(SoccerGameType::SHOOT_PHASE, Domain::SoccerGame::ResultFailed);
    } else {
        data.SaveGameResult(SoccerGameType::SHOOT_PHASE, Domain::SoccerGame::ResultCleared);
    }
    // Set before the save, so that the data handed to the host already names the next step.
    data.SetPlayGameType(SoccerGameType::RESULT);
    Host().SaveGameData(data, false);
}

void ShootGameView::FailedGame() {
    if (std::exchange(_isDecided, true)) return;
    PlaySE(24);
    _isEnd = true;
    // SaveFailure returns false just in the lesson, where the shot is set up again instead of
    // being saved.
    if (!SaveFailure(SoccerGameType::SHOOT_PHASE, SoccerGameType::DEFENSE_PHASE)) StartRoutine(RetryTutorial());
}

Routine ShootGameView::RetryTutorial() {
    co_await Host().RetryMassage();
    _ballView->Reset();
    co_await _enemyView->Reset();
    _flickView->Reset();
    _arrowObjectView->SetActive(true);
    _targetCircle->SetActive(true);
    _enemyStatusText->GetNode().SetActive(true);
    _playerStatusText->GetNode().SetActive(true);
    // Both flags are released last, after the keeper's reset has been awaited; sooner, a flick or
    // the out-of-area check could act on a half-reset field. _isStarted is still set from the
    // first try.
    _isDecided = false;
    _isEnd = false;
}

}  // namespace Orvane::View::SoccerGame
