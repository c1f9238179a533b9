// The user's standing in one of an event's rankings.
#pragma once

#include "api/records/bond_map.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class EventRankingScore : public Model<WebAPI::EventRankingScoreResponse> {
public:
    using Model::Model;

    int TotalScore() const { return _response.totalScore; }
    // 0 or less while the user is not ranked.
    int NowRank() const { return _response.nowRank; }
    // The boundary of the ranked places while the user is not ranked.
    int NextRank() const { return _response.nextRank; }
    int NextRankNeedScore() const { return _response.nextRankNeedScore; }
};

}  // namespace Orvane::Domain
