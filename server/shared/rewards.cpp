/*
 * Turns rewards into changes of an account, and keeps the box of presents for what is sent
 * instead. Grant picks a way by object type: counted things go in whole or not at all, while
 * costumes and skills turn further copies into duplicates and the surplus into a present.
 * GrantOrSend falls back on the box when Grant refuses. An amount that does not fit is a plain
 * result, but an unknown type or skill throws.
 */
#include "server/shared/rewards.h"

#include "base/errors.h"
#include "base/strings.h"
#include "config/define.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/skill_tables.h"
#include "server/shared/amounts.h"
#include "server/shared/catalogue.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

// What each further copy of a costume adds: a share of its first parameters, and to the chance of its special move.
constexpr int DuplicateParameterPercent = 10;
// In percentage points, added to the costume's percent for each duplicate that counts.
constexpr int DuplicateWazaPercent = 1;
constexpr const char* DuplicateMessage = "最大強化済みのため交換されました";

// All or nothing.
Granted AddWhole(int& held, int amount, int cap) {
    // The sum is taken in 64 bits, so a large amount cannot overflow and slip under the cap. With
    // 95 held and a cap of 100, 10 more are refused and 95 stay.
    if (int64_t{held} + amount > cap) return {};
    held += amount;
    return {.isGranted = true};
}

// Asking for the row makes an unknown id throw.
template <class Table>
Granted AddItems(ById<int>& counts, const Table& table, const Reward& reward) {
    table->Find(reward.id);
    // Refused before the entry is made. An amount within the limit always fits a new entry, which
    // starts at 0, so a refusal never leaves an empty one behind.
    if (reward.num > Limits::Item) return {};
    const auto [entry, isNew] = counts.try_emplace(reward.id);
    return {.isGranted = AddWhole(entry->second, reward.num, Limits::Item).isGranted, .isNew = isNew};
}

// Paid and free stars share one limit, so each kind's cap is the limit less what the other holds.
// If the limit were 100 with 30 paid, free ones could rise to 70.
Granted AddSStars(SStarResponse& balance, const Reward& reward) {
    if (reward.isPaid) return AddWhole(balance.paySStar, reward.num, Limits::SStar - balance.freeSStar);
    return AddWhole(balance.freeSStar, reward.num, Limits::SStar - balance.paySStar);
}

Granted AddEventPoints(Context& context, const Reward& reward) {
    // Id 0 means the event that MapEventId gives. Without one the reward is refused, and
    // GrantOrSend would then put it into the box.
    const int eventId = reward.id != 0 ? reward.id : MapEventId(context);
    if (eventId == 0) return {};
    AddUpTo(context.account.eventPoints[eventId], reward.num);
    return {.isGranted = true};
}

// The first copy makes the object, the next ones raise its duplicate count, and each of the rest becomes `exchange`.
Granted AddCopies(Context& context, bool isNew, int copies, int& duplicateCount, int maxDuplicates, Reward exchange) {
    // isNew counts as 1, the copy that made the object. Five copies of a new object with room for
    // three duplicates leave four duplicates, of which three fit and one is spare.
    const int duplicates = copies - isNew;
    const int spare = duplicates - AddUpTo(duplicateCount, duplicates, maxDuplicates);
    Granted granted{.isGranted = true, .isNew = isNew};
    // Spare copies with no exchange set for them vanish, and the grant still succeeds.
    if (spare > 0 && exchange.type != ObjectType::None) {
        // The exchange is this function's own copy, so multiplying it leaves the caller's reward
        // unchanged. It goes to the box rather than through Grant, so a full balance cannot refuse
        // it.
        exchange.num *= spare;
        SendPresent(context, exchange, DuplicateMessage);
        granted.exchangedFor.push_back(exchange);
    }
    return granted;
}

Granted AddCostume(Context& context, const Reward& reward) {
    const auto row = context.tables.MasterCostume()->Find(reward.id);
    const auto [entry, isNew] =
        context.account.costumes.try_emplace(reward.id, CostumeResponse{.costumeId = reward.id, .lv = 1});
    CostumeResponse& costume = entry->second;
    // Must be read before AddCopies, which changes the count through its reference.
    const int oldCount = costume.duplicateCount;
    Granted granted = AddCopies(context, isNew, reward.num, costume.duplicateCount, Limits::CostumeDuplicates,
                                Reward::Of(row->duplicateType, row->duplicateId, row->duplicateNum));

    const int steps = costume.duplicateCount - oldCount;
    // The first copy gives the full value and each counted duplicate a tenth, rounded down but at
    // least 1. For a value of 57, a new costume with two duplicates gains 57 + 2 * 5 = 67; for a
    // value of 8, each duplicate still adds 1.
    const auto gain = [&](int first) {
        return (isNew ? first : 0) + steps * std::max(first * DuplicateParameterPercent / 100, 1);
    };
    costume.shoot += gain(row->shoot);
    costume.dribble += gain(row->dribble);
    costume.pass += gain(row->pass);
    costume.defense += gain(row->defense);
    costume.percent += steps * DuplicateWazaPercent;
    return granted;
}

Granted AddSkill(Context& context, const Reward& reward) {
    const auto row = context.tables.MasterSkill()->TryFind(reward.id);
    // Thrown before the entry is made, so an unknown id leaves no skill in the account.
    if (!row) Throw("there is no skill {}", reward.id);
    const auto [entry, isNew] = context.account.skills.try_emplace(reward.id, SkillResponse{.skillId = reward.id});
    return AddCopies(context, isNew, reward.num, entry->second.duplicateCount, row->MaxDuplicate,
                     Reward::Of(row->DuplicateType, row->DuplicateId, row->DuplicateNum));
}

}  // namespace

Reward Reward::Of(const PostResponse& post) {
    return {ObjectType{post.objectType}, post.objectId, post.objectNum, post.isPaySStarBuy == 1};
}

// Reads "type,id,number" entries parted by "|": "4,1,10|4,2,10" gives two rewards. Empty entries
// are skipped, so an empty text gives none, but an entry without exactly three parts throws.
std::vector<Reward> ParseRewards(std::string_view text) {
    std::vector<Reward> rewards;
    for (const std::string& entry : Split(text, '|')) {
        if (entry.empty()) continue;
        const auto parts = Split(entry, ',');
        if (parts.size() != 3) Throw("\"{}\" is no reward", entry);
        rewards.push_back(Reward::Of(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2])));
    }
    return rewards;
}

// Writes the form that ParseRewards reads. The paid mark has no place in it, so paid stars lose
// theirs on the way.
std::string RewardString(std::span<const Reward> rewards) {
    std::string text;
    for (const Reward& reward : rewards)
        text +=
            fmt::format("{}{},{},{}", text.empty() ? "" : "|", static_cast<int>(reward.type), reward.id, reward.num);
    return text;
}

Granted Grant(Context& context, const Reward& reward) {
    RequireAmount(reward.num);
    // Nothing to give counts as granted, before the type or id is looked at.
    if (reward.num == 0) return {.isGranted = true};

    Account& account = context.account;
    const Master::MasterTables& tables = context.tables;
    switch (reward.type) {
        case ObjectType::SStar: return AddSStars(account.sstar, reward);
        // The number is ignored. A member who is in the club already still counts as granted, only
        // not as new.
        case ObjectType::Chara: return {.isGranted = true, .isNew = AddMember(context, reward.id)};
        case ObjectType::Costume: return AddCostume(context, reward);
        case ObjectType::Item: return AddItems(account.items, tables.MasterItem(), reward);
        case ObjectType::MP: return AddWhole(account.user.mp, reward.num, Limits::MP);
        case ObjectType::EMP: return AddEventPoints(context, reward);
        case ObjectType::Skill: return AddSkill(context, reward);
        case ObjectType::RoomItem: return AddItems(account.roomItems, tables.MasterRoomItem(), reward);
        case ObjectType::RecoveryItem: return AddItems(account.recoveryItems, tables.MasterRecoveryItem(), reward);
        case ObjectType::KeyItem: return AddItems(account.keyItems, tables.MasterKeyItem(), reward);
        case ObjectType::ExchangePoint: return AddWhole(account.exchangePoint, reward.num, Limits::ExchangePoint);
        case ObjectType::None: break;
    }
    // Reached for None and for any number outside the enum, which a post or a text can bring in.
    Throw("there is no object type {}", static_cast<int>(reward.type));
}

// With days at 0 the present has no time limit; otherwise it lapses that many days from now.
void SendPresent(Context& context, const Reward& reward, const std::string& message, int days) {
    // Counted up and not reused, so the entry with the lowest number is the oldest, which the
    // removal below relies on.
    const int no = ++context.account.lastPostNo;
    context.account.posts[no] = {.no = no,
                                 .objectType = static_cast<int>(reward.type),
                                 .objectId = reward.id,
                                 .objectNum = reward.num,
                                 .message = message,
                                 .isPaySStarBuy = reward.isPaid,
                                 .isRetentionLimit = days == 0,
                                 .createdAt = context.now,
                                 .limitTime = days > 0 ? Halvery::Calendar::AddDay(context.now, days) : 0};
    // A full box lets go of its oldest present.
    if (std::ssize(context.account.posts) > PostMax) context.account.posts.erase(context.account.posts.begin());
}

Granted GrantOrSend(Context& context, const Reward& reward, const std::string& message) {
    Granted granted = Grant(context, reward);
    // isGranted stays false in the result, so the caller can tell that the reward went to the box.
    // Errors thrown by Grant pass through and send nothing.
    if (!granted.isGranted) SendPresent(context, reward, message);
    return granted;
}

// Filters a copy, so lapsed presents stay in the account. One whose limit is exactly now still
// waits.
std::vector<PostResponse> WaitingPosts(const Context& context) {
    std::vector<PostResponse> posts = Values(context.account.posts);
    std::erase_if(posts,
                  [&](const PostResponse& post) { return !post.isRetentionLimit && post.limitTime < context.now; });
    return posts;
}

// The next id follows the last entry's, not the size, because old entries are dropped: after ids 5
// to 104 comes 105, though only 100 are held.
PostHistoryResponse RecordReceipt(Context& context, const PostResponse& post) {
    auto& history = context.account.postHistories;
    history.push_back({.userId = context.account.user.userId,
                       .historyId = history.empty() ? 1 : history.back().historyId + 1,
                       .objectType = post.objectType,
                       .objectId = post.objectId,
                       .objectNum = post.objectNum,
                       .message = post.message,
                       .isPaySStarBuy = post.isPaySStarBuy,
                       .postTime = post.createdAt,
                       .receiveTime = context.now});
    if (std::ssize(history) > PostHistoryMax) history.erase(history.begin());
    return history.back();
}

}  // namespace Orvane::Server
