// Reading scenarios.
#include "api/records/story.h"
#include "master/tables/story_tables.h"
#include "server/rule_book.h"
#include "server/shared/changes.h"
#include "server/shared/rewards.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

constexpr int NoChoice = -1, MaxChoices = 3;
// Only scenarios of this type, the coach's comments, report their choice.
constexpr int CommentType = 5, ScenarioTypeUnit = 100'000'000;
constexpr Reward ChoiceReward{ObjectType::SStar, 0, 5};

ScenarioReadAPIResponse ReadScenario(Context& context, const ScenarioReadAPIRequest& request) {
    Require(context.tables.MasterScenario()->Contains(request.scenarioId), "シナリオが見つかりません");
    Require(request.selectIndex >= NoChoice && request.selectIndex < MaxChoices, "選択肢が正しくありません");
    // Integer division leaves the id's leading part: 512345678 / 100000000 = 5 may carry a choice,
    // while 412345678 gives 4 and may not.
    Require(request.selectIndex == NoChoice || request.scenarioId / ScenarioTypeUnit == CommentType,
            "選択肢が正しくありません");

    ScenarioResponse& scenario = MarkScenarioRead(context, request.scenarioId);
    // An answer becomes one bit, so index 2 gives 1 << 2 = 4, and no answer gives 0, which cannot
    // count as new. With selectFlag at 1, index 2 is rewarded and raises the flag to 5; sent
    // again, it finds its bit set and earns nothing. The test therefore has to come before the
    // flag is updated.
    const int choice = request.selectIndex == NoChoice ? 0 : 1 << request.selectIndex;
    // Each answer is rewarded the first time that it is given.
    const bool isNewChoice = (choice & ~scenario.selectFlag) != 0;
    scenario.selectFlag |= choice;
    if (isNewChoice) SendPresent(context, ChoiceReward, "監督総評の報酬です");

    ScenarioReadAPIResponse reply{.selectRewardFlag = isNewChoice};
    FillChanges(context, reply);
    return reply;
}

}  // namespace

void AddScenarioRules(RuleBook& rules) { rules.Add(ReadScenario); }

}  // namespace Orvane::Server
