// What the coach chooses for the members: their skills and costumes, and who waits in the club room.
#include "server/shared/members.h"

#include "api/records/practice.h"
#include "base/strings.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "server/rule_book.h"
#include "server/shared/catalogue.h"

namespace Orvane::Server {
namespace {

using Master::MasterSkillRecord;

// A partnerCharaId of 0 means no partner: the checks on the pair are skipped and the 0 is stored,
// which clears an earlier partner. Otherwise both must be owned, differ, and have a bond of at
// least partnerCharaOrvane.
UserSetClubroomCharaIdAPIResponse SetClubroomChara(Context& context, const UserSetClubroomCharaIdAPIRequest& request) {
    Account& account = context.account;
    OwnedChara(account, request.charaId);
    if (request.partnerCharaId != 0) {
        OwnedChara(account, request.partnerCharaId);
        Require(request.partnerCharaId != request.charaId, "同じ部員はパートナーにできません");
        Require(PairBond(account, request.charaId, request.partnerCharaId) >= GameDefine().partnerCharaOrvane,
                "オルヴァネ値が足りません");
    }
    account.user.clubroomCharaId = request.charaId;
    account.user.partnerCharaId = request.partnerCharaId;
    return {.charaId = request.charaId, .partnerCharaId = request.partnerCharaId};
}

// The id for a slot of this kind; 0 empties it.
int SlotSkill(const Context& context, int charaId, int type, std::string_view text) {
    // Text that is no number gives an empty optional, which does not equal 0, so it is refused
    // below rather than taken as an empty slot.
    const std::optional<int> id = TryParseInt(text);
    if (id == 0) return 0;
    // The id test has to come first, since an empty optional must not be dereferenced. The lookup
    // below is used without a test, so every owned skill needs its row in the table.
    Require(id && context.account.skills.contains(*id), "所持していないスキルです");
    const auto skill = context.tables.MasterSkill()->Find(*id);
    Require(skill->CharaId == charaId && skill->Type == type, "この枠にはセットできないスキルです");
    return *id;
}

// The request's other two numbers only tell how the screen was opened.
CharaChangeLeaderSkillAPIResponse ChangeSkills(Context& context, const CharaChangeLeaderSkillAPIRequest& request) {
    CharaResponse& chara = OwnedChara(context.account, request.charaId);
    // The order is first field skill, second field skill, bench skill. An empty slot still needs
    // its 0: "12,0,30" leaves the second field slot empty, while "12,30" is refused.
    const std::vector<std::string> ids = Split(request.skillIds, ',');
    Require(ids.size() == 3, "スキルの指定が正しくありません");
    chara.fieldSkillId1 = SlotSkill(context, chara.charaId, MasterSkillRecord::TYPE_FIELD, ids[0]);
    chara.fieldSkillId2 = SlotSkill(context, chara.charaId, MasterSkillRecord::TYPE_FIELD, ids[1]);
    chara.benchSkillId = SlotSkill(context, chara.charaId, MasterSkillRecord::TYPE_BENCH, ids[2]);
    // Two empty field slots are allowed, though both are 0. The bench skill needs no comparison,
    // as SlotSkill accepts only the bench type for it.
    Require(chara.fieldSkillId1 == 0 || chara.fieldSkillId1 != chara.fieldSkillId2,
            "同じスキルは重ねてセットできません");
    return {.charaId = chara.charaId,
            .leaderSkillId = chara.leaderSkillId,
            .costumeId = chara.costumeId,
            .skillIds = {chara.fieldSkillId1, chara.fieldSkillId2, chara.benchSkillId}};
}

CharaChangeCostumeAPIResponse ChangeCostume(Context& context, const CharaChangeCostumeAPIRequest& request) {
    CharaResponse& chara = OwnedChara(context.account, request.charaId);
    OwnedCostume(context.account, request.costumeId);
    // Owning the costume is not enough, since the account holds the costumes of all its members;
    // this one must be made for the member who is to wear it.
    Require(context.tables.MasterCostume()->Find(request.costumeId)->charaId == chara.charaId,
            "この部員の衣装ではありません");
    chara.costumeId = request.costumeId;
    return {.charaId = chara.charaId, .costumeId = chara.costumeId};
}

}  // namespace

void AddMemberRules(RuleBook& rules) {
    rules.Add(SetClubroomChara);
    rules.Add(ChangeSkills);
    rules.Add(ChangeCostume);
}

}  // namespace Orvane::Server
