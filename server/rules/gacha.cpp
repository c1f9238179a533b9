// The gachas: what is offered, draws paid with S-stars or free, the paid-only draws of a day, and the reset of a box.
#include <numeric>

#include "server/banners/gacha_banners.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/changes.h"
#include "server/shared/coach.h"
#include "server/shared/gachas.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

namespace Calendar = Halvery::Calendar;

// Lists the gachas open to the caller, draws from them and resets boxes. Both ways of drawing meet
// in Draw, which checks the offer and the number of draws, charges, picks the rewards, updates the
// record, and only then delivers and fills the reply. An account has one record for each gacha,
// with its counts and what has left the box, and one counter of paid draws for each pay group.
// Daily counts start again when they are next read on a new day, without any timer.
constexpr const char* Message = "ガチャ";
// Box, Select and Retry are compared with gachaType, but Free with consumeType, so the four
// numbers are not one series.
constexpr int Box = 1, Select = 3, Retry = 4, Free = 2;

std::string Today(const Context& context) { return Calendar::GetDaily(Calendar::ToDateTimeOffset(context.now)); }

// A count of draws from an earlier game day counts nothing today.
GachaResponse Settled(GachaResponse record, int64_t now) {
    // The record comes in as a copy, so Load can show a settled one without touching the account,
    // while RecordOf stores the result. A dailyUpdatedAt of 0 means that nothing was drawn yet.
    if (record.dailyUpdatedAt != 0 && !Calendar::IsSameDaily(record.dailyUpdatedAt, now)) record.dailyRollCount = 0;
    return record;
}

GachaResponse& RecordOf(Context& context, const MasterGachaResponse& gacha) {
    auto [entry, isNew] = context.account.gachas.try_emplace(
        gacha.gachaId, GachaResponse{.userId = context.account.user.userId, .gachaId = gacha.gachaId});
    GachaResponse& record = entry->second;
    // The end time is fixed for the account when the record is first needed. From then on
    // IsOffered goes by this one and not by the definition's.
    if (record.endTime == 0) record.endTime = gacha.endTime;
    record = Settled(record, context.now);
    return record;
}

GachaPayDailyResponse& CounterOf(Context& context, int payGroupId) {
    GachaPayDailyResponse& counter = context.account.gachaPayDailies[payGroupId];
    const std::string today = Today(context);
    // A counter of another day is replaced whole, so its single and multi counts both start again.
    // The key is the pay group, which means that gachas with the same payGroupId use up the same
    // daily draws.
    if (counter.daily != today) counter = {.gachaId = payGroupId, .daily = today};
    return counter;
}

int Stock(const MasterGachaResponse& gacha, const GachaResponse& record, int contentIndex) {
    const auto& slots = gacha.masterBoxGachaContentResponses;
    const auto slot = std::ranges::find(slots, contentIndex, &MasterBoxGachaContentResponse::contentIndex);
    const auto drawn =
        std::ranges::find(record.boxGachaContentResponses, contentIndex, &BoxGachaContentResponse::contentIndex);
    // What the definition puts in the slot less what this account has drawn: 10 with 3 hits leaves
    // 7. A slot missing on either side counts as 0, so one never drawn from is full.
    return (slot == slots.end() ? 0 : slot->num) -
           (drawn == record.boxGachaContentResponses.end() ? 0 : drawn->hitCount);
}

int TotalStock(const MasterGachaResponse& gacha, const GachaResponse& record) {
    int total = 0;
    for (const auto& slot : gacha.masterBoxGachaContentResponses) total += Stock(gacha, record, slot.contentIndex);
    return total;
}

// A box may be reset once a slot that allows it has been emptied.
bool MayReset(const MasterGachaResponse& gacha, const GachaResponse& record) {
    return gacha.gachaType == Box && std::ranges::any_of(gacha.masterBoxGachaContentResponses, [&](const auto& slot) {
               // Only slots with the resetFlag matter; other slots may be empty or full without
               // changing the answer.
               return slot.resetFlag != 0 && Stock(gacha, record, slot.contentIndex) < 1;
           });
}

void Reset(GachaResponse& record) {
    // Stock is worked out from these hits, so dropping them fills the box. The rollCount stays,
    // and draws made before a reset still count towards the total limit.
    record.boxGachaContentResponses.clear();
    ++record.resetCount;
}

bool IsOffered(const Context& context, const SampleGacha& sample) {
    const MasterGachaResponse& gacha = sample.definition;
    // A gacha with a lessonProgress is offered at exactly that step of the tutorial, neither
    // earlier nor later.
    if (sample.lessonProgress != 0 && context.account.tutorialProgress != sample.lessonProgress) return false;
    const auto record = context.account.gachas.find(gacha.gachaId);
    const int64_t endTime =
        record != context.account.gachas.end() && record->second.endTime != 0 ? record->second.endTime : gacha.endTime;
    // Both ends belong to the offer: a draw at the very second of startTime or endTime is allowed.
    if (context.now < gacha.startTime || context.now > endTime) return false;
    const int drawn = record == context.account.gachas.end() ? 0 : record->second.rollCount;
    // A negative limit means no limit. The daily limit is not asked here, so a gacha used up for
    // today stays in the list, and Charge does the refusing.
    return gacha.totalLimitCount < 0 || drawn < gacha.totalLimitCount;
}

// Only the banners that there are pictures of.
std::string ExistingBanners(const std::string& paths) {
    std::string kept;
    // Names are compared as they stand between the commas, so a blank next to a comma would be
    // part of the name. From "a,b,c" with no picture for b comes "a,c".
    for (const auto& part : std::views::split(paths, ',')) {
        const std::string name(part.begin(), part.end());
        const auto& banners = GachaBanners();
        if (std::ranges::none_of(banners, [&](const GachaBanner& banner) { return name == banner.image; })) continue;
        kept += (kept.empty() ? "" : ",") + name;
    }
    return kept;
}

MasterGachaResponse Described(MasterGachaResponse gacha) {
    // Shows the same lowest price of 1 that Charge takes. Only the copy for the reply is changed.
    if (gacha.consumeType != Free) gacha.consumeNum = std::max(1, gacha.consumeNum);
    gacha.bannerPath = ExistingBanners(gacha.bannerPath);
    return gacha;
}

GachaLoadAPIResponse Load(Context& context, const GachaLoadAPIRequest&) {
    GachaLoadAPIResponse reply;
    for (const SampleGacha& sample : SampleGachas()) {
        if (!IsOffered(context, sample)) continue;
        const MasterGachaResponse& gacha = sample.definition;
        reply.masterGachaResponses.push_back(Described(gacha));
        // Uses find and not RecordOf, so that opening the list creates no records. The missing end
        // time is filled in on the copy alone.
        if (const auto record = context.account.gachas.find(gacha.gachaId); record != context.account.gachas.end()) {
            GachaResponse shown = Settled(record->second, context.now);
            if (shown.endTime == 0) shown.endTime = gacha.endTime;
            reply.gachaResponses.push_back(shown);
        }
    }
    reply.gachaPayDailyResponses = Values(context.account.gachaPayDailies);
    return reply;
}

const WeightedReward& DrawByWeight(Context& context, const std::vector<WeightedReward>& rates) {
    const int sum =
        std::accumulate(rates.begin(), rates.end(), 0, [](int total, const auto& rate) { return total + rate.weight; });
    // Refuses an empty list and a box with nothing left before a number is drawn from an empty
    // range.
    Require(sum > 0, "このガチャは引けません");
    int drawn = context.random.Range(0, sum);
    for (const WeightedReward& rate : rates) {
        // Walks the weights like sections of a line. With weights 5, 0 and 3, a drawn 6 passes the
        // first and becomes 1, passes the second unchanged, and falls in the third. A weight of 0
        // can never be hit. The result refers into the given list, which DrawFromBox depends on.
        if (drawn < rate.weight) return rate;
        drawn -= rate.weight;
    }
    throw Refusal("このガチャは引けません");
}

Reward DrawFromBox(Context& context, const MasterGachaResponse& gacha, GachaResponse& record) {
    std::vector<WeightedReward> left;
    // Each piece left in the box is one part of the weight, so slots holding 2, 0 and 1 are drawn
    // at 2 to 0 to 1. Empty slots stay in the list with weight 0, because the positions must match
    // those of the definition.
    for (const auto& slot : gacha.masterBoxGachaContentResponses)
        left.push_back({Reward::Of(slot.objectType, slot.objectId, slot.objectNum),
                        std::max(0, Stock(gacha, record, slot.contentIndex))});
    const WeightedReward& drawn = DrawByWeight(context, left);
    // The place of the reward within the list gives back its slot. This works only while
    // DrawByWeight returns a reference into that same list.
    const auto index = static_cast<size_t>(&drawn - left.data());
    const int contentIndex = gacha.masterBoxGachaContentResponses.at(index).contentIndex;
    auto& slots = record.boxGachaContentResponses;
    auto slot = std::ranges::find(slots, contentIndex, &BoxGachaContentResponse::contentIndex);
    if (slot == slots.end()) {
        slots.push_back({.gachaId = gacha.gachaId, .contentIndex = contentIndex, .createdAt = context.now});
        // The iterator is taken again, since adding an element may have moved the others.
        slot = std::prev(slots.end());
    }
    ++slot->hitCount;
    slot->udpatedAt = context.now;
    return drawn.reward;
}

template <class Contents>
Reward Chosen(const Contents& contents, int selectIndex) {
    const auto chosen =
        std::ranges::find(contents, selectIndex, [](const auto& content) { return content.contentIndex; });
    Require(chosen != contents.end(), "えらんだものは引けません");
    // Types of content that have no num are compiled without this check.
    if constexpr (requires { chosen->num; }) Require(chosen->num > 0, "えらんだものは引けません");
    return Reward::Of(chosen->objectType, chosen->objectId, chosen->objectNum);
}

// Refuses whatever the gacha's limits, stock or the balance do not allow; otherwise charges for the draw.
void Charge(Context& context, const MasterGachaResponse& gacha, GachaResponse& record, int rollCount, bool isPay) {
    // The whole number asked for must fit, and nothing is drawn in part: with a limit of 10 and 5
    // drawn, another 10 are refused. A negative limit means none.
    if (gacha.dailyLimitCount >= 0)
        Require(record.dailyRollCount + rollCount <= gacha.dailyLimitCount, "本日はもう引けません");
    if (gacha.totalLimitCount >= 0)
        Require(record.rollCount + rollCount <= gacha.totalLimitCount, "このガチャはもう引けません");
    // The refill comes as soon as the box holds less than is asked for. With 3 pieces left and 5
    // wanted, those 3 are given up and the draw starts on a full box. An untouched box is not
    // reset, as it is full already and only too small.
    if (gacha.gachaType == Box) {
        // An emptied box is filled again before it is drawn from.
        if (TotalStock(gacha, record) < rollCount && !record.boxGachaContentResponses.empty()) Reset(record);
        Require(TotalStock(gacha, record) >= rollCount, "ボックスの中身が足りません");
    }
    if (isPay) {
        const bool isSingle = rollCount == 1;
        // The multi price covers the entire draw and is not multiplied by rollCount. The limit
        // likewise counts purchases, so a draw of ten uses up one.
        const int price = isSingle ? gacha.paySingleConsumeNum : gacha.payMultiConsumeNum;
        const int limit = isSingle ? gacha.paySingleDailyLimit : gacha.payMultiDailyLimit;
        // A negative price or limit marks a draw that is not sold this way; a price of 0 passes.
        Require(price >= 0 && limit >= 0, "このガチャは有償Sスターでは引けません");
        GachaPayDailyResponse& counter = CounterOf(context, gacha.payGroupId);
        int& used = isSingle ? counter.singleRollCount : counter.multiRollCount;
        Require(used < limit, "本日はもう実行できません");
        ++used;
        SpendSStars(context, price, Payment::PaidOnly);
    } else if (gacha.consumeType != Free) {
        // Here the price is for one draw, so 5 each for ten draws costs 50. A free gacha reaches
        // neither branch and is held back only by the limits above.
        SpendSStars(context, std::max(1, gacha.consumeNum) * rollCount);
    }
}

GachaContentResponse Give(Context& context, const Reward& reward) {
    const Granted granted = Deliver<GachaExecuteAPIResponse>(context, reward, Message);
    GachaContentResponse content{.objectType = static_cast<int>(reward.type),
                                 .objectId = reward.id,
                                 .objectNum = reward.num,
                                 .newFlag = granted.isNew ? 1 : 0};
    // The content keeps naming the reward that was drawn, and lists beside it what was given in
    // exchange.
    for (const Reward& instead : granted.exchangedFor)
        content.duplicateRewardObjectResponses.push_back(instead.Response());
    return content;
}

GachaExecuteAPIResponse Draw(Context& context, int gachaId, int rollCount, int selectIndex, bool isPay) {
    const SampleGacha* sample = FindSampleGacha(gachaId);
    Require(sample && IsOffered(context, *sample), "このガチャは引けません");
    const MasterGachaResponse& gacha = sample->definition;
    const bool isChosen = gacha.gachaType == Select || gacha.gachaType == Retry;
    // When the player picks the reward himself, one draw at a time is allowed. Elsewhere a
    // multiRollCount below 1 still permits a single draw.
    Require(rollCount >= 1 && rollCount <= (isChosen ? 1 : std::max(1, gacha.multiRollCount)),
            "回数が正しくありません");
    GachaResponse& record = RecordOf(context, gacha);
    // Comes before the picking, because it may refill the box and makes sure that there are enough
    // pieces for every draw of the loop.
    Charge(context, gacha, record, rollCount, isPay);

    std::vector<Reward> drawn;
    for (int draw = 0; draw < rollCount; ++draw) {
        switch (gacha.gachaType) {
            case Box: drawn.push_back(DrawFromBox(context, gacha, record)); break;
            case Select: drawn.push_back(Chosen(gacha.masterSelectGachaContentResponses, selectIndex)); break;
            case Retry: drawn.push_back(Chosen(gacha.masterRetryGachaContentResponses, selectIndex)); break;
            default: drawn.push_back(DrawByWeight(context, sample->rates).reward); break;
        }
    }
    // Raised only after Charge, which adds rollCount to the old counts itself; doing it earlier
    // would count these draws twice.
    record.rollCount += rollCount;
    record.dailyRollCount += rollCount;
    record.dailyUpdatedAt = context.now;
    if (gacha.gachaId == GachaIds::Daily) context.account.dailyGachaTime = context.now;

    GachaExecuteAPIResponse reply;
    for (const Reward& reward : drawn) reply.gachaContentResponses.push_back(Give(context, reward));
    // Taken as a copy, since the number is multiplied and the shared definition must stay as it
    // is. A bonus of 2 for ten draws is delivered once, as 20.
    for (Reward bonus : sample->bonus) {
        bonus.num *= rollCount;
        reply.omakeGachaContentResponses.push_back(Give(context, bonus));
    }
    reply.gachaResponse = record;
    reply.gachaPayDailyResponse = CounterOf(context, gacha.payGroupId);
    // A costume drawn may open the free squares of its map.
    OpenFreeSquares<GachaExecuteAPIResponse>(context);
    // Runs last, after the deliveries and the opened squares, so that the changes of both can
    // enter the reply.
    FillChanges(context, reply);
    return reply;
}

GachaExecuteAPIResponse Execute(Context& context, const GachaExecuteAPIRequest& request) {
    return Draw(context, request.gachaId, request.rollCount, request.selectIndex, false);
}

GachaExecuteAPIResponse ExecutePay(Context& context, const GachaExecutePayAPIRequest& request) {
    return Draw(context, request.gachaId, request.rollCount, request.selectIndex, true);
}

GachaResetAPIResponse ResetBox(Context& context, const GachaResetAPIRequest& request) {
    const SampleGacha* sample = FindSampleGacha(request.gachaId);
    Require(sample && IsOffered(context, *sample), "このガチャは引けません");
    GachaResponse& record = RecordOf(context, sample->definition);
    // A box not yet drawn from has its full stock and so gives no reason for a reset. Unlike the
    // refill in Charge, this one depends on the resetFlag of the slots.
    Require(MayReset(sample->definition, record), "リセットできません");
    Reset(record);
    return {.gachaResponse = record};
}

}  // namespace

void AddGachaRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(Execute);
    rules.Add(ExecutePay);
    rules.Add(ResetBox);
}

}  // namespace Orvane::Server
