// What the club room loads, and the serial codes that come along.
#include "base/strings.h"
#include "server/rule_book.h"
#include "server/shared/changes.h"
#include "server/shared/news.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

namespace Calendar = Halvery::Calendar;

// By then the coach knows the game well enough to have an opinion.
constexpr int ReviewRank = 10;

// Sent as codeResult, next to the values NoCode and CodeAccepted of the reply type, so the numbers
// are part of what the device reads.
enum CodeRefusal { WrongCode = 1, UsedCode };

// A campaign's code is public, and works once for each account.
struct Campaign {
    // Accounts remember used campaigns by this id. Giving an old id to a new campaign would refuse
    // it to those who used the old one.
    int id;
    const char *code, *name;
    std::vector<Reward> rewards;
};

const std::array Campaigns{
    Campaign{1, "HARUHARA", "着任祝い", {{ObjectType::SStar, 0, 50}, {ObjectType::MP, 0, 1000}}},
    Campaign{2, "UMIKAZE", "海風カップ記念", {{ObjectType::SStar, 0, 10}, {ObjectType::Item, 1, 5}}},
};

// The id picks the campaign and the code must then match it, ignoring case and surrounding spaces:
// id 1 with " haruhara " is accepted. Inserting the id into the used ones is both the test and the
// mark, so a second try takes the refusal branch and sends nothing.
void RedeemCode(Context& context, const ClubroomLoadAPIRequest& request, ClubroomLoadAPIResponse& reply) {
    const auto campaign = std::ranges::find(Campaigns, request.codeId, &Campaign::id);
    if (campaign == Campaigns.end() || ToLower(Trim(request.code)) != ToLower(campaign->code)) {
        reply.codeResult = WrongCode;
        reply.codeMessage = "シリアルコードが正しくありません";
    } else if (!context.account.usedCodeIds.insert(campaign->id).second) {
        reply.codeResult = UsedCode;
        reply.codeMessage = "このシリアルコードは使用済みです";
    } else {
        reply.codeResult = ClubroomLoadAPIResponse::CodeAccepted;
        reply.codeMessage = fmt::format("{}の特典をポストにお届けしました", campaign->name);
        for (const Reward& reward : campaign->rewards) {
            SendPresent(context, reward, fmt::format("シリアルコード「{}」の特典です", campaign->name));
            reply.codeRewardObjects.push_back(reward.Response());
        }
    }
}

// Counts days, not loads: three loads on one day add 1.
void CountVisit(Context& context) {
    const std::string today = Calendar::GetDaily(Calendar::ToDateTimeOffset(context.now));
    // `exchange` stores today and gives back the day stored before, so the comparison is with the
    // previous visit.
    if (std::exchange(context.account.lastVisitedDay, today) != today) ++context.account.visitedDays;
}

ClubroomLoadAPIResponse Load(Context& context, const ClubroomLoadAPIRequest& request) {
    CountVisit(context);
    ClubroomLoadAPIResponse reply{.masterNewses = News(context),
                                  .masterBanners = Banners(context),
                                  .footerBarTexts = FooterTexts(),
                                  .challenges = Values(context.account.challenges),
                                  .showStoreReview = context.account.user.rank >= ReviewRank,
                                  .codeResult = ClubroomLoadAPIResponse::NoCode};
    // Without a code the result stays NoCode.
    if (!request.code.empty()) RedeemCode(context, request, reply);
    // Comes last, so that changes made by the visit and the code are there to be reported.
    FillChanges(context, reply);
    return reply;
}

NewsLoadAPIResponse LoadNews(Context& context, const NewsLoadAPIRequest&) {
    return {.masterNewsResponses = News(context)};
}

}  // namespace

void AddClubroomRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(LoadNews);
}

}  // namespace Orvane::Server
