/*
 * Fills the panel that lists the members' results and drives the dialogs after it. Initialize
 * takes the shared match result, which the other methods read, so it has to come first; it
 * prepares the rows, bond data, rewards and opened squares. StartCharacterResult then plays the
 * panel, and SetCloseCallback opens the reward dialog, followed by the opened squares if there are
 * any, before it calls back.
 */
#include "features/match/result/soccer_result_character_view.h"

#include "config/define.h"
#include "domain/match/soccer_end.h"
#include "domain/team/team.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::View::Match {

void SoccerResultCharacterView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerEnd::Instance()->SoccerResultData();
    const Domain::SoccerEnd& result = *_soccerResultData;
    InitializeButtons(result.isLose());
    EntryTechniques(result.ReleaseWazaCharaIdList());
    InitializeCharactersObject();
    LoadCharaOrvaneBustUpIcon();
    InitializeRewards();
    if (!result.OrvaneMapCharas().empty() || !result.OrvaneMapCostumes().empty()) CreateOpenedSquares();
}

void SoccerResultCharacterView::InitializeCharactersObject() {
    const auto team = _soccerResultData->SoccerPlayingTeam();
    for (const Domain::ResultCharacter& member : _soccerResultData->ResultCharacters())
        AddRow(member, member.CharaId() == team->LeaderCharaId());
    // Mob players are told by an id at or above MOB_CHARACTER_START_ID. They are picked from the
    // team's own lists, members first and then bench, and added after the result rows.
    for (const auto& charaIds : {team->MemberCharaIdList(), team->BenchCharaIdList()})
        for (const int charaId : charaIds)
            if (charaId >= Define::MOB_CHARACTER_START_ID) AddMob(charaId);
}

void SoccerResultCharacterView::LoadCharaOrvaneBustUpIcon() {
    constexpr int UserSide = 1, FirstStar = 1, LastStar = 3;
    std::vector<int> stars;
    // Without a manga response the list stays empty. Otherwise it takes the user's side only, with
    // a relation of 1 to 3; 0 or 4 is left out.
    if (const auto& manga = _soccerResultData->SoccerMangaResponse())
        for (const auto& player : manga->charaDataList)
            if (player.affiliation == UserSide && player.relation >= FirstStar && player.relation <= LastStar)
                stars.push_back(player.charaId);
    SetOrvaneResult(std::move(stars), _soccerResultData->AddCharaOrvane());
}

void SoccerResultCharacterView::InitializeRewards() {
    ResultGetObjectPopUpWindowView& popUp = *_resultGetPopUpView;
    popUp.Init();
    popUp.SetCloseButtonText("試合結果をおわる");
    for (const auto& reward : _soccerResultData->AddRewardList())
        popUp.Add(reward.objectType, reward.objectId, reward.objectNum);
    // Asked only after the loop, since the title depends on whether any reward was added.
    const char* title = popUp.IsAddedObject() ? "以下のものを取得しました　(所持数が限界を超えた場合ポストに送られます)"
                                              : "取得した報酬はありません";
    popUp.SetPostData(*this, title, false);
    popUp.SetActive(false);
}

Routine SoccerResultCharacterView::StartCharacterResult() {
    // After a win the rows start counting only when the bond display has ended; otherwise they
    // start at once.
    if (_soccerResultData->isWin()) co_await ShowOrvaneResult(true);
    LetRowsCount();
}

// The last dialog leaves the screen covered, so that the way out cannot be taken twice.
void SoccerResultCharacterView::SetCloseCallback(Callback<> callback) {
    // The callback is copied in, because the dialog closes after this method has returned.
    // UpdatePopUp's second argument is true only when the squares' dialog is still to follow.
    const auto onClose = [this, callback] {
        _resultGetPopUpView->UpdatePopUp(false, HasOpenedSquares());
        HasOpenedSquares() ? ShowOpenedSquares(callback) : callback();
    };
    _resultGetPopUpView->SetCloseOnClickCallback({this, onClose});
    _resultGetPopUpView->UpdatePopUp(true);
}

void SoccerResultCharacterView::ShowOpenedSquares(Callback<> callback) {
    const auto onClose = [this, callback] {
        _orvaneMapAutoOpenPopUpWindow->UpdatePopUp(false, false);
        callback();
    };
    OrvaneMapAutoOpenPopUpWindow& popUp =
        FillOpenedSquares(_soccerResultData->OrvaneMapCharas(), _soccerResultData->OrvaneMapCostumes(),
                          {this, DropStoryNotices}, {this, onClose});
    // A jump to the map would pass the ending by.
    if (_soccerResultData->IsPlayingEndAdv()) popUp.DeactiveAllOrvaneMapButton();
    popUp.Show();
}

}  // namespace Orvane::View::Match
