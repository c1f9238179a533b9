#include "features/minigame/result/soccer_game_result_character_view.h"

#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/team/team.h"
#include "engine/graphics/canvas_space.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::View::SoccerGame {
namespace {

using Domain::GameResultType;
using Domain::Store;

bool IsGone(int charaId) { return !Store().CharaList()->GetChara(charaId); }

}  // namespace

void SoccerGameResultCharacterView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerGameEnd::Instance()->SoccerResultData();
    const Domain::SoccerGameEnd& result = *_soccerResultData;
    // Only a lost match offers the way to practice.
    InitializeButtons(GameResultType{result.GameResult()} == GameResultType::LOSE);

    std::vector<int> techniques = result.ReleaseWazaCharaIdList();
    std::erase_if(techniques, IsGone);
    EntryTechniques(techniques);
    InitializeCharactersObject();
    std::vector<int> players = result.PlayCharaIdList();
    std::erase_if(players, IsGone);
    SetOrvaneResult(std::move(players), result.AddCharaOrvane());
    InitializePopUps();
}

// A member the club no longer has gets no row.
void SoccerGameResultCharacterView::InitializeCharactersObject() {
    const auto team = _soccerResultData->SoccerPlayingTeam();
    for (const Domain::ResultCharacter& member : _soccerResultData->ResultCharacters())
        if (!IsGone(member.CharaId())) AddRow(member, team && member.CharaId() == team->LeaderCharaId());
}

// Each later one that applies comes first.
void SoccerGameResultCharacterView::InitializePopUps() {
    const Domain::SoccerGameEnd& result = *_soccerResultData;
    if (!result.OrvaneMapCharas().empty() || !result.OrvaneMapCostumes().empty()) {
        CreateOpenedSquares();
        _popUpState = PopUpState::ORVANEMAP_AUTO_OPEN;
    }
    if (!result.AddEventRewardList().empty()) {
        ResultGetObjectPopUpWindowView& popUp = *_resultEventGetPopUpView;
        popUp.Init();
        popUp.SetCloseButtonText("閉じる", 20);
        for (const auto& reward : result.AddEventRewardList())
            popUp.Add(reward.objectType, reward.objectId, reward.objectNum);
        popUp.SetPostData(*this, "以下の達成報酬が受け取りポストに送られました", true);
        popUp.SetActive(false);
        _popUpState = PopUpState::EVENT_REWARD;
    }
    if (!result.AddRewardList().empty()) {
        ResultGetObjectPopUpWindowView& popUp = *_resultGetPopUpView;
        popUp.Init();
        popUp.SetCloseButtonText("閉じる", 20);
        for (const auto& reward : result.AddRewardList())
            popUp.Add(reward.objectType, reward.objectId, reward.objectNum);
        popUp.SetPostData(*this, "以下のものを取得しました　(所持数が限界を超えた場合EMP以外はポストに送られます)",
                          false);
        popUp.SetActive(false);
        _popUpState = PopUpState::REWARD;
    }
}

Routine SoccerGameResultCharacterView::StartCharacterResult() {
    const bool isLost = GameResultType{_soccerResultData->GameResult()} == GameResultType::LOSE;
    // A bond that did not grow is not announced as grown.
    if (!isLost && !MangaCharaIdList().empty())
        co_await ShowOrvaneResult(_soccerResultData->AddCharaOrvane() > 0);
    else
        HideOrvaneResult();
    LetRowsCount();
}

void SoccerGameResultCharacterView::SetCloseCallback(Callback<> callback) {
    switch (_popUpState) {
        case PopUpState::NONE: return callback();
        case PopUpState::REWARD: return ShowResultGetPopUp(std::move(callback));
        case PopUpState::EVENT_REWARD: return ShowEventResultGetPopUp(std::move(callback));
        case PopUpState::ORVANEMAP_AUTO_OPEN: return ShowOrvaneMapOpen(std::move(callback));
    }
}

void SoccerGameResultCharacterView::NextPopUp(PopUpState state, Callback<> callback) {
    _popUpState = state;
    SetCloseCallback(std::move(callback));
}

// A dialog stays under the next one, and all go with the screen.
void SoccerGameResultCharacterView::ShowResultGetPopUp(Callback<> callback) {
    const auto onClose = [this, callback] {
        if (!_soccerResultData->AddEventRewardList().empty()) return NextPopUp(PopUpState::EVENT_REWARD, callback);
        if (HasOpenedSquares()) return NextPopUp(PopUpState::ORVANEMAP_AUTO_OPEN, callback);
        callback();
    };
    _resultGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultGetPopUpView->UpdatePopUp(true);
}

void SoccerGameResultCharacterView::ShowEventResultGetPopUp(Callback<> callback) {
    const auto onClose = [this, callback] {
        if (HasOpenedSquares()) return NextPopUp(PopUpState::ORVANEMAP_AUTO_OPEN, callback);
        callback();
    };
    _resultEventGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultEventGetPopUpView->UpdatePopUp(true);
}

void SoccerGameResultCharacterView::ShowOrvaneMapOpen(Callback<> callback) {
    // In the lesson the pop-up stays until its map button is pressed, which leaves the screen as the end would.
    const auto jump = [this] {
        DropStoryNotices();
        if (_resultScene->IsTutorial()) _resultScene->StartEndTutorial();
    };
    auto& popUp = FillOpenedSquares(_soccerResultData->OrvaneMapCharas(), _soccerResultData->OrvaneMapCostumes(),
                                    {this, jump}, std::move(callback));
    popUp.Show();
    // In the lesson the guide says her last words over it from the middle of the screen: once it has fitted its
    // rows, it stands at the top, over the header, its row and buttons clear of her portrait and her window.
    if (_resultScene->IsTutorial()) {
        constexpr float Top = CanvasSize.y / 2 - 4;
        popUp.SetWindowPlace({0, Top - popUp.WindowHeight() / 2});
    }
    _resultScene->UpdateTutorialStateEnd();
}

}  // namespace Orvane::View::SoccerGame
