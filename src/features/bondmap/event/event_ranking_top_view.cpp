/*
 * Writes a user's ranking figures into text widgets. UpdateShow wraps each raw response in an
 * EventRankingScore and hands it to the view of its ranking, where SetRankingScore spreads it over
 * the setters. The numbers are turned into strings at once, so the views keep nothing of the
 * response.
 */
#include "features/bondmap/event/event_ranking_top_view.h"

#include "engine/widgets/text.h"
#include "features/bondmap/event/event_art.h"
#include "features/bondmap/event/event_ranking_score.h"
#include "util/string_utility.h"

namespace Orvane::View::BondMap {
namespace {

std::string Number(int value) { return Halvery::StringUtility::getValueCommaStr(value); }

}  // namespace

void EventRankingScoreView::SetRankingScore(const Domain::EventRankingScore& score) {
    SetTotalScore(score.TotalScore());
    SetNowRank(score.NowRank(), score.NextRank(), score.TotalScore());
    SetNextScore(score.NextRankNeedScore());
}

void EventRankingScoreView::SetTotalScore(int score) { _totalScoreText->SetText(Number(score)); }

// The score decides only between the two unranked texts. Rank 3 shows "3 位"; rank 0 with nextRank
// 1000 and score 500 shows "1000 位以下"; rank 0 with score 0 shows the out-of-rank text. The first
// two are worded even when they stay hidden.
void EventRankingScoreView::SetNowRank(int rank, int nextRank, int score) {
    _rankText->SetText(fmt::format("{0} 位", rank));
    _belowRankText->SetText(fmt::format("{0} 位以下", nextRank));
    const bool isRanked = rank >= 1, hasScore = score >= 1;
    _rankText->SetActive(isRanked);
    _belowRankText->SetActive(!isRanked && hasScore);
    _outOfRankText->SetActive(!isRanked && !hasScore);
}

void EventRankingScoreView::SetNextScore(int score) { _nextScoreText->SetText(Number(score)); }

void EventRankingTopView::SetEventName(std::string eventName) { _eventNameText->SetText(std::move(eventName)); }

void EventRankingTopView::UpdateShow(const WebAPI::EventRankingScoreResponse& offense,
                                     const WebAPI::EventRankingScoreResponse& defense) {
    SetOffenseScore(Domain::EventRankingScore(offense));
    SetDefenseScore(Domain::EventRankingScore(defense));
}

void EventRankingTopView::SetOffenseScore(const Domain::EventRankingScore& score) {
    _offenseScoreView->SetRankingScore(score);
}

void EventRankingTopView::SetDefenseScore(const Domain::EventRankingScore& score) {
    _defenseScoreView->SetRankingScore(score);
}

Routine EventRankingTopView::LoadAsset(int eventId) {
    co_await LoadEventAssetAsync(_logoImage, eventId, EventArt::Logo, true);
}

}  // namespace Orvane::View::BondMap
