// The testers' commands that set up the club: members and costumes, presents, rivals for a practice match, and the
// state of the gachas. Like every debug command, they are answered in debug mode only.
#include "api/records/debug_club.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/practice_tables.h"
#include "master/tables/skill_tables.h"
#include "server/account.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/changes.h"
#include "server/shared/encounters.h"
#include "server/shared/exchange_offers.h"
#include "server/shared/gachas.h"
#include "server/shared/members.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

constexpr const char* PresentMessage = "テスト用のプレゼント";
constexpr int MaxPresentsAtOnce = PostMax;
// Statuses of the gacha commands; 2 is a box command's own refusal.
constexpr int GachaDone = 0, NoGacha = 1, NotABox = 2, BoxType = 1;

// A member who is in the club already, or one that the tables do not know, is refused with empty lists.
DebugAddCharaAPIResponse DebugAddChara(Context& context, const DebugAddCharaAPIRequest& request) {
    DebugAddCharaAPIResponse reply;
    if (!context.tables.MasterChara()->Contains(request.charaId) ||
        !context.tables.MasterCharaParameter()->Contains(request.charaId) || !AddMember(context, request.charaId))
        return reply;
    const Changes changes(context.before, context.account);
    reply.charaResponses = changes.charas;
    reply.costumeResponses = changes.costumes;
    reply.skillResponses = changes.skills;
    reply.charaOrvaneResponses = changes.bonds;
    return reply;
}

DebugAddCharaExpAPIResponse DebugAddCharaExp(Context& context, const DebugAddCharaExpAPIRequest& request) {
    AddCharaExp(context.account, request.charaId, request.addExp);
    return {.chara = OwnedChara(context.account, request.charaId)};
}

DebugAddOrvaneApiResponse DebugAddOrvane(Context& context, const DebugAddOrvaneApiRequest& request) {
    AddPairBond(context.account, request.charaId, request.targetCharaId, request.addOrvane);
    const int first = std::min(request.charaId, request.targetCharaId);
    const int second = std::max(request.charaId, request.targetCharaId);
    return {.charaOrvane = CharaOrvaneResponse{
                .charaId = first, .targetCharaId = second, .orvane = PairBond(context.account, first, second)}};
}

// Copies past the duplicate cap are not added: the command never fills the present box with what they turn into.
DebugAddCostumeApiResponse DebugAddCostume(Context& context, const DebugAddCostumeApiRequest& request) {
    RequireAmount(request.addNum);
    const auto row = context.tables.MasterCostume()->TryFind(request.costumeId);
    Require(row && row->charaId == request.charaId, "衣装が見つかりません");
    const auto owned = context.account.costumes.find(request.costumeId);
    const bool isOwned = owned != context.account.costumes.end();
    const int room = (isOwned ? 0 : 1) + Limits::CostumeDuplicates - (isOwned ? owned->second.duplicateCount : 0);
    if (const int copies = std::min(request.addNum, room); copies > 0)
        Grant(context, {ObjectType::Costume, request.costumeId, copies});
    const auto costume = context.account.costumes.find(request.costumeId);
    if (costume == context.account.costumes.end()) return {.charaId = request.charaId, .costumeId = request.costumeId};
    return {.costume = costume->second.ToStrResponse(),
            .charaId = request.charaId,
            .costumeId = request.costumeId,
            .duplicateCount = costume->second.duplicateCount};
}

DebugAddCostumeExpAPIResponse DebugAddCostumeExp(Context& context, const DebugAddCostumeExpAPIRequest& request) {
    CostumeResponse& costume = OwnedCostume(context.account, request.costumeId);
    AddCostumeExp(costume, request.addExp);
    return {.costume = costume.ToStrResponse(), .charaId = request.charaId};
}

DebugAddCostumeOrvaneAPIResponse DebugAddCostumeOrvane(Context& context,
                                                       const DebugAddCostumeOrvaneAPIRequest& request) {
    CostumeResponse& costume = OwnedCostume(context.account, request.costumeId);
    AddCostumeBond(costume, request.addOrvane);
    return {.costume = costume.ToStrResponse(), .charaId = request.charaId};
}

// Whether the present could be received: a kind that the box hands out, with an id that the tables know.
bool IsKnownObject(const Master::MasterTables& tables, ObjectType type, int id) {
    switch (type) {
        case ObjectType::SStar:
        case ObjectType::MP:
        case ObjectType::ExchangePoint: return id == 0;
        case ObjectType::Chara: return tables.MasterChara()->Contains(id);
        case ObjectType::Costume: return tables.MasterCostume()->Contains(id);
        case ObjectType::Item: return tables.MasterItem()->Contains(id);
        case ObjectType::Skill: return tables.MasterSkill()->Contains(id);
        case ObjectType::RoomItem: return tables.MasterRoomItem()->Contains(id);
        case ObjectType::RecoveryItem: return tables.MasterRecoveryItem()->Contains(id);
        case ObjectType::KeyItem: return tables.MasterKeyItem()->Contains(id);
        default: return false;
    }
}

// The page does not read the status, so what cannot become a present is refused with an error code.
DebugAddPostAPIResponse DebugAddPost(Context& context, const DebugAddPostAPIRequest& request) {
    RequireInput(IsKnownObject(context.tables, ObjectType{request.objectType}, request.objectId),
                 "贈れないものが指定されています");
    RequireInput(request.objectNum > 0, "設定個数が不正な値です");
    RequireInput(request.postNum > 0 && request.postNum <= MaxPresentsAtOnce, "設定個数が不正な値です");
    Reward reward = Reward::Of(request.objectType, request.objectId, request.objectNum);
    reward.isPaid = request.isPaySStarBuy == 1;
    for (int i = 0; i < request.postNum; ++i) SendPresent(context, reward, PresentMessage);
    return {};
}

// A rival met now, who waits as long as one met in practice.
DebugSoccerGameStartAPIResponse DebugStartSoccerGame(Context& context, const DebugSoccerGameStartAPIRequest& request) {
    if (!context.tables.MasterSoccerGameEnemyTeam()->TryFind(request.enemyTeamId) || IsEncounterStockFull(context))
        return {};
    return {.encounter = CreateEncounter(context, request.enemyTeamId, context.now + EncounterLimitSeconds)};
}

DebugAddItemFullAPIResponse DebugAddItemFull(Context& context, const DebugAddItemFullAPIRequest&) {
    DebugAddItemFullAPIResponse reply;
    for (const auto& item : context.tables.MasterItem()->FindAll()) {
        context.account.items[item->item_id] = Limits::Item;
        reply.itemResponses.push_back({.userId = context.account.user.userId,
                                       .itemType = static_cast<int>(ObjectType::Item),
                                       .itemId = item->item_id,
                                       .itemNum = Limits::Item});
    }
    return reply;
}

// The offer may be taken again as often as before its first use; the reply lists what has been taken of all of them.
DebugExchangeResetExchangeNumAPIResponse DebugExchangeResetExchangeNum(
    Context& context, const DebugExchangeResetExchangeNumAPIRequest& request) {
    RequireExchangeOffer(context.now, request.exchangeId);
    context.account.exchangeTaken.erase(request.exchangeId);
    DebugExchangeResetExchangeNumAPIResponse reply;
    for (const MasterExchangeResponse& offer : ExchangeOffers(context.now))
        if (const int num = TakenSinceReset(context.account, offer, context.now); num > 0)
            reply.exchangeNums.push_back({.exchangeId = offer.exchangeId, .num = num});
    return reply;
}

DebugLoadGachaAPIResponse DebugLoadGacha(Context&, const DebugLoadGachaAPIRequest&) {
    DebugLoadGachaAPIResponse reply;
    for (const SampleGacha& sample : SampleGachas()) reply.masterGachaResponses.push_back(sample.definition);
    std::ranges::sort(reply.masterGachaResponses, {}, &MasterGachaResponse::gachaId);
    return reply;
}

GachaResponse& GachaRecord(Context& context, const MasterGachaResponse& gacha) {
    return context.account.gachas
        .try_emplace(gacha.gachaId, GachaResponse{.userId = context.account.user.userId, .gachaId = gacha.gachaId})
        .first->second;
}

// Today's draws, free and paid, count nothing afterwards.
DebugResetGachaDailyAPIResponse DebugResetGachaDaily(Context& context, const DebugResetGachaDailyAPIRequest& request) {
    const SampleGacha* sample = FindSampleGacha(request.gachaId);
    if (!sample) return {.status = NoGacha};
    const MasterGachaResponse& gacha = sample->definition;
    if (const auto record = context.account.gachas.find(gacha.gachaId); record != context.account.gachas.end())
        record->second.dailyRollCount = 0;
    if (gacha.payGroupId != 0) context.account.gachaPayDailies.erase(gacha.payGroupId);
    return {.status = GachaDone};
}

// A fresh box, whether or not it could be reset by drawing.
DebugResetBoxGachaAPIResponse DebugResetBoxGacha(Context& context, const DebugResetBoxGachaAPIRequest& request) {
    const SampleGacha* sample = FindSampleGacha(request.gachaId);
    if (!sample) return {.status = NoGacha};
    if (sample->definition.gachaType != BoxType) return {.status = NotABox};
    GachaResponse& record = GachaRecord(context, sample->definition);
    record.boxGachaContentResponses.clear();
    ++record.resetCount;
    return {.status = GachaDone};
}

// Empties the slots whose last draw allows the reset, so that the box can be reset now.
DebugToResetBoxGachaAPIResponse DebugToResetBoxGacha(Context& context, const DebugToResetBoxGachaAPIRequest& request) {
    const SampleGacha* sample = FindSampleGacha(request.gachaId);
    if (!sample) return {.status = NoGacha};
    const MasterGachaResponse& gacha = sample->definition;
    if (gacha.masterBoxGachaContentResponses.empty()) return {.status = NotABox};
    GachaResponse& record = GachaRecord(context, gacha);
    for (const auto& slot : gacha.masterBoxGachaContentResponses) {
        if (slot.resetFlag == 0) continue;
        auto& drawn = record.boxGachaContentResponses;
        auto entry = std::ranges::find(drawn, slot.contentIndex, &BoxGachaContentResponse::contentIndex);
        if (entry == drawn.end())
            entry = drawn.insert(
                drawn.end(), {.gachaId = gacha.gachaId, .contentIndex = slot.contentIndex, .createdAt = context.now});
        entry->hitCount = slot.num;
        entry->udpatedAt = context.now;
    }
    return {.status = GachaDone};
}

}  // namespace

void AddDebugClubRules(RuleBook& rules) {
    rules.Add(DebugAddChara);
    rules.Add(DebugAddCharaExp);
    rules.Add(DebugAddOrvane);
    rules.Add(DebugAddCostume);
    rules.Add(DebugAddCostumeExp);
    rules.Add(DebugAddCostumeOrvane);
    rules.Add(DebugAddPost);
    rules.Add(DebugStartSoccerGame);
    rules.Add(DebugAddItemFull);
    rules.Add(DebugExchangeResetExchangeNum);
    rules.Add(DebugLoadGacha);
    rules.Add(DebugResetGachaDaily);
    rules.Add(DebugResetBoxGacha);
    rules.Add(DebugToResetBoxGacha);
}

}  // namespace Orvane::Server
