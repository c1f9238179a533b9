// Gifts on the practice ground: an item handed to one member raises his bond with the coach and his gift status, one
// shared by two members raises the bond between them and each one's gift status.
#include "api/records/practice.h"
#include "config/define.h"
#include "config/object_type.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/bond_maps.h"
#include "server/shared/changes.h"
#include "server/shared/lesson_replies.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

// Hands items to one member or to two and reports what rose. Both ways check the members, take the
// items from the holdings with TakeGift, raise the bond, and then raise the gift status within
// each member's caps. The replies are built after that, from the account as it then stands. The
// registered rules are wrappers that send each request through OncePerLessonStep. The number below
// is the most that one request may hand over.
constexpr int MaxUses = 999;

// The item is held by reference, so a Gift must not outlive the record that it was made from.
struct Gift {
    const Master::MasterItemRecord& item;
    int uses;
};

// The item, taken from the holdings.
Gift TakeGift(Context& context, int itemId, int uses) {
    Require(uses >= 1 && uses <= MaxUses, "差し入れの個数が正しくありません");
    Require(context.tables.MasterItem()->Contains(itemId), "差し入れできないアイテムです");
    const auto item = context.tables.MasterItem()->Find(itemId);
    // A reference into the holdings, so the subtraction below changes the account directly. It
    // comes after the checks here, and a refusal by one of them takes nothing.
    int& owned = RequireOwned(context.account.items, itemId, "所持していないアイテムです");
    Require(owned >= uses, "アイテムが足りません");
    owned -= uses;
    return {*item, uses};
}

// Bond per gift: the item's own, or raised by the favourite rate and rounded up.
int BondOf(const Gift& gift, bool isFavorite) {
    const float rate = isFavorite ? GameDefine().littlePresentFavoriteRate : 1;
    // Rounds up for each gift before multiplying. With a bond of 5 and a rate of 1.5, one gift
    // gives 8 and three give 24, where rounding the total would give 23.
    const int perUse =
        isFavorite ? static_cast<int>(std::ceil(static_cast<float>(gift.item.orvane) * rate)) : gift.item.orvane;
    // Multiplied in 64 bits, so that a large product reaches the cap instead of overflowing.
    return static_cast<int>(std::min<int64_t>(int64_t{perUse} * gift.uses, Define::PARAM_CAP_ORVANE));
}

struct Gains {
    int shoot = 0, dribble = 0, pass = 0, defense = 0;
};

// The gift status rises by the item's points, as far as the member's own values stay within their caps.
Gains RaiseGiftStatus(Context& context, int charaId, const Gift& gift) {
    Account& account = context.account;
    const CharaResponse& chara = OwnedChara(account, charaId);
    const auto caps = context.tables.MasterCharaParameter()->Find(charaId);
    const auto map = account.orvaneMapCharaStatuses.find(charaId);
    // Creates the record if there is none, even when no value rises in the end. GiveOne and
    // GiveTwo count on this when they read it with at.
    ItemCharaStatusResponse& status = account.itemCharaStatuses[charaId];
    status.charaId = charaId;
    const auto raise = [&](int& field, int base, int fromMap, int cap, int perUse) {
        // An item without points for a value leaves it alone, and a negative number never lowers
        // it.
        if (perUse < 1) return 0;
        // The cap covers the member's own value, the map's share and the gifts together. With a
        // cap of 100 and shares of 80, 10 and 6 there is room for 4, so three gifts of 2 points
        // add 4 and not 6. A sum already above the cap leaves no room, and never a negative one.
        const int room = std::max(0, cap - base - fromMap - field);
        const int wanted = static_cast<int>(std::min<int64_t>(int64_t{perUse} * gift.uses, room));
        return AddUpTo(field, wanted);
    };
    // Stands in for a member without a map record, whose share is then 0 if the fields default to
    // it.
    const OrvaneMapCharaStatusResponse none{};
    const OrvaneMapCharaStatusResponse& fromMap = map == account.orvaneMapCharaStatuses.end() ? none : map->second;
    return {raise(status.shoot, chara.shoot, fromMap.shoot, caps->ShootMax, gift.item.shoot),
            raise(status.dribble, chara.dribble, fromMap.dribble, caps->DribbleMax, gift.item.dribble),
            raise(status.pass, chara.pass, fromMap.pass, caps->PassMax, gift.item.pass),
            raise(status.defense, chara.defense, fromMap.defense, caps->DefenseMax, gift.item.defense)};
}

ItemResponse ItemCount(const Context& context, int itemId) {
    const auto owned = context.account.items.find(itemId);
    return {.userId = context.account.user.userId,
            .itemType = static_cast<int>(ObjectType::Item),
            .itemId = itemId,
            .itemNum = owned == context.account.items.end() ? 0 : owned->second};
}

PracticeLittlePresentResponse GiveOne(Context& context, const PracticeLittlePresentAPIRequest& request) {
    // The result is dropped; the call is here for its check, which has to come before the item is
    // taken.
    OwnedChara(context.account, request.charaId);
    const Gift gift = TakeGift(context, request.itemId, request.itemUseNum);
    const bool isFavorite = gift.item.favorite_chara_id == request.charaId;
    CostumeResponse& costume = WornCostume(context.account, request.charaId);
    // An item without bond skips the costume and reports 0. Otherwise the reply tells what
    // AddCostumeBond returned, which need not be the full amount asked for.
    const int bond = gift.item.orvane > 0 ? AddCostumeBond(costume, BondOf(gift, isFavorite)) : 0;
    const Gains gains = RaiseGiftStatus(context, request.charaId, gift);
    return {.charaId = request.charaId,
            .isFavoriteFood = isFavorite ? 1 : 0,
            .addShoot = gains.shoot,
            .addDribble = gains.dribble,
            .addPass = gains.pass,
            .addDefense = gains.defense,
            .addOrvane = bond,
            .updateItem = ItemCount(context, request.itemId),
            .updateItemCharaStatus = context.account.itemCharaStatuses.at(request.charaId),
            .updateCostume = costume.ToStrResponse()};
}

PracticeLittlePresent2Response GiveTwo(Context& context, const PracticeLittlePresent2APIRequest& request) {
    OwnedChara(context.account, request.charaId0);
    OwnedChara(context.account, request.charaId1);
    // Checked before the item is taken, because a bond needs two different members.
    Require(request.charaId0 != request.charaId1, "同じ部員は選べません");
    const Gift gift = TakeGift(context, request.itemId, request.itemNum);
    Require(gift.item.one_only == 0, "ひとりにしか渡せないアイテムです");
    const int favorite = gift.item.favorite_chara_id;
    // It is enough that one of the two likes the item: the bond they share then rises at the
    // favourite rate. The reply still marks only the one whose favourite it is.
    const bool isFavorite = favorite == request.charaId0 || favorite == request.charaId1;
    const int bond = gift.item.orvane > 0
                         ? AddPairBond(context.account, request.charaId0, request.charaId1, BondOf(gift, isFavorite))
                         : 0;

    PracticeLittlePresent2Response reply;
    for (const int charaId : {request.charaId0, request.charaId1}) {
        // The points are not divided. Three gifts of 2 points offer 6 to each member, and each is
        // held to his own caps.
        const Gains gains = RaiseGiftStatus(context, charaId, gift);
        reply.littlePresentAddStatuses.push_back({.charaId = charaId,
                                                  .addOrvane = bond,
                                                  .addShoot = gains.shoot,
                                                  .addDribble = gains.dribble,
                                                  .addPass = gains.pass,
                                                  .addDefense = gains.defense,
                                                  .isFavoriteFood = favorite == charaId ? 1 : 0,
                                                  .itemCharaStatus = context.account.itemCharaStatuses.at(charaId)});
    }
    reply.updateItem = ItemCount(context, request.itemId);
    // The reply names the pair with the lower id first, whatever the order in the request: 12 and
    // 7 are sent as 7 and 12.
    const int low = std::min(request.charaId0, request.charaId1), high = std::max(request.charaId0, request.charaId1);
    reply.updateCharaOrvane =
        CharaOrvaneResponse{.charaId = low, .targetCharaId = high, .orvane = PairBond(context.account, low, high)};
    // A higher bond may open pair squares and earn titles; the reply tells of those, and of what they brought.
    OpenFreeSquares<PracticeLittlePresent2Response>(context);
    FillChanges(context, reply);
    return reply;
}

PracticeLittlePresentResponse GiveOneOnceInTheLesson(Context& context, const PracticeLittlePresentAPIRequest& request) {
    return OncePerLessonStep(context, request, GiveOne);
}

PracticeLittlePresent2Response GiveTwoOnceInTheLesson(Context& context,
                                                      const PracticeLittlePresent2APIRequest& request) {
    return OncePerLessonStep(context, request, GiveTwo);
}

}  // namespace

// The wrappers are added and not GiveOne and GiveTwo themselves; adding those directly would pass
// by OncePerLessonStep.
void AddLittlePresentRules(RuleBook& rules) {
    rules.Add(GiveOneOnceInTheLesson);
    rules.Add(GiveTwoOnceInTheLesson);
}

}  // namespace Orvane::Server
