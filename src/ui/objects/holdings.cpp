/*
 * Reads the user's stored data and the master tables to tell how much of an object is held,
 * whether its member has it on, and what a costume's special move still lacks.
 */
#include "ui/objects/holdings.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/shop/exchange.h"
#include "domain/user/user.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"

namespace Orvane::View {

// The currencies ignore `id`; the items are counted by it.
int HeldNum(ObjectType type, int id) {
    const Domain::GlobalData& store = Domain::Store();
    switch (type) {
        case ObjectType::SStar: return store.SStar()->GetBalance();
        case ObjectType::MP: return store.User()->MP();
        // The event point may be absent from the store, which counts as a balance of 0.
        case ObjectType::EMP: return store.EventMapPoint() ? store.EventMapPoint()->EMP() : 0;
        case ObjectType::ExchangePoint: return store.ExchangePoint()->Point();
        case ObjectType::Item: return store.ItemList()->GetNum(id);
        case ObjectType::RoomItem: return store.RoomItemList()->GetNum(id);
        case ObjectType::RecoveryItem: return store.RecoveryItemList()->GetNum(id);
        case ObjectType::KeyItem: return store.KeyItemList()->GetNum(id);
        default: return 0;
    }
}

// The master record names the member, and the member tells what is on; a member who is not in the
// list gives false. The id must be one that its table has.
bool IsEquipped(ObjectType type, int id) {
    const auto members = Domain::Store().CharaList();
    if (type == ObjectType::Costume) {
        const auto chara = members->GetChara(Domain::Tables().MasterCostume()->Find(id)->charaId);
        return chara && chara->CostumeId() == id;
    }
    if (type == ObjectType::Skill) {
        const auto chara = members->GetChara(Domain::Tables().MasterSkill()->Find(id)->CharaId);
        return chara && chara->IsEquipSkill(id);
    }
    return false;
}

// With 30 points still to go, it reads あと30で「技」開放.
std::string WazaUnlockText(const Domain::Costume& costume) {
    return fmt::format("あと{0}で「技」開放", Domain::Costume::USE_WAZA_EXP - costume.Exp());
}

}  // namespace Orvane::View
