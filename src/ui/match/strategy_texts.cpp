/*
 * Turns a strategy's points and rate into display texts. Both functions look the kind up in one
 * table, whose order defines the kinds: kind 1 is the first row.
 */
#include "ui/match/strategy_texts.h"

#include "domain/common/sources.h"
#include "domain/match/strategy.h"
#include "master/tables/skill_tables.h"

namespace Orvane::View {
namespace {

using Domain::Strategy;

struct Kind {
    const char *label, *ratePattern;
    int (Strategy::*points)() const;
    float (Strategy::*rate)() const;
};
constexpr std::array<Kind, 4> Kinds{{
    {"作戦A", "(シュート値{0}%UP)", &Strategy::StrategyShoot, &Strategy::StrategyShootRate},
    {"作戦B", "(ドリブル値{0}%UP)", &Strategy::StrategyDribble, &Strategy::StrategyDribbleRate},
    {"作戦C", "(パス値{0}%UP)", &Strategy::StrategyPass, &Strategy::StrategyPassRate},
    {"作戦D", "(ディフェンス値{0}%UP)", &Strategy::StrategyDefense, &Strategy::StrategyDefenseRate},
}};

}  // namespace

StrategyTexts DescribeStrategy(const Strategy& strategy, int kind) {
    // Kind 0 gives index -1, which turns into a huge unsigned value, so at() throws for it as it
    // does for 5.
    const Kind& chosen = Kinds.at(kind - 1);
    // Up to seven significant digits without trailing zeros: 12.5 stays 12.5, and 10.0 becomes 10.
    return {.name = Domain::Tables().MasterStrategy()->Find(kind, (strategy.*chosen.points)())->name,
            .rate = fmt::format(fmt::runtime(chosen.ratePattern), fmt::format("{:.7g}", (strategy.*chosen.rate)()))};
}

std::string StrategyLabel(int kind) { return 1 <= kind && kind <= std::ssize(Kinds) ? Kinds.at(kind - 1).label : ""; }

}  // namespace Orvane::View
