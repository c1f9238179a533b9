/*
 * Referees the defense game between the forward, the ball and the player's swipe. The forward
 * reports his shot through CallShoot, the swipe arrives through GetFlickVector, and the ball
 * reports a block through StartCutInWaza or a miss through FailedGame. After a block the cut-in
 * plays, StatusUpWaza lets the game run on, and the ball's routine calls ClearGame. _isEnd halts
 * the action, also during the cut-in, while _isDecided lets only the first outcome count.
 */
#include "features/minigame/games/defense/defense_game_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;
using Domain::SoccerGame::SoccerGameType;

void DefenseGameView::Initialize(SoccerGameHost& host, const MiniGameRecords& records) {
    SetHost(host);
    _defenseData = records.defense;
    _isReady = false;
    // Counts as ended while it is being set up, so the arrow does not pulse yet.
    _isEnd = true;
    _isDecided = false;

    _defenseEnemyView->Initialize(*this, *_defenseData);
    _defenseBallView->Initialize(*this, *_defenseData);

    if (const auto chara =
            Master::MasterDataManager::Instance()->MasterChara()->TryFind(_defenseData->DefenseCharaId()))
        _charaStatusView->SetCharaName(chara->Name);
    _charaStatusView->SetScore(Host().GetGameData().Score());
    _charaStatusView->LoadCharaIcon(_defenseData->DefenseCharaId(), false, true);

    _flickView->Initialize({this, &DefenseGameView::GetFlickVector}, GetNode().LocalPosition(), 0);
    _flickView->Reset();

    _flickColliderTransform->SetActive(false);
    _arrowObjectView->Initialize();
    _arrowObjectView->SetActive(false);
    // Has to follow Initialize, which sets the step to 0.02: at 0.1 the arrow is full after about
    // ten frames instead of fifty, quick enough for a short flight.
    _arrowObjectView->SetAddScale(0.1f);

    _playerStatusText->GetNode().SetActive(true);
    _playerStatusText->SetColor(kit::White);
    _playerStatusText->SetText(std::to_string(_defenseData->DefenseStatusBefore()));
    StartRoutine(Ready());
}

Routine DefenseGameView::Ready() {
    // Both pictures load on their own, so readiness waits for the later one.
    co_await Until([this] { return _defenseEnemyView->IsLoadSD() && _charaStatusView->IsLoadChara(); });
    _isReady = true;
}

void DefenseGameView::OnUpdate() {
    if (!_isEnd) _arrowObjectView->UpdateArrowObject();
}

void DefenseGameView::CallShoot(Vec3 target) {
    _defenseBallView->StartMove(target);
    _playerStatusText->GetNode().SetActive(false);
    PlaySE(11);
}

void DefenseGameView::ShowArrow(Vec3 targetPoint) {
    // The ball calls this on every frame after its arrival; only the first call places the arrow,
    // which then keeps its side.
    if (_isEnd || _arrowObjectView->GetNode().IsActiveSelf()) return;
    // The holder places and turns the arrow, which grows in its own node. Left of the middle it is mirrored, so that
    // it still points up at the ball from below.
    Node& holder = *_arrowObjectView->GetNode().Parent();
    const bool isLeft = _defenseBallView->GetNode().LocalPosition().x < 0;
    holder.SetLocalScale({isLeft ? -1.0f : 1.0f, 1, 1});
    holder.SetRotation(isLeft ? -45.0f : 45.0f);
    // For a target at (200, 100) with the ball on the right the holder stands at (160, 50); for
    // (-200, 100) on the left, at (-160, 50).
    holder.SetLocalPosition({targetPoint.x + (isLeft ? 40 : -40), targetPoint.y - 50, 0});
    _arrowObjectView->SetActive(true);
}

void DefenseGameView::GetFlickVector(Vec3 vector) {
    _flickView->ResetFlickFlag();
    // The ball gets the vector before the bar appears, so a block by the bar already has its
    // direction.
    _defenseBallView->SetFlickVector(vector);
    StartRoutine(ShowFlickCollider());
}

Routine DefenseGameView::ShowFlickCollider() {
    Node& bar = *_flickColliderTransform;
    bar.SetActive(true);
    const Vec3 start = _flickView->GetTouchStartPoint(), end = _flickView->GetTouchEndPoint();
    bar.SetRotation(MathUtility::getFromToAngle(Vec2(start), Vec2(end)));
    // The bar's pivot lies at the middle of its lower edge, so placed at the start and made as
    // long as the swipe it ends where the swipe did. From (0, 0) to (0, 200) it is 200 long.
    bar.SetSize({bar.Size().x, MathUtility::getDistance2D(Vec2(start), Vec2(end))});
    bar.SetLocalPosition(start);
    // Shown for ten frames, the span in which the bar can touch the ball.
    co_await Frames(10);
    bar.SetActive(false);
}

void DefenseGameView::StartCutInWaza() {
    Host().StartSoccerMangaWaza(_defenseData->WazaId(), {this, [this] { _isEnd = true; }},
                                {this, [this] { StartRoutine(StatusUpWaza()); }});
}

Routine DefenseGameView::StatusUpWaza() {
    // Lowered before the count begins: this releases the ball's waiting routine, so the result may
    // be saved while the number is still running up.
    _isEnd = false;
    PlaySE(24);
    co_await CountUpStatusText(*_playerStatusText, _defenseData->DefenseStatusBefore(),
                               _defenseData->DefenseStatusAfter());
}

void DefenseGameView::ClearGame() {
    // The first outcome sets the flag and goes on; any later one, of either kind, returns here
    // without touching score or result.
    if (std::exchange(_isDecided, true)) return;
    _arrowObjectView->SetActive(false);
    _isEnd = true;
    auto& data = Host().GetGameData();
    data.AddScore(_defenseData->DefenseStatusAfter());
    data.SaveGameResult(SoccerGameType::DEFENSE_PHASE, Domain::SoccerGame::ResultCleared);
    // The lesson goes on to the dribble game, where a normal match moves to its result. The next
    // game is set before SaveGameData, so that it is saved along with the score.
    if (Host().IsTutorial()) {
        Host().UpdateStateDribble();
        data.SetPlayGameType(SoccerGameType::DRIBBLE_PHASE);
        data.SetDribbleCharaId(1);
    } else {
        data.SetPlayGameType(SoccerGameType::RESULT);
    }
    Host().SaveGameData(data, false);
}

void DefenseGameView::FailedGame() {
    if (std::exchange(_isDecided, true)) return;
    _arrowObjectView->SetActive(false);
    _isEnd = true;
    // A false from SaveFailure leads to another try instead of the result.
    if (!SaveFailure(SoccerGameType::DEFENSE_PHASE, SoccerGameType::RESULT)) StartRoutine(RetryTutorial());
}

Routine DefenseGameView::RetryTutorial() {
    co_await Host().RetryMassage();
    _defenseBallView->Reset();
    if (auto* image = _defenseBallView->GetNode().FindInChildren<Image>()) image->SetEnabled(true);
    _defenseEnemyView->Reset();
    _playerStatusText->GetNode().SetActive(true);
    _flickView->Reset();
    // The flags are lowered last, once ball, forward and swipe are back at their start, so no
    // update meets a half-restored game.
    _isDecided = false;
    _isEnd = false;
}

}  // namespace Orvane::View::SoccerGame
