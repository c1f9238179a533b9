/*
 * Fills the member panel and drives it through the result. Rows and mobs leave their load handles
 * in one list, which IsCharacterReady waits on. ShowOrvaneResult waits for the flag that a tap on
 * the bond step sets, and LetRowsCount opens the gate for UpdateResultCharacterDisplay, whose last
 * pass turns the buttons on. CreateOpenedSquares has to come before FillOpenedSquares, which fills
 * the window it made.
 */
#include "ui/results/member_result_panel.h"

#include "domain/common/sources.h"
#include "domain/match/result_character.h"
#include "domain/story/story_user.h"
#include "engine/widgets/button.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/frame/info_bands.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/soccer_result_character.h"

namespace Orvane::View {

void MemberResultPanel::InitializeButtons(bool isPracticeOffered) {
    _panelOrvaneResult->SetActive(false);
    _practiceButton->SetActive(isPracticeOffered);
    SetButtonsInteractable(false);
}

void MemberResultPanel::EntryTechniques(const std::vector<int>& charaIds) {
    _costumeWazaLvUpController->SetActive(true);
    for (const int charaId : charaIds) _costumeWazaLvUpController->Entry(charaId);
}

void MemberResultPanel::AddRow(const Domain::ResultCharacter& member, bool isLeader) {
    const auto row = _resultTeam->Create<SoccerResultCharacter>(fmt::format("Member{}", member.CharaId()));
    _iconLoads.push_back(row->Initialize(member));
    _resultCharacters.push_back(row);
    if (!isLeader) return;
    // The panel has a single mark, which moves into the leader's row.
    _leaderIcon->SetParent(row);
    _leaderIcon->SetActive(true);
}

void MemberResultPanel::AddMob(int charaId) {
    // A mob's icon is waited for like the others, but the mob is not put among the rows that count
    // up, so it never holds back the buttons.
    _iconLoads.push_back(_resultTeam->Create<SoccerResultMob>("Mob")->Initialize(charaId));
}

void MemberResultPanel::SetOrvaneResult(std::vector<int> charaIds, int addCharaOrvane) {
    _mangaCharaIdList = std::move(charaIds);
    _bandInfobar->SetInfoText(fmt::format("ふたりのオルヴァネが{}深まった！", addCharaOrvane));
}

void MemberResultPanel::CreateOpenedSquares() {
    _orvaneMapAutoOpenPopUpWindow = GetNode().Parent()->Create<OrvaneMapAutoOpenPopUpWindow>("OpenedSquares");
    _orvaneMapAutoOpenPopUpWindow->Init();
}

Routine MemberResultPanel::IsCharacterReady() {
    co_await While([this] { return std::ranges::any_of(_iconLoads, &RoutineHandle::IsRunning); });
    if (_costumeWazaLvUpController->IsEntry())
        co_await Until([this] { return _costumeWazaLvUpController->IsLoadEnd(); });
}

Routine MemberResultPanel::ShowOrvaneResult(bool isBandShown) {
    _practicesStatusOrvaneResultView->DisplaySoccerResult(_mangaCharaIdList);
    if (isBandShown) _bandInfobar->ShowBandInfoBar();
    _panelOrvaneResult->SetActive(true);
    co_await Until([this] { return _isOrvaneResultEnd; });
    _bandInfobar->SetActive(false);
    HideOrvaneResult();
}

void MemberResultPanel::HideOrvaneResult() {
    _panelOrvaneResult->SetActive(false);
    _practicesStatusOrvaneResultView->Hide();
}

void MemberResultPanel::UpdateResultCharacterDisplay() {
    // Does nothing before LetRowsCount or after the finishing pass, so the notices are started and
    // the buttons enabled only once.
    if (!_isCharaResultStart || _isCharaLvUpEnd) return;
    bool haveAllFinished = true;
    // The &= calls UpdateCharacter on each row in every frame; a short-circuiting && would stop at
    // the first unfinished row and make the rows count one after another.
    for (const auto& row : _resultCharacters) haveAllFinished &= row->UpdateCharacter();
    if (!haveAllFinished) return;

    if (_costumeWazaLvUpController->IsEntry()) _costumeWazaLvUpController->ShowPopUp();
    SetButtonsInteractable(true);
    _isCharaLvUpEnd = true;
}

void MemberResultPanel::SetButtonsInteractable(bool isInteractable) {
    _soccerEndButton->SetInteractable(isInteractable);
    _practiceButton->SetInteractable(isInteractable);
}

OrvaneMapAutoOpenPopUpWindow& MemberResultPanel::FillOpenedSquares(
    const std::vector<WebAPI::OrvaneMapCharaResponse>& charas,
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumes, Callback<> onJump, Callback<> onClose) {
    OrvaneMapAutoOpenPopUpWindow& popUp = *_orvaneMapAutoOpenPopUpWindow;
    // Each row takes its own copy of this callback when it is made, so it has to be set before the
    // two Create calls.
    popUp.SetOnClickOrvaneMapButtonCallback(std::move(onJump));
    popUp.CreateOrvaneMapChara(charas);
    popUp.CreateOrvaneMapCostume(costumes);
    // Takes the place of the handler that the window's Init set, so hiding the window is now up to
    // the caller.
    popUp.SetCloseOnClickCallback(std::move(onClose));
    return popUp;
}

void MemberResultPanel::DropStoryNotices() {
    Domain::Store().StoryUser()->SetDisplayStoryId(Domain::StoryUser::None);
    Domain::Store().StoryUser()->SetNewStoryFlag(false);
}

}  // namespace Orvane::View
