/*
 * Adds members to an account and raises their experience, levels and bonds. Levels are worked out
 * afresh from the total experience after each gain, so the two cannot drift apart as long as
 * experience changes through these functions. AddMember and Grant call each other: a Chara reward
 * comes here, and the new member's costume and skills go back through Grant.
 */
#include "server/shared/members.h"

#include "config/define.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "server/shared/amounts.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

constexpr int FirstLevelCap = 20;
// Level 1 starts at 0, so 250 experience is level 3, and a cap of level 20 stops the total at
// 1900.
constexpr int CharaExpPerLevel = 100;

// A pair is stored once, with the smaller id first, so members 7 and 3 are looked up as 3 and 7.
// Whoever adds a bond must keep to this order or it will not be found.
auto FindBond(auto& bonds, int charaId, int otherId) {
    return std::ranges::find_if(bonds, [=](const CharaOrvaneResponse& bond) {
        return bond.charaId == std::min(charaId, otherId) && bond.targetCharaId == std::max(charaId, otherId);
    });
}

}  // namespace

CharaResponse& OwnedChara(Account& account, int charaId) {
    return RequireOwned(account.charas, charaId, "その部員は入部していません");
}

CostumeResponse& OwnedCostume(Account& account, int costumeId) {
    return RequireOwned(account.costumes, costumeId, "その衣装を持っていません");
}

CostumeResponse& WornCostume(Account& account, int charaId) {
    return OwnedCostume(account, OwnedChara(account, charaId).costumeId);
}

bool AddMember(Context& context, int charaId) {
    Account& account = context.account;
    if (account.charas.contains(charaId)) return false;

    const auto chara = context.tables.MasterChara()->Find(charaId);
    const auto parameters = context.tables.MasterCharaParameter()->Find(charaId);
    const int costumeId = Master::MasterCostume::GeneratKey(charaId, 0, 0);
    account.charas[charaId] = {.charaId = charaId,
                               .lv = 1,
                               .maxLv = FirstLevelCap,
                               .shoot = parameters->Shoot,
                               .dribble = parameters->Dribble,
                               .pass = parameters->Pass,
                               .defense = parameters->Defense,
                               .costumeId = costumeId,
                               .fieldSkillId1 = chara->FieldSkillId1,
                               .fieldSkillId2 = chara->FieldSkillId2,
                               .benchSkillId = chara->BenchSkillId};

    // Granting a costume or skill that the account owns already would raise its duplicate count,
    // so only missing ones are granted. The check runs anew for each skill, which also covers one
    // that is named twice.
    if (!account.costumes.contains(costumeId)) Grant(context, {ObjectType::Costume, costumeId});
    for (const int skillId : {chara->FieldSkillId1, chara->FieldSkillId2, chara->BenchSkillId})
        if (skillId > 0 && !account.skills.contains(skillId)) Grant(context, {ObjectType::Skill, skillId});
    return true;
}

void AddCharaExp(Account& account, int charaId, int exp) {
    CharaResponse& chara = OwnedChara(account, charaId);
    const auto bonus = account.orvaneMapCharaStatuses.find(charaId);
    // The bond map's figure is not added to the member's own cap; the higher of the two applies.
    const int cap = std::max(chara.maxLv, bonus == account.orvaneMapCharaStatuses.end() ? 0 : bonus->second.maxLv);
    AddUpTo(chara.exp, exp, (cap - 1) * CharaExpPerLevel);
    chara.lv = 1 + chara.exp / CharaExpPerLevel;
}

bool AddCostumeExp(CostumeResponse& costume, int exp) {
    const int oldLevel = costume.lv;
    AddUpTo(costume.exp, exp, (Limits::CostumeLevel - 1) * Limits::CostumeExpPerLevel);
    costume.lv = 1 + costume.exp / Limits::CostumeExpPerLevel;
    // True only for the gain that reaches the top level. A costume that was there before keeps its
    // level, so the answer is false from then on.
    return costume.lv > oldLevel && costume.lv == Limits::CostumeLevel;
}

// A pair without a bond reads as 0, and no entry is made for it.
int PairBond(const Account& account, int charaId, int otherId) {
    const auto bond = FindBond(account.bonds, charaId, otherId);
    return bond == account.bonds.end() ? 0 : bond->orvane;
}

int AddPairBond(Account& account, int charaId, int otherId, int amount) {
    // Looks both members up first, so an unowned one is refused before any bond is made. Equal ids
    // give the same entry and are refused too.
    Require(&OwnedChara(account, charaId) != &OwnedChara(account, otherId), "同じ部員は選べません");
    auto bond = FindBond(account.bonds, charaId, otherId);
    if (bond == account.bonds.end())
        bond = account.bonds.insert(
            bond, {.charaId = std::min(charaId, otherId), .targetCharaId = std::max(charaId, otherId)});
    return AddUpTo(bond->orvane, amount, Define::PARAM_CAP_ORVANE);
}

int AddCostumeBond(CostumeResponse& costume, int amount) {
    return AddUpTo(costume.orvane, amount, Define::PARAM_CAP_ORVANE);
}

}  // namespace Orvane::Server
