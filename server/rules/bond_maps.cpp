// Opening the squares of the bond maps with MP.
#include "server/shared/bond_maps.h"
#include "api/records/bond_map.h"
#include "server/rule_book.h"
#include "server/shared/coach.h"

namespace Orvane::Server {
namespace {

// Refuses what the map's panel would not offer, and leaves the account as it was.
template <class Square>
void RequireOpenable(Context& context, const Shared<const Square>& square) {
    // Must come first, since the checks after it dereference the square.
    Require(static_cast<bool>(square), "マスが見つかりません");
    Require(!IsOpened(context.account, *square), "このマスは開放済みです");
    Require(IsReachable(context.account, *square), "先に手前のマスを開放してください");
    Require(AreConditionsMet(context.account, *square), "開放条件を満たしていません");
    Require(context.account.user.mp >= square->consume_mp, "MPが足りません");
    // Despite the function's name, the price is paid here, after the last check. Callers must not
    // charge for the square again. An account with exactly the price passes and is left with 0 MP.
    SpendMp(context, square->consume_mp);
}

// Pays, opens the square and delivers its reward, if it has one, before the reply is filled.
OrvaneMapOpenCharaAPIResponse OpenPairSquare(Context& context, const OrvaneMapOpenCharaAPIRequest& request) {
    const auto square = context.tables.MasterOrvaneMapChara()->Find(request.charaId, request.targetCharaId,
                                                                    request.depthIndex, request.heightIndex);
    RequireOpenable(context, square);
    if (const auto reward = OpenSquare(context.account, *square))
        Deliver<OrvaneMapOpenCharaAPIResponse>(context, *reward, BondMapMessage);

    OrvaneMapOpenCharaAPIResponse reply;
    // Runs after the payment and the delivery, so that the reply can tell of both.
    FillChanges(context, reply);
    // Relies on OpenSquare having appended the square just opened at the end of the list.
    reply.orvaneMapChara = context.account.orvaneMapCharas.back();
    return reply;
}

// Works like OpenPairSquare, but a key item is granted directly instead of through Deliver, and
// the reply names it in a field of its own.
OrvaneMapOpenCostumeAPIResponse OpenCostumeSquare(Context& context, const OrvaneMapOpenCostumeAPIRequest& request) {
    const auto square = context.tables.MasterOrvaneMapCostume()->Find(request.charaId, request.costumeId,
                                                                      request.depthIndex, request.heightIndex);
    RequireOpenable(context, square);
    const auto reward = OpenSquare(context.account, *square);
    // The reply tells of one key item by itself.
    const bool isKeyItem = reward && reward->type == ObjectType::KeyItem;
    if (isKeyItem)
        Grant(context, *reward);
    else if (reward)
        Deliver<OrvaneMapOpenCostumeAPIResponse>(context, *reward, BondMapMessage);

    OrvaneMapOpenCostumeAPIResponse reply;
    FillChanges(context, reply);
    reply.orvaneMapCostume = context.account.orvaneMapCostumes.back();
    const auto& statuses = context.account.orvaneMapCharaStatuses;
    // A character without a status yet leaves the field of the reply as it is.
    if (const auto status = statuses.find(square->chara_id); status != statuses.end())
        reply.orvaneMapCharaStatus = status->second;
    // The number is the total held after the grant, not the number gained: with 2 held and 1
    // granted it says 3. `at` throws if the account has no entry for the item.
    if (isKeyItem)
        reply.keyItem = KeyItemResponse{.itemId = reward->id, .itemNum = context.account.keyItems.at(reward->id)};
    return reply;
}

}  // namespace

void AddBondMapRules(RuleBook& rules) {
    rules.Add(OpenPairSquare);
    rules.Add(OpenCostumeSquare);
}

}  // namespace Orvane::Server
