// Turning down a rival who waits for a practice match.
#include "api/records/soccer_game.h"
#include "server/rule_book.h"

namespace Orvane::Server {
namespace {

// One that is gone already counts as turned down, so that the client drops it too.
SoccerGameEncounterRejectAPIResponse Reject(Context& context, const SoccerGameEncounterRejectAPIRequest& request) {
    std::erase_if(context.account.encounters, [&](const auto& encounter) { return encounter.manId == request.manId; });
    return {.rejectManId = request.manId};
}

}  // namespace

void AddEncounterRules(RuleBook& rules) { rules.Add(Reject); }

}  // namespace Orvane::Server
