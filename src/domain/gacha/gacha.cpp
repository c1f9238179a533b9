/*
 * Joins a gacha's definition, the user's record and the pay group's counter into the answers that
 * screens need, and applies server replies to them. Constracter fills the three parts, and the
 * methods then compute stock and limits from them on demand, so a reply takes effect at the next
 * call. GachaList routes user records by gacha id and counters by pay group id. A user record
 * changes a Gacha in place, while a new definition replaces the whole object.
 */
#include "domain/gacha/gacha.h"

#include <algorithm>
#include <numeric>

#include "base/strings.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Domain {
namespace {

using namespace WebAPI;

// Stands in for the day of an absent counter; it differs from any current game day, so
// GetGachaDailyRollCount then returns 0.
constexpr const char* NoDay = "1970-01-01";

// A limit below 0 is none.
int LimitLeft(int limit, int used) { return limit < 0 ? 0 : std::max(0, limit - used); }

}  // namespace

Gacha::Gacha(MasterGachaResponse masterGacha) { Constracter(std::move(masterGacha), std::nullopt, {}); }

void Gacha::Constracter(MasterGachaResponse masterGacha, std::optional<GachaResponse> gacha,
                        Shared<GachaPayDailyResponse> gacahPayDaily) {
    // The definition must be stored first, because the two overloads called below build their
    // defaults from its gacha id, end time and pay group id.
    _masterGacha = std::move(masterGacha);
    _masterBoxGachaContentResponses = _masterGacha.masterBoxGachaContentResponses;
    _masterSelectGachaContentResponse = _masterGacha.masterSelectGachaContentResponses;
    // Drops the text cached from the previous definition; TabName builds it again when asked.
    _tabName.reset();
    Constracter(std::move(gacha));
    Constracter(std::move(gacahPayDaily));
}

void Gacha::Constracter(std::optional<GachaResponse> gacha) {
    if (!gacha) {
        const auto user = Store().User();
        // The end time is copied from the definition because EndTime and IsOpen read it from the
        // user's record. Without it, a gacha with no record would look closed.
        gacha = GachaResponse{
            .userId = user ? user->UserId() : 0, .gachaId = _masterGacha.gachaId, .endTime = _masterGacha.endTime};
    }
    _gacha = std::move(*gacha);
    // The box methods read and change this copy; the vector inside _gacha keeps what was loaded.
    _boxGachaContentResponses = _gacha.boxGachaContentResponses;
}

// Leaves _gachaPayDaily non-null in either case, which the getters rely on when they dereference
// it. The record's gachaId holds the pay group's id here, not that of one gacha.
void Gacha::Constracter(Shared<GachaPayDailyResponse> response) {
    _gachaPayDaily = response ? std::move(response)
                              : MakeShared<GachaPayDailyResponse>(
                                    GachaPayDailyResponse{.gachaId = _masterGacha.payGroupId, .daily = NoDay});
}

// Copies field by field instead of assigning the record, so box slots that the reply does not
// mention keep their state.
void Gacha::UpdateGacha(const GachaResponse& gacha) {
    _gacha.userId = gacha.userId;
    _gacha.gachaId = gacha.gachaId;
    _gacha.endTime = gacha.endTime;
    _gacha.resetCount = gacha.resetCount;
    _gacha.rollCount = gacha.rollCount;
    _gacha.dailyRollCount = gacha.dailyRollCount;
    _gacha.dailyUpdatedAt = gacha.dailyUpdatedAt;
    for (const BoxGachaContentResponse& slot : gacha.boxGachaContentResponses) UpdateBoxGacha(slot);
}

// The slot is replaced whole, so its hit count must be the new total and not an increase.
void Gacha::UpdateBoxGacha(const BoxGachaContentResponse& response) {
    const auto slot =
        std::ranges::find(_boxGachaContentResponses, response.contentIndex, &BoxGachaContentResponse::contentIndex);
    if (slot == _boxGachaContentResponses.end()) {
        _boxGachaContentResponses.push_back(response);
    } else {
        *slot = response;
    }
}

// A missing slot counts as no hits, so clearing the slots restores the full stock. The reset count
// is left for the server's reply to change.
void Gacha::ResetBox() {
    if (IsBoxGacha()) _boxGachaContentResponses.clear();
}

const std::string& Gacha::TabName() {
    if (!_tabName) _tabName = ReplaceAll(_masterGacha.tabName, "\\n", "\n");
    return *_tabName;
}

std::string Gacha::HelpPath() const {
    return ReplaceAll(_masterGacha.helpPath, "#GACHA_ID#", std::to_string(_masterGacha.gachaId));
}

// The start comes from the definition but the end from the user's record, so the end can differ
// between users.
bool Gacha::IsOpen() const {
    const int64_t now = TimeUtil::GetNowUnixTime();
    return StartTime() <= now && now <= EndTime();
}

// The pointer leads into the vector, so it must not be kept across UpdateBoxGacha or ResetBox.
const BoxGachaContentResponse* Gacha::FindSlot(int contentIndex) const {
    const auto slot =
        std::ranges::find(_boxGachaContentResponses, contentIndex, &BoxGachaContentResponse::contentIndex);
    return slot == _boxGachaContentResponses.end() ? nullptr : &*slot;
}

int Gacha::GetMaxNum(int contentIndex) const {
    const auto content =
        std::ranges::find(_masterBoxGachaContentResponses, contentIndex, &MasterBoxGachaContentResponse::contentIndex);
    return content == _masterBoxGachaContentResponses.end() ? 0 : content->num;
}

int Gacha::GetTotalMaxNum() const {
    return std::accumulate(_masterBoxGachaContentResponses.begin(), _masterBoxGachaContentResponses.end(), 0,
                           [](int sum, const MasterBoxGachaContentResponse& content) { return sum + content.num; });
}

// With a stock of 10 and 3 hits, 7 are left; a slot without a record still has its full 10.
int Gacha::GetNum(int contentIndex) const {
    const auto* slot = FindSlot(contentIndex);
    return GetMaxNum(contentIndex) - (slot ? slot->hitCount : 0);
}

// Starts from the full stock and takes off every slot's hits: stocks of 10 and 5 with 3 hits leave
// 12.
int Gacha::GetTotalNum() const {
    return std::accumulate(_boxGachaContentResponses.begin(), _boxGachaContentResponses.end(), GetTotalMaxNum(),
                           [](int sum, const BoxGachaContentResponse& slot) { return sum - slot.hitCount; });
}

int Gacha::GetDailyLimitLeft() const { return LimitLeft(DailyLimitCount(), _gacha.dailyRollCount); }
// The sign is tested first because LimitLeft gives 0 both for no limit and for a used-up one. A
// limit of 3 with 3 draws is over, a limit of 0 is over from the start, and -1 never is.
bool Gacha::IsDailyLimitOver(int) const { return DailyLimitCount() >= 0 && GetDailyLimitLeft() < 1; }
int Gacha::GetTotalLimitLeft() const { return LimitLeft(TotalLimitCount(), _gacha.rollCount); }
bool Gacha::IsTotalLimitOver(int) const { return TotalLimitCount() >= 0 && GetTotalLimitLeft() < 1; }

int Gacha::GetGachaDailyRollCount(const std::string& daily, int rollCount) const {
    if (_gachaPayDaily->daily != daily) return 0;
    return rollCount == 1 ? _gachaPayDaily->singleRollCount : _gachaPayDaily->multiRollCount;
}

int Gacha::GetPayDailyLimitLeft(const std::string& daily, int rollCount) const {
    const int limit = rollCount == 1 ? PayDailySingleLimit() : PayDailyMultiLimit();
    return LimitLeft(limit, GetGachaDailyRollCount(daily, rollCount));
}

bool Gacha::IsPayDailyLimitOver(const std::string& daily, int rollCount) const {
    const int limit = rollCount == 1 ? PayDailySingleLimit() : PayDailyMultiLimit();
    return limit >= 0 && GetPayDailyLimitLeft(daily, rollCount) < 1;
}

// Only slots with a reset flag count, and one empty slot among them is enough.
bool Gacha::isReset() const {
    return IsBoxGacha() && std::ranges::any_of(_masterBoxGachaContentResponses, [this](const auto& content) {
               return content.resetFlag != 0 && GetNum(content.contentIndex) < 1;
           });
}

bool Gacha::IsUpdateDaily() {
    // Clearing the count makes this condition fail on the next call, so one day change is reported
    // once by this branch.
    if (DailyLimitCount() > 0 && _gacha.dailyUpdatedAt != 0 && _gacha.dailyRollCount != 0 &&
        !TimeUtil::IsSameDaily(_gacha.dailyUpdatedAt, TimeUtil::GetNowUnixTime())) {
        _gacha.dailyRollCount = 0;
        return true;
    }
    // With a paid-only limit this is true on every call. Nothing is cleared for it, since
    // GetGachaDailyRollCount compares the day itself.
    return PayDailySingleLimit() > 0 || PayDailyMultiLimit() > 0;
}

int Gacha::lotRetryGacha(const std::vector<int>& exclusionIndices) const {
    const auto& candidates = MasterGachaRetryGachaContentResponses();
    const auto isExcluded = [&](const MasterGachaContentResponse& candidate) {
        return std::ranges::find(exclusionIndices, candidate.contentIndex) != exclusionIndices.end();
    };
    // Excluded candidates are left out of this sum and of the running total below alike; if the
    // two differed, the odds would shift or a draw could match nobody.
    int sum = 0;
    for (const auto& candidate : candidates)
        if (!isExcluded(candidate)) sum += candidate.num;
    // An empty range gives its lower bound, which no running total of nothing passes.
    const int r = Runtime::Random().Range(0, sum);
    // With weights 5, 3 and 2, a draw of 6 is not below 5 but is below 8, so the second candidate
    // wins. Draws 0 to 4 give the first, 5 to 7 the second, 8 and 9 the third.
    int total = 0;
    for (const auto& candidate : candidates) {
        if (isExcluded(candidate)) continue;
        total += candidate.num;
        if (r < total) return candidate.contentIndex;
    }
    // Reached when every candidate is excluded or the remaining weights are all 0.
    return -1;
}

std::optional<GachaContentResponse> Gacha::getRetryGacha(int contentIndex) const {
    const auto& candidates = MasterGachaRetryGachaContentResponses();
    const auto candidate = std::ranges::find(candidates, contentIndex, &MasterGachaContentResponse::contentIndex);
    // An index that no candidate has gives nothing, so callers must test the result before using
    // it.
    if (candidate == candidates.end()) return std::nullopt;
    return GachaContentResponse{
        .objectType = candidate->objectType, .objectId = candidate->objectId, .objectNum = candidate->objectNum};
}

GachaList::GachaList(std::vector<MasterGachaResponse> gachas) {
    // Sorting comes first, since the loop below moves the records out of the vector.
    std::ranges::stable_sort(gachas, {},
                             [](const MasterGachaResponse& gacha) { return std::pair(gacha.sort, gacha.gachaId); });
    for (MasterGachaResponse& gacha : gachas) _gachas.push_back(MakeShared<Gacha>(std::move(gacha)));
}

Shared<Gacha> GachaList::GetGachaByIndex(int index) const {
    // The range is checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= GetGachaNum()) return {};
    return _gachas.at(static_cast<size_t>(index));
}

Shared<Gacha> GachaList::GetGachaByGachaId(int gachaId) const {
    const auto gacha =
        std::ranges::find_if(_gachas, [gachaId](const auto& each) { return each->GachaId() == gachaId; });
    return gacha == _gachas.end() ? Shared<Gacha>() : *gacha;
}

// Records for a gacha that is not in the list are skipped.
void GachaList::UpdateGachas(const std::vector<GachaResponse>& gachas) {
    for (const GachaResponse& record : gachas)
        for (const auto& gacha : _gachas)
            if (gacha->GachaId() == record.gachaId) gacha->UpdateGacha(record);
}

void GachaList::UpdateGacha(const GachaResponse& gacha) {
    if (const auto held = GetGachaByGachaId(gacha.gachaId)) held->UpdateGacha(gacha);
}

void GachaList::UpdateGachaPayDailies(const std::vector<GachaPayDailyResponse>& responses) {
    for (const GachaPayDailyResponse& response : responses) UpdateGachaPayDaily(response);
}

void GachaList::UpdateGachaPayDaily(const Nullable<GachaPayDailyResponse>& response) {
    if (!response) return;
    // One copy is made and handed to each gacha of the group, so they all point to the same
    // counter.
    const auto record = MakeShared<GachaPayDailyResponse>(*response);
    for (const auto& gacha : _gachas)
        if (gacha->PayGroupId() == record->gachaId) gacha->UpdateGachaPayDaily(record);
}

void GachaList::UpdateGacha(const MasterGachaResponse& masterGacha) {
    // The new object starts with the default user record and counter, so the user's state has to
    // be applied again afterwards. Anyone still holding the old Shared<Gacha> keeps the old
    // object.
    const auto made = MakeShared<Gacha>(masterGacha);
    const auto held =
        std::ranges::find_if(_gachas, [&](const auto& gacha) { return gacha->GachaId() == masterGacha.gachaId; });
    if (held == _gachas.end()) {
        _gachas.push_back(made);
    } else {
        *held = made;
    }
}

void GachaList::ResetBoxGacha(int gachaId) {
    if (const auto gacha = GetGachaByGachaId(gachaId)) gacha->ResetBox();
}

}  // namespace Orvane::Domain
