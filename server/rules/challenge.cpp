// The challenges: their progress, and their rewards, which go to the present box.
#include "base/strings.h"
#include "server/rule_book.h"
#include "server/shared/challenges.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

using Master::MasterChallengeRecord;
using Master::MasterChallengeTextRecord;

// The reward can be taken when the account has progress on the challenge, its period is running,
// it has not been received and the value reaches the condition. For a condition of 10, a value of
// 10 is enough and 9 is not.
bool IsReceivable(const Context& context, const MasterChallengeRecord& challenge) {
    const auto found = context.account.challenges.find(challenge.challengeId);
    if (found == context.account.challenges.end() || !IsChallengeRunning(context, challenge)) return false;
    const ChallengeResponse& progress = found->second;
    return progress.receiveFlg == 0 && progress.value >= challenge.challengeConditionValue;
}

// The title has the challenge's own value put into its text; a condition without a text row falls
// back to a general word.
std::string PresentMessage(const Context& context, const MasterChallengeRecord& challenge) {
    const auto text = context.tables.MasterChallengeText()->TryFind(static_cast<int>(challenge.challengeConditionId));
    const std::string title =
        text ? MasterChallengeTextRecord::WithValue(text->title, challenge.challengeConditionValue) : "チャレンジ";
    return fmt::format("{}「{}」の達成報酬です", challenge.challengeTypeText, title);
}

// Marks it received and sends its reward to the present box. Gives the reward.
Reward Receive(Context& context, const MasterChallengeRecord& challenge) {
    // `at` throws without a progress entry, so callers check IsReceivable first. The mark is what
    // makes a second attempt fail that check.
    context.account.challenges.at(challenge.challengeId).receiveFlg = 1;
    const Reward reward = Reward::Of(challenge.objectType, challenge.objectId, challenge.objectNum);
    SendPresent(context, reward, PresentMessage(context, challenge));
    return reward;
}

// Settles first, so that the list shows the progress after settling.
ChallengeListAPIResponse List(Context& context, const ChallengeListAPIRequest&) {
    SettleChallenges(context);
    return {.challenges = Values(context.account.challenges)};
}

ChallengeReceiveAPIResponse ReceiveOne(Context& context, const ChallengeReceiveAPIRequest& request) {
    SettleChallenges(context);
    const auto challenge = context.tables.MasterChallenge()->TryFind(request.challengeId);
    // The test for a missing row comes first because IsReceivable needs a real challenge.
    Require(challenge && IsReceivable(context, *challenge), "このチャレンジの報酬は受け取れません");
    const Reward reward = Receive(context, *challenge);
    // Read after Receive, so the challenge in the reply already carries the received mark.
    return {.rewardObject = reward.Response(), .challenge = context.account.challenges.at(challenge->challengeId)};
}

// Ids that cannot be received are passed over: the page that sent them may be older than the account.
ChallengeReceiveAllAPIResponse ReceiveAll(Context& context, const ChallengeReceiveAllAPIRequest& request) {
    // Once is enough: the loop below works on the settled progress.
    SettleChallenges(context);
    ChallengeReceiveAllAPIResponse reply;
    // An id sent twice pays once. For "5,5" the first pass sets the received mark, and the second
    // finds the challenge no longer receivable.
    for (const std::string& part : Split(request.challengeIds, ',')) {
        const auto id = TryParseInt(Trim(part));
        // Text that is not a number ends up as a null challenge and is passed over like an unknown
        // id.
        const auto challenge = id ? context.tables.MasterChallenge()->TryFind(*id) : nullptr;
        if (!challenge || !IsReceivable(context, *challenge)) continue;
        reply.rewardObjects.push_back(Receive(context, *challenge).Response());
        reply.challenges.push_back(context.account.challenges.at(*id));
    }
    return reply;
}

}  // namespace

void AddChallengeRules(RuleBook& rules) {
    rules.Add(List);
    rules.Add(ReceiveOne);
    rules.Add(ReceiveAll);
}

}  // namespace Orvane::Server
