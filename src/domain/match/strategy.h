// The coach's strategy points: those still free, those given to each strategy, and the percent that each then adds.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class Strategy : public Model<WebAPI::StrategyResponse> {
public:
    using Model::Model;
    // A copy is for allotting points. Only the server knows the rates that result, so a copy's are 0.
    Strategy(const Strategy& other)
        : Model({.strategyPoint = other.StrategyPoint(),
                 .strategyShoot = other.StrategyShoot(),
                 .strategyDribble = other.StrategyDribble(),
                 .strategyPass = other.StrategyPass(),
                 .strategyDefense = other.StrategyDefense()}) {}
    Strategy& operator=(const Strategy&) = delete;
    void Constracter(const Record& response) { UpdateResponse(response); }

    int StrategyPoint() const { return _response.strategyPoint; }
    int StrategyShoot() const { return _response.strategyShoot; }
    int StrategyDribble() const { return _response.strategyDribble; }
    int StrategyPass() const { return _response.strategyPass; }
    int StrategyDefense() const { return _response.strategyDefense; }
    float StrategyShootRate() const { return _response.strategyShootRate; }
    float StrategyDribbleRate() const { return _response.strategyDribbleRate; }
    float StrategyPassRate() const { return _response.strategyPassRate; }
    float StrategyDefenseRate() const { return _response.strategyDefenseRate; }
};

}  // namespace Orvane::Domain
