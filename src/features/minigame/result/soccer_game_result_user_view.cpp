/*
 * Fills the coach's panel from the match's end and plays its rank count. Initialize sets the
 * starting rank, the gains, the scores and the skills; UpdateLevelDisplay then runs each frame and
 * opens the rank note when the count is done, unless EndUserLvUp has cut it short. Both work on
 * _isUserLvUp, which the screen also asks about to tell whether a tap ends the count or goes on.
 */
#include "features/minigame/result/soccer_game_result_user_view.h"

#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/match/strategy.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/user/user.h"
#include "engine/widgets/text.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::SoccerGame {
namespace {

using Domain::GameResultType;
using Domain::Store;

CoachResultPanel::Outcome OutcomeOf(int gameResult) {
    switch (GameResultType{gameResult}) {
        case GameResultType::LOSE: return CoachResultPanel::Outcome::Lose;
        case GameResultType::DRAW: return CoachResultPanel::Outcome::Draw;
        // The three kinds of win share one outcome, and so does a value not listed.
        default: return CoachResultPanel::Outcome::Win;
    }
}

// Each field entry's skill, in its place: the panel shows those above 0, and no more than it has buttons for. Of the
// bench, the first entry's, which is none when it is 0.
std::pair<std::vector<int>, int> FiredSkills(const Domain::SoccerGameEnd& result) {
    // The second element of an entry is the skill. Zeros are kept so that places hold: second
    // elements 301, 0 and 305 give {301, 0, 305}.
    std::vector<int> field;
    for (const auto& entry : result.InvokeFieldSkillIdList()) field.push_back(entry.at(1));
    const auto& bench = result.InvokeBenchSkillIdList();
    return {field, bench.empty() ? 0 : bench.front().at(1)};
}

}  // namespace

void SoccerGameResultUserView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerGameEnd::Instance()->SoccerResultData();
    const Domain::SoccerGameEnd& result = *_soccerResultData;
    InitializeRank(result.BeforeUserLv(), result.BeforeUserExp());
    // Compares the stored user's rank with the panel's own, so it must follow InitializeRank.
    _isUserLvUp = Store().User()->Rank() != NowRank() && Store().Strategy()->StrategyPoint() >= 1;
    // A result that names no team falls back on the first in the list.
    const auto team = result.SoccerPlayingTeam() ? result.SoccerPlayingTeam() : Store().TeamList()->GetTeamByIndex(0);
    PrepareLeader(OutcomeOf(result.GameResult()), team->LeaderCharaId());

    // Three cases: the points when the result has event entries, 0 when it has none but the
    // current story is an event's, and no value at all outside events.
    std::optional<int> eventPoints;
    if (!result.EMPList().empty())
        eventPoints = result.SoccerGameEventPoint();
    else if (Store().StoryUser()->NowStoryId() >= Define::EVENT_STORY_ID)
        eventPoints = 0;
    SetGains(result.AddExp(), result.AddMp(), eventPoints);
    // One score above 0 shows both: 30 and 0 read "30 Pt." and "0 Pt.".
    const bool hasScores = result.AddOffenseScore() > 0 || result.AddDefenseScore() > 0;
    _detailOffenseObject->SetActive(hasScores);
    _detailDefenseObject->SetActive(hasScores);
    _detailScoreOffenseText->SetText(fmt::format("{0} Pt.", result.AddOffenseScore()));
    _detailScoreDefenseText->SetText(fmt::format("{0} Pt.", result.AddDefenseScore()));
    const auto [field, bench] = FiredSkills(result);
    BindFiredSkills(field, bench);

    _lvUpPopUpWindow->Initialize();
    _lvUpPopUpWindow->SetButtonOne(true);
    _lvUpPopUpWindow->SetCloseButtonText("閉じる", 20);
    _lvUpPopUpWindow->SetCloseOnClickCallback({this, [this] { _lvUpPopUpWindow->UpdatePopUp(false); }});
}

void SoccerGameResultUserView::UpdateLevelDisplay() {
    // In the lesson the count is held until the guide has spoken. Until it has finished, or when
    // no rank-up is pending, nothing below runs.
    if (!UpdateCountUp(!_resultScene->IsLvUpWait()) || !_isUserLvUp) return;
    _resultScene->UpdateTutorialStatePARAM();
    // In the lesson the guide speaks of the new rank over its note: a short one, below her.
    const bool isLesson = _resultScene->IsTutorial();
    if (isLesson) _lvUpPopUpWindow->SetLeastWindowHeight(0);
    // The text is set before the note is placed and opened; with nothing to tell, it stays closed.
    if (SetInfoText()) {
        if (isLesson) PlaceRankUpBelowTheGuide();
        _lvUpPopUpWindow->UpdatePopUp(true);
    }
    // Cleared even when no note opened, so that this runs once and the next tap goes on.
    _isUserLvUp = false;
}

// With the flag cleared here, UpdateLevelDisplay no longer opens the note.
void SoccerGameResultUserView::EndUserLvUp() {
    EndCountUp();
    _resultScene->UpdateTutorialStatePARAM();
    _isUserLvUp = false;
}

// Builds the note from what changed between the user before and now, and returns false when there
// is no earlier user or neither limit changed.
bool SoccerGameResultUserView::SetInfoText() {
    const auto before = Store().PrevUser();
    if (!before) return false;
    const auto after = Store().User();
    std::string text;
    // From 100 to 105 this reads "最大CPが「105」になりました！(100→105)".
    if (before->MaxCP() != after->MaxCP())
        text = fmt::format("最大CPが「{0}」になりました！({1}→{2})", after->MaxCP(), before->MaxCP(), after->MaxCP());
    const auto ranks = Domain::Tables().MasterUserRank();
    const auto beforeRank = ranks->TryFind(before->Rank()), afterRank = ranks->TryFind(after->Rank());
    // A rank missing from the table drops only this line; the CP line above still stands.
    if (beforeRank && afterRank && beforeRank->max_friend != afterRank->max_friend) {
        if (!text.empty()) text += "\n";
        text += fmt::format("フレンド枠が「{0}」になりました！({1}→{2})", afterRank->max_friend, beforeRank->max_friend,
                            afterRank->max_friend);
    }
    if (text.empty()) return false;
    _lvUpPopUpWindow->SetWindowText(text, 20);
    return true;
}

}  // namespace Orvane::View::SoccerGame
