#include "features/minigame/result/soccer_game_result_character_view.h"

#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/frame/info_bands.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/soccer_result_character.h"

namespace Orvane::View::SoccerGame {
namespace {

using Domain::GameResultType;
using Domain::Store;

}  // namespace

void SoccerGameResultCharacterView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerGameEnd::Instance()->SoccerResultData();
    const Domain::SoccerGameEnd& result = *_soccerResultData;
    _panelOrvaneResult->SetActive(false);
    // Only a lost match offers the way to practice.
    _practiceButton->SetActive(GameResultType{result.GameResult()} == GameResultType::LOSE);
    SetButtonsInteractable(false);

    _costumeWazaLvUpController->SetActive(true);
    for (const int charaId : result.ReleaseWazaCharaIdList())
        if (Store().CharaList()->GetChara(charaId)) _costumeWazaLvUpController->Entry(charaId);
    InitializeCharactersObject();
    _mangaCharaIdList = result.PlayCharaIdList();
    std::erase_if(_mangaCharaIdList, [](int charaId) { return !Store().CharaList()->GetChara(charaId); });
    _bandInfobar->SetInfoText(fmt::format("ふたりのオルヴァネが{}深まった！", result.AddCharaOrvane()));
    InitializePopUps();
}

// A member the club no longer has gets no row.
void SoccerGameResultCharacterView::InitializeCharactersObject() {
    const auto team = _soccerResultData->SoccerPlayingTeam();
    for (const Domain::ResultCharacter& member : _soccerResultData->ResultCharacters()) {
        if (!Store().CharaList()->GetChara(member.CharaId())) continue;
        const auto row = _resultTeam->Create<SoccerResultCharacter>(fmt::format("Member{}", member.CharaId()));
        _iconLoads.push_back(row->Initialize(member));
        _resultCharacters.push_back(row);
        if (!team || member.CharaId() != team->LeaderCharaId()) continue;
        _leaderIcon->SetParent(row);
        _leaderIcon->SetActive(true);
    }
}

// Each later one that applies comes first.
void SoccerGameResultCharacterView::InitializePopUps() {
    const Domain::SoccerGameEnd& result = *_soccerResultData;
    if (!result.OrvaneMapCharas().empty() || !result.OrvaneMapCostumes().empty()) {
        _orvaneMapAutoOpenPopUpWindow = GetNode().Parent()->Create<OrvaneMapAutoOpenPopUpWindow>("OpenedSquares");
        _orvaneMapAutoOpenPopUpWindow->Init();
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

Routine SoccerGameResultCharacterView::IsCharacterReady() {
    co_await While([this] { return std::ranges::any_of(_iconLoads, &RoutineHandle::IsRunning); });
    if (_costumeWazaLvUpController->IsEntry())
        co_await Until([this] { return _costumeWazaLvUpController->IsLoadEnd(); });
}

Routine SoccerGameResultCharacterView::StartCharacterResult() {
    const bool isLost = GameResultType{_soccerResultData->GameResult()} == GameResultType::LOSE;
    if (!isLost && !_mangaCharaIdList.empty()) {
        _practicesStatusOrvaneResultView->DisplaySoccerResult(_mangaCharaIdList);
        // A bond that did not grow is not announced as grown.
        if (_soccerResultData->AddCharaOrvane() > 0) _bandInfobar->ShowBandInfoBar();
        _panelOrvaneResult->SetActive(true);
        co_await Until([this] { return _isOrvaneResultEnd; });
        _bandInfobar->SetActive(false);
    }
    _panelOrvaneResult->SetActive(false);
    _practicesStatusOrvaneResultView->Hide();
    _isCharaResultStart = true;
}

void SoccerGameResultCharacterView::UpdateResultCharacterDisplay() {
    if (!_isCharaResultStart || _isCharaLvUpEnd) return;
    bool haveAllFinished = true;
    for (const auto& row : _resultCharacters) haveAllFinished &= row->UpdateCharacter();
    if (!haveAllFinished) return;
    if (_costumeWazaLvUpController->IsEntry()) _costumeWazaLvUpController->ShowPopUp();
    SetButtonsInteractable(true);
    _isCharaLvUpEnd = true;
}

void SoccerGameResultCharacterView::SetButtonsInteractable(bool isInteractable) {
    _soccerEndButton->SetInteractable(isInteractable);
    _practiceButton->SetInteractable(isInteractable);
}

Ref<Node> SoccerGameResultCharacterView::OrvaneMapButton() const {
    return _orvaneMapAutoOpenPopUpWindow ? _orvaneMapAutoOpenPopUpWindow->FirstOrvaneMapButton() : Ref<Node>();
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
        if (_orvaneMapAutoOpenPopUpWindow) return NextPopUp(PopUpState::ORVANEMAP_AUTO_OPEN, callback);
        callback();
    };
    _resultGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultGetPopUpView->UpdatePopUp(true);
}

void SoccerGameResultCharacterView::ShowEventResultGetPopUp(Callback<> callback) {
    const auto onClose = [this, callback] {
        if (_orvaneMapAutoOpenPopUpWindow) return NextPopUp(PopUpState::ORVANEMAP_AUTO_OPEN, callback);
        callback();
    };
    _resultEventGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultEventGetPopUpView->UpdatePopUp(true);
}

void SoccerGameResultCharacterView::ShowOrvaneMapOpen(Callback<> callback) {
    const auto dropStoryNotices = [] {
        Store().StoryUser()->SetDisplayStoryId(Domain::StoryUser::None);
        Store().StoryUser()->SetNewStoryFlag(false);
    };
    // In the lesson the pop-up stays until its map button is pressed, which leaves the screen as the end would.
    const auto jump = [this, dropStoryNotices] {
        dropStoryNotices();
        if (_resultScene->IsTutorial()) _resultScene->StartEndTutorial();
    };
    OrvaneMapAutoOpenPopUpWindow& popUp = *_orvaneMapAutoOpenPopUpWindow;
    popUp.SetOnClickOrvaneMapButtonCallback({this, jump});
    popUp.CreateOrvaneMapChara(_soccerResultData->OrvaneMapCharas());
    popUp.CreateOrvaneMapCostume(_soccerResultData->OrvaneMapCostumes());
    popUp.SetCloseOnClickCallback(std::move(callback));
    popUp.Show();
    _resultScene->UpdateTutorialStateEnd();
}

}  // namespace Orvane::View::SoccerGame
