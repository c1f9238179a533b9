#include "features/match/result/soccer_result_character_view.h"

#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/frame/info_bands.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/soccer_result_character.h"

namespace Orvane::View::Match {

void SoccerResultCharacterView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerEnd::Instance()->SoccerResultData();
    const Domain::SoccerEnd& result = *_soccerResultData;
    _practiceButton->SetActive(result.isLose());
    SetButtonsInteractable(false);

    _costumeWazaLvUpController->SetActive(true);
    for (const int charaId : result.ReleaseWazaCharaIdList()) _costumeWazaLvUpController->Entry(charaId);
    InitializeCharactersObject();
    LoadCharaOrvaneBustUpIcon();
    _bandInfobar->SetInfoText(fmt::format("ふたりのオルヴァネが{}深まった！", result.AddCharaOrvane()));
    InitializeRewards();

    if (result.OrvaneMapCharas().empty() && result.OrvaneMapCostumes().empty()) return;
    _orvaneMapAutoOpenPopUpWindow = GetNode().Parent()->Create<OrvaneMapAutoOpenPopUpWindow>("OpenedSquares");
    _orvaneMapAutoOpenPopUpWindow->Init();
}

void SoccerResultCharacterView::InitializeCharactersObject() {
    const auto team = _soccerResultData->SoccerPlayingTeam();
    for (const Domain::ResultCharacter& member : _soccerResultData->ResultCharacters()) {
        const auto row = _resultTeam->Create<SoccerResultCharacter>(fmt::format("Member{}", member.CharaId()));
        _iconLoads.push_back(row->Initialize(member));
        _resultCharacters.push_back(row);
        if (member.CharaId() != team->LeaderCharaId()) continue;
        _leaderIcon->SetParent(row);
        _leaderIcon->SetActive(true);
    }
    for (const auto& charaIds : {team->MemberCharaIdList(), team->BenchCharaIdList()})
        for (const int charaId : charaIds)
            if (charaId >= Define::MOB_CHARACTER_START_ID)
                _iconLoads.push_back(_resultTeam->Create<SoccerResultMob>("Mob")->Initialize(charaId));
}

void SoccerResultCharacterView::LoadCharaOrvaneBustUpIcon() {
    constexpr int UserSide = 1, FirstStar = 1, LastStar = 3;
    const auto& manga = _soccerResultData->SoccerMangaResponse();
    if (!manga) return;
    for (const auto& player : manga->charaDataList)
        if (player.affiliation == UserSide && player.relation >= FirstStar && player.relation <= LastStar)
            _mangaCharaIdList.push_back(player.charaId);
}

void SoccerResultCharacterView::InitializeRewards() {
    ResultGetObjectPopUpWindowView& popUp = *_resultGetPopUpView;
    popUp.Init();
    popUp.SetCloseButtonText("試合結果をおわる");
    for (const auto& reward : _soccerResultData->AddRewardList())
        popUp.Add(reward.objectType, reward.objectId, reward.objectNum);
    const char* title = popUp.IsAddedObject() ? "以下のものを取得しました　(所持数が限界を超えた場合ポストに送られます)"
                                              : "取得した報酬はありません";
    popUp.SetPostData(*this, title, false);
    popUp.SetActive(false);
}

Routine SoccerResultCharacterView::IsCharacterReady() {
    co_await While([this] { return std::ranges::any_of(_iconLoads, &RoutineHandle::IsRunning); });
    if (_costumeWazaLvUpController->IsEntry())
        co_await Until([this] { return _costumeWazaLvUpController->IsLoadEnd(); });
}

Routine SoccerResultCharacterView::StartCharacterResult() {
    if (_soccerResultData->isWin()) {
        _practicesStatusOrvaneResultView->DisplaySoccerResult(_mangaCharaIdList);
        _bandInfobar->ShowBandInfoBar();
        _panelOrvaneResult->SetActive(true);
        co_await Until([this] { return _isOrvaneResultEnd; });
        _panelOrvaneResult->SetActive(false);
        _practicesStatusOrvaneResultView->Hide();
        _bandInfobar->SetActive(false);
    }
    _isCharaResultStart = true;
}

void SoccerResultCharacterView::UpdateResultCharacterDisplay() {
    if (!_isCharaResultStart || _isCharaLvUpEnd) return;
    bool haveAllFinished = true;
    for (const auto& row : _resultCharacters) haveAllFinished &= row->UpdateCharacter();
    if (!haveAllFinished) return;

    if (_costumeWazaLvUpController->IsEntry()) _costumeWazaLvUpController->ShowPopUp();
    SetButtonsInteractable(true);
    _isCharaLvUpEnd = true;
}

void SoccerResultCharacterView::SetButtonsInteractable(bool isInteractable) {
    _soccerEndButton->SetInteractable(isInteractable);
    _practiceButton->SetInteractable(isInteractable);
}

// The last dialog leaves the screen covered, so that the way out cannot be taken twice.
void SoccerResultCharacterView::SetCloseCallback(Callback<> callback) {
    const auto onClose = [this, callback] {
        const bool hasSquares = static_cast<bool>(_orvaneMapAutoOpenPopUpWindow);
        _resultGetPopUpView->UpdatePopUp(false, hasSquares);
        hasSquares ? ShowOpenedSquares(callback) : callback();
    };
    _resultGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultGetPopUpView->UpdatePopUp(true);
}

void SoccerResultCharacterView::ShowOpenedSquares(Callback<> callback) {
    const auto dropStoryNotices = [] {
        Domain::Store().StoryUser()->SetDisplayStoryId(Domain::StoryUser::None);
        Domain::Store().StoryUser()->SetNewStoryFlag(false);
    };
    const auto onClose = [this, callback] {
        _orvaneMapAutoOpenPopUpWindow->UpdatePopUp(false, false);
        callback();
    };
    OrvaneMapAutoOpenPopUpWindow& popUp = *_orvaneMapAutoOpenPopUpWindow;
    popUp.SetOnClickOrvaneMapButtonCallback({this, dropStoryNotices});
    popUp.CreateOrvaneMapChara(_soccerResultData->OrvaneMapCharas());
    popUp.CreateOrvaneMapCostume(_soccerResultData->OrvaneMapCostumes());
    popUp.SetCloseOnClickCallback({this, onClose});
    // A jump to the map would pass the ending by.
    if (_soccerResultData->IsPlayingEndAdv()) popUp.DeactiveAllOrvaneMapButton();
    popUp.Show();
}

}  // namespace Orvane::View::Match
