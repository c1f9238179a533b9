/*
 * Turns a type, an id and an amount into display texts, reads rewards from strings, and compares
 * them with what the user holds. Type names and units come from one table here, while the switches
 * send each type that has ids to its master table or to the user's list in the global store. The
 * one-line text is put together from the separate name and amount functions, so a change to a unit
 * or a name shows up there too.
 */
#include "domain/reward/reward_object.h"

#include "base/strings.h"
#include "config/text_replacer.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/shop/exchange.h"
#include "domain/user/user.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "util/string_utility.h"

namespace Orvane::Domain {
namespace {

struct Kind {
    ObjectType type;
    std::string_view name, unit;
};

// An empty unit means that the type is shown without an amount.
constexpr Kind Kinds[] = {
    {ObjectType::SStar, "Sスター", "個"},
    {ObjectType::Chara, "部員", ""},
    {ObjectType::Costume, "衣装", ""},
    {ObjectType::Item, "差し入れ", "個"},
    {ObjectType::MP, "MP", "Pt"},
    {ObjectType::EMP, "EMP", "Pt"},
    {ObjectType::Skill, "スキル", "個"},
    {ObjectType::RoomItem, "部屋アイテム", "個"},
    {ObjectType::RecoveryItem, "回復アイテム", "個"},
    {ObjectType::KeyItem, "鍵", "個"},
    {ObjectType::ExchangePoint, "交換P", "交換P"},
};

// A type that is missing from the table gives an empty name and unit, not an error.
Kind KindOf(ObjectType type) {
    const auto* kind = std::ranges::find(Kinds, type, &Kind::type);
    return kind == std::end(Kinds) ? Kind{} : *kind;
}

// A costume is described by its move: the costume's wazaId leads to the move, whose name fills the
// first line and whose description, combined with its rate, follows.
std::string DescribeSpecialMove(int costumeId) {
    const auto waza = Tables().MasterWaza()->Find(Tables().MasterCostume()->Find(costumeId)->wazaId);
    return fmt::format("{0}\n{1}", waza->Name, TextReplacer::WazaDescriotion(waza->Description, waza->Rate));
}

// A value other than 0 or 1 gives no label, so the text then leaves open whether the stars are
// paid or free.
std::string_view PaymentLabel(int isPaySStarBuy) {
    if (isPaySStarBuy == 1) return "(有償)";
    return isPaySStarBuy == 0 ? "(無償)" : "";
}

}  // namespace

RewardObject::RewardObject(const WebAPI::RewardObjectResponse& response)
    : RewardObject(response.objectType, response.objectId, response.objectNum) {}

RewardObject::RewardObject(std::string_view reward) {
    const auto parts = Split(reward, ',');
    if (parts.size() == 3) SetObject(ObjectType{ParseInt(parts[0])}, ParseInt(parts[1]), ParseInt(parts[2]));
}

std::vector<RewardObject> RewardObject::CreateFromRewardString(std::string_view rewardString) {
    std::vector<RewardObject> rewards;
    // "1,0,5||4,12,3" gives two rewards. An entry with the wrong number of parts, such as "4,12",
    // is not dropped but stays in the result as a reward of type None.
    for (const std::string& entry : Split(rewardString, '|'))
        if (!entry.empty()) rewards.emplace_back(entry);
    return rewards;
}

std::string RewardObject::getObjectTypeName(ObjectType type) { return std::string(KindOf(type).name); }

std::string RewardObject::getObjectName(ObjectType type, int id) {
    switch (type) {
        case ObjectType::Chara: return Tables().MasterChara()->Find(id)->Name;
        case ObjectType::Costume: return Tables().MasterCostume()->Find(id)->name;
        case ObjectType::Item: return Tables().MasterItem()->Find(id)->name;
        case ObjectType::Skill: return Tables().MasterSkill()->Find(id)->Name;
        case ObjectType::RoomItem: return Tables().MasterRoomItem()->Find(id)->Name;
        case ObjectType::RecoveryItem: return Tables().MasterRecoveryItem()->Find(id)->name;
        case ObjectType::KeyItem: return Tables().MasterKeyItem()->Find(id)->name;
        // S-stars, MP, EMP and exchange points have no table of their own, so the id is ignored
        // and the name of the type serves.
        default: return getObjectTypeName(type);
    }
}

std::string RewardObject::getObjectText(ObjectType type, int id) {
    switch (type) {
        case ObjectType::SStar: return "七色の尾を持つ星。ガチャやCPの回復で使用する";
        case ObjectType::Costume: return DescribeSpecialMove(id);
        case ObjectType::Item: return Tables().MasterItem()->Find(id)->description;
        case ObjectType::MP: return "オルヴァネマップを開放する為に必要なポイント。試合を行うと手に入る";
        case ObjectType::EMP: return "イベントマップを開放する為に必要なポイント。イベント試合を行うと手に入る";
        case ObjectType::Skill: return Skill(id).SkillDescription();
        case ObjectType::RoomItem: return Tables().MasterRoomItem()->Find(id)->Description;
        case ObjectType::RecoveryItem: return Tables().MasterRecoveryItem()->Find(id)->description;
        case ObjectType::KeyItem: return Tables().MasterKeyItem()->Find(id)->description;
        case ObjectType::ExchangePoint: return "交換所で必要なポイント。EMPから変換することで手に入る";
        // Members end up here too: they have a name but no description.
        default: return "";
    }
}

std::string RewardObject::getObjectNum(ObjectType type, int /*id*/, int num) {
    const std::string_view unit = KindOf(type).unit;
    // The unit decides, not the amount: 5 keys give "5個", and an amount of 0 still gives a text if
    // the type has a unit.
    return unit.empty() ? "" : Halvery::StringUtility::getValueCommaStr(num).append(unit);
}

std::string RewardObject::getObjectNameText(ObjectType type, int id, int num, int isPaySStarBuy) {
    const std::string amount = getObjectNum(type, id, num);
    switch (type) {
        case ObjectType::SStar:
            return fmt::format("{}{} {}", getObjectName(type, id), PaymentLabel(isPaySStarBuy), amount);
        case ObjectType::Costume: return getObjectName(type, id);
        // The unit of exchange points is also their name, so 5 of them read "5交換P"; adding the
        // name would say it twice.
        case ObjectType::ExchangePoint: return amount;
        // A type without a unit gives no text here, not even its name. That applies to members,
        // while costumes have their own case above.
        default: return amount.empty() ? "" : fmt::format("{} {}", getObjectName(type, id), amount);
    }
}

// The object's own objectNum plays no part; a caller that wants to test it has to pass it as
// plusNum.
bool RewardObject::IsUpperLimit(int plusNum) const {
    // Reaching the cap is still allowed. With a cap of 100 and 98 held, 2 more gives false and 3
    // more gives true. The 64-bit sum keeps a large amount from overflowing.
    const auto passes = [=](int64_t held, int cap) { return held + plusNum > cap; };
    const GlobalData& store = Store();
    switch (objectType) {
        case ObjectType::SStar:
            // Free and paid stars share one cap. The first is widened before the addition, so that
            // the sum is made in 64 bits.
            return passes(int64_t{store.SStar()->FreeSStar()} + store.SStar()->PaySStar(), SStar::SSTAR_MAX);
        case ObjectType::Item: return passes(store.ItemList()->GetNum(objectId), Item::MAX_NUM);
        case ObjectType::MP: return passes(store.User()->MP(), User::MP_MAX);
        case ObjectType::RoomItem: return passes(store.RoomItemList()->GetNum(objectId), RoomItem::MAX_NUM);
        case ObjectType::RecoveryItem: return passes(store.RecoveryItemList()->GetNum(objectId), RecoveryItem::MAX_NUM);
        case ObjectType::KeyItem: return passes(store.KeyItemList()->GetNum(objectId), KeyItem::MAX_NUM);
        case ObjectType::ExchangePoint:
            return passes(store.ExchangePoint()->Point(), ExchangePoint::EXCHANGE_POINT_MAX);
        // Members, costumes, skills and EMP have no cap here, so no amount is too much.
        default: return false;
    }
}

// Asks whether the list has an entry, not how many are left, so an item that was used up still
// counts.
bool RewardObject::isBookOn(ObjectType type, int id) {
    switch (type) {
        case ObjectType::Chara: return Store().CharaList()->IsChara(id);
        case ObjectType::Costume: return Store().CostumeList()->IsCostume(id);
        case ObjectType::Item: return Store().ItemList()->IsItem(id);
        case ObjectType::Skill: return Store().SkillList()->IsSkill(id);
        case ObjectType::RoomItem: return Store().RoomItemList()->IsRoomItem(id);
        case ObjectType::RecoveryItem: return Store().RecoveryItemList()->IsItem(id);
        case ObjectType::KeyItem: return Store().KeyItemList()->IsItem(id);
        default: return false;
    }
}

}  // namespace Orvane::Domain
