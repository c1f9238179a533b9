/*
 * Decides whether an offer can be taken, and words its limit, reset, end and condition for
 * display. The count and cost tests set the offer's own record against the counters and the point
 * balance in Store(), so the answers change as those are updated. The condition's test and its
 * text read the argument through one parser, so both accept the same format.
 */
#include "domain/shop/exchange.h"

#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "master/tables/costume_tables.h"

namespace Orvane::Domain {
namespace {

constexpr const char* TimeFormat = "yyyy/MM/dd HH:mm:ss";

struct CostumeCondition {
    int costumeId, copies;
};

// Needs two parts that both parse as integers, else gives nothing. "12,3" is costume 12 and 3
// copies; parts after the second are ignored.
std::optional<CostumeCondition> ReadCostumeCondition(std::string_view argument) {
    const auto parts = Split(argument, ',');
    if (parts.size() < 2) return std::nullopt;
    const auto costumeId = TryParseInt(parts[0]), copies = TryParseInt(parts[1]);
    if (!costumeId || !copies) return std::nullopt;
    return CostumeCondition{*costumeId, *copies};
}

}  // namespace

int MasterExchange::GetRemainExchangeNum() const {
    const auto taken = Store().ExchangeNumList()->GetExchangeNum(ExchangeId());
    return ExchangeMaxNum() - (taken ? taken->Num() : 0);
}

bool MasterExchange::CanExchange() const {
    // The test for 0 has to come first: without a limit, 2 exchanges taken would leave 0 - 2 = -2,
    // and the offer would be refused.
    if (ExchangeMaxNum() != 0 && GetRemainExchangeNum() <= 0) return false;
    return Store().ExchangePoint()->HasPoint(ExchangePoint());
}

bool MasterExchange::CheckExchangeCondition() const {
    if (ExchangeConditionType() != ExchangeConditionType::CostumeDuplicateCount) return true;
    const auto condition = ReadCostumeCondition(ExchangeConditionArg());
    if (!condition) return false;
    const auto costume = Store().CostumeList()->GetCostume(condition->costumeId);
    // The duplicate count leaves out the first copy, hence the 1: 2 duplicates satisfy a need for
    // 3 copies. A costume that is not in the list fails whatever the number.
    return costume && costume->DuplicateCount() + 1 >= condition->copies;
}

std::string MasterExchange::GetRemainExchangeNumText() const {
    if (ExchangeMaxNum() == 0) return "回数制限なし";
    return fmt::format("残 {0}/{1}", GetRemainExchangeNum(), ExchangeMaxNum());
}

std::string MasterExchange::GetExchangeResetTypeText() const {
    // Takes the function that finds the next reset, so that the three periods share one wording
    // and one reset time.
    const auto resetText = [](auto getNextReset) {
        return getNextReset(TimeUtil::GetNowDateTime(), RESET_TIME_INTERVAL).ToString(TimeFormat) + "にリセット";
    };
    switch (ResetType()) {
        case ExchangeResetType::Daily: return resetText(TimeUtil::GetNextDailyDateTimeOffset);
        case ExchangeResetType::Weekly: return resetText(TimeUtil::GetNextWeeklyDateTimeOffset);
        case ExchangeResetType::Monthly: return resetText(TimeUtil::GetNextMonthlyDateTimeOffset);
        default: return "";
    }
}

std::string MasterExchange::GetEndTimeText() const {
    // One fixed date stands for no end. The match is exact to the second, so an end one second
    // earlier is shown as a date.
    if (EndTime() == TimeUtil::ToUnixTime(NO_LIMIT_END_TIME)) return "なし";
    return TimeUtil::ToDateTimeOffset(EndTime()).ToString(TimeFormat);
}

std::string MasterExchange::GetExchangeConditionText() const {
    if (ExchangeConditionType() != ExchangeConditionType::CostumeDuplicateCount) return "";
    const auto condition = ReadCostumeCondition(ExchangeConditionArg());
    if (!condition) return "";
    return fmt::format("{0}を{1}着以上所持", Tables().MasterCostume()->Find(condition->costumeId)->name,
                       condition->copies);
}

SharedList<MasterExchange> MasterExchangeList::GetMasterExchangesByObjectType(ObjectType objectType) const {
    return Where([=](const MasterExchange& offer) { return offer.ObjectType() == objectType; });
}

SharedList<MasterExchange> MasterExchangeList::GetMasterExchangesByTabId(int tabId) const {
    return Where([=](const MasterExchange& offer) { return offer.TabId() == tabId; });
}

std::vector<int> MasterExchangeList::ExtractExchangeTabIdList() const {
    // The set drops repeats and sorts, so offers in tabs 3, 1, 3 give 1, 3.
    std::set<int> tabIds;
    for (const auto& offer : _models) tabIds.insert(offer->TabId());
    return {tabIds.begin(), tabIds.end()};
}

}  // namespace Orvane::Domain
