// How a strategy reads at the points that the coach has given it.
#pragma once

#include <string>

namespace Orvane::Domain {
class Strategy;
}

namespace Orvane::View {

struct StrategyTexts {
    // That of its band in m_strategy.
    std::string name;
    // "(シュート値12.5%UP)".
    std::string rate;
};

// Throws for a kind other than 1 to 4, and when the points lie in no band.
StrategyTexts DescribeStrategy(const Domain::Strategy& strategy, int kind);
// "作戦A" to "作戦D"; empty for any other kind.
std::string StrategyLabel(int kind);

}  // namespace Orvane::View
