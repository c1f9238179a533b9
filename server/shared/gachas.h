// The sample's gachas: each definition as the client is told it, and what the server alone knows of it, the weights
// of a rate gacha's contents and the bonus of each draw.
#pragma once

#include "api/records/gacha.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {

struct WeightedReward {
    Reward reward;
    int weight;
};

struct SampleGacha {
    MasterGachaResponse definition;
    // What a rate gacha draws from.
    std::vector<WeightedReward> rates;
    // Given with every draw, as often as it draws.
    std::vector<Reward> bonus;
    // Offered only at this step of the tutorial; 0 at any time.
    int lessonProgress = 0;
};

namespace GachaIds {
inline constexpr int Coat = 1, Box = 2, Daily = 3, Select = 4, Retry = 5, Summer = 6, Lesson = 999;
// The pay group of the two gachas of the coat, and those of the choice and of the retry, each its own.
inline constexpr int CoatGroup = 1, SelectGroup = 2, RetryGroup = 3;
}  // namespace GachaIds

// In no particular order; the client sorts them.
const std::vector<SampleGacha>& SampleGachas();
const SampleGacha* FindSampleGacha(int gachaId);

}  // namespace Orvane::Server
