// The ranking page of an event: its logo and name, and the user's standing in the offense and defense rankings.
#pragma once

#include "api/records/bond_map.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class EventRankingScore;
}

namespace Orvane::View::BondMap {

// One ranking: the total, the rank, and the score still needed for the next one. Of the three rank texts one shows.
class EventRankingScoreView : public ViewComponent {
public:
    void Build(Node& root, std::string title, Color color);
    void SetRankingScore(const Domain::EventRankingScore& score);
    void SetTotalScore(int score);
    void SetNowRank(int rank, int nextRank, int score);
    void SetNextScore(int score);

private:
    Ref<Text> _totalScoreText, _rankText, _belowRankText, _outOfRankText, _nextScoreText;
};

class EventRankingTopView : public ViewComponent {
public:
    void Build(Node& root);
    void SetEventName(std::string eventName);
    void UpdateShow(const WebAPI::EventRankingScoreResponse& offense, const WebAPI::EventRankingScoreResponse& defense);
    void SetOffenseScore(const Domain::EventRankingScore& score);
    void SetDefenseScore(const Domain::EventRankingScore& score);
    // The logo, at the picture's own size.
    Routine LoadAsset(int eventId);

private:
    Ref<Text> _eventNameText;
    Ref<Image> _logoImage;
    Ref<EventRankingScoreView> _offenseScoreView, _defenseScoreView;
};

}  // namespace Orvane::View::BondMap
