// What the event screens' loads bring beside their own data: the join bonus, the holdings that it changed, and the MP.
//
//     bonusPopUp.Add(...);        // first, while the holdings are as they were
//     ApplyEventBonusHoldings(reply);
#pragma once

#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/user/user.h"

namespace Orvane::View::BondMap {

// The same fields in both replies. A userMP of -1 leaves the MP alone, and so does an S-star record without the flag.
template <class Reply>
void ApplyEventBonusHoldings(const Reply& reply) {
    Domain::GlobalData& store = Domain::Store();
    store.ItemList()->UpdateItems(reply.itemResponses);
    store.RecoveryItemList()->UpdateItems(reply.recoveryItemResponses);
    store.KeyItemList()->UpdateItems(reply.keyItemResponses);
    store.CostumeList()->UpdateCostumes(reply.costumeResponses);
    store.SkillList()->UpdateSkills(reply.skillResponses);
    if (reply.updateSStar != 0 && reply.sstarResponse) store.UpdateSStar(*reply.sstarResponse);
    if (reply.userMP != -1) store.User()->SetMP(reply.userMP);
}

}  // namespace Orvane::View::BondMap
