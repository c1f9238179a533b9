// What the user has received from the present box.
#include "api/records/rewards.h"
#include "server/rule_book.h"

namespace Orvane::Server {
namespace {

PostHistoryAPIResponse ListReceipts(Context& context, const PostHistoryAPIRequest&) {
    return {.postHistoryResponses = context.account.postHistories};
}

}  // namespace

void AddPostHistoryRules(RuleBook& rules) { rules.Add(ListReceipts); }

}  // namespace Orvane::Server
