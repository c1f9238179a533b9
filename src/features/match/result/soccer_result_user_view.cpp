/*
 * Fills the coach's panel from the match result and offers strategy points once after a rank-up.
 * The gauge starts from the rank before the match, while the stored user already has the new one.
 * The offer comes when the gauge has finished or when a tap cuts it short, and both ways end in
 * OfferStrategyPoints. The scene must have created GlobalSoccerEnd and received its result before
 * Initialize.
 */
#include "features/match/result/soccer_result_user_view.h"

#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/match/strategy.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/user/user.h"
#include "features/match/result/soccer_result_scene.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"

namespace Orvane::View::Match {

using Domain::Store;

void SoccerResultUserView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerEnd::Instance()->SoccerResultData();
    const Domain::SoccerEnd& result = *_soccerResultData;
    InitializeRank(result.BeforeUserLv(), result.BeforeUserExp());
    // Needs InitializeRank first, as NowRank() stands for the rank before the match. Going from 4
    // to 5 with 3 points gives true; with 0 points there is nothing to offer and it stays false.
    _isUserLvUp = Store().User()->Rank() != NowRank() && Store().Strategy()->StrategyPoint() > 0;
    PrepareLeader(result.isWin() ? Outcome::Win : Outcome::Lose, result.SoccerPlayingTeam()->LeaderCharaId());

    const auto& eventPoints = result.EMPList();
    const bool isEvent = !eventPoints.empty() || Store().StoryUser()->NowStoryId() >= Define::EVENT_STORY_ID;
    // An event match without points still shows a 0, while an ordinary match passes nullopt and so
    // has no event gain at all.
    SetGains(result.AddExp(), result.AddMp(),
             isEvent ? std::optional(eventPoints.empty() ? 0 : eventPoints.front().eventPoint) : std::nullopt);
    const auto& bench = result.InvokeBenchSkillIdList();
    // Only the first bench skill is passed on, with 0 for none.
    BindFiredSkills(result.InvokeFieldSkillIdList(), bench.empty() ? 0 : bench.front());

    // Active just for Init, then hidden again until it is opened.
    _strategyParamPopUpView->SetActive(true);
    _strategyParamPopUpView->Init();
    _strategyParamPopUpView->SetActive(false);
}

void SoccerResultUserView::UpdateLevelDisplay() {
    // UpdateCountUp stands first so that the gauge moves every frame, whether or not there are
    // points to offer.
    if (!UpdateCountUp() || !_isUserLvUp) return;
    _resultScene->HideSupportIcon();
    OfferStrategyPoints();
}

void SoccerResultUserView::EndUserLvUp() {
    EndCountUp();
    OfferStrategyPoints();
}

void SoccerResultUserView::OfferStrategyPoints() {
    // The lesson waits for this state before it speaks about the points.
    _resultScene->UpdateTutorialStatePARAM();
    _strategyParamPopUpView->Open(true);
    // Keeps the next frame from opening the pop-up again, and lets the scene's next tap go on to
    // the characters.
    _isUserLvUp = false;
}

bool SoccerResultUserView::IsStrategyParamPopUpActive() const { return _strategyParamPopUpView->IsShown(); }

}  // namespace Orvane::View::Match
