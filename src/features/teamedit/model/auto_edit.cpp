/*
 * Fills an emptied team greedily, one slot a round, from the members in the store. Each round
 * SetOrderPosList orders the slots, the first unfilled one is taken, and SetOrderChara ranks the
 * pool and gives its best member, whose skills may change the order for the next round. The leader
 * is then chosen among the picked members, the ranked rest goes to the bench, and mobs fill the
 * slots still empty. The result stays in _localTeam, where GetEditTeam reads it.
 */
#include "features/teamedit/model/auto_edit.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "master/tables/costume_tables.h"

namespace Orvane::Domain::TeamEdit {
namespace {

using enum PositionType;

struct Emphasis {
    int status;
    std::array<PositionType, 4> positions;
    // What ranks the members, from the weightiest down.
    std::array<int (Chara::*)() const, 4> keys;
};

// Indexed by the value of EditType, so the rows must stay in the order of that enum.
constexpr Emphasis Emphases[] = {
    {StatusType::Shoot, {FW, MF, DF, GK}, {&Chara::Shoot, &Chara::Dribble, &Chara::Pass, &Chara::Defense}},
    {StatusType::Dribble, {DF, FW, MF, GK}, {&Chara::Dribble, &Chara::Shoot, &Chara::Pass, &Chara::Defense}},
    {StatusType::Pass, {MF, DF, FW, GK}, {&Chara::Pass, &Chara::Defense, &Chara::Dribble, &Chara::Shoot}},
    {StatusType::Defense, {GK, DF, MF, FW}, {&Chara::Defense, &Chara::Pass, &Chara::Dribble, &Chara::Shoot}},
};

const Emphasis& EmphasisOf(EditType editType) { return Emphases[static_cast<size_t>(editType)]; }

int FieldSkillCount(const Chara& chara, int status = Chara::Any) {
    return chara.GetEquipFieldSkillNum(status, Chara::Any);
}

// The greater comes first. For a skill slot, fitting skills and then any skills count before the statuses.
std::vector<int> RankOf(const Chara& chara, const Emphasis& emphasis, bool isSkill) {
    // Vectors compare from the front, so a later entry counts only when all before it are equal.
    // On a skill slot, counts {1, 1} beat {0, 2} whatever the statuses. The negated id settles
    // full ties for the lower id: -3 is greater than -7.
    std::vector<int> rank;
    if (isSkill) rank = {FieldSkillCount(chara, emphasis.status), FieldSkillCount(chara)};
    for (const auto key : emphasis.keys) rank.push_back((chara.*key)());
    rank.push_back(-chara.CharaId());
    return rank;
}

std::optional<PositionType> OwnPositionOf(int target) {
    switch (target) {
        case Master::MasterSkillRecord::TARGET_MY_TEAM_FW: return FW;
        case Master::MasterSkillRecord::TARGET_MY_TEAM_MF: return MF;
        case Master::MasterSkillRecord::TARGET_MY_TEAM_DF: return DF;
        case Master::MasterSkillRecord::TARGET_MY_TEAM_GK: return GK;
        default: return std::nullopt;
    }
}

template <class T>
void AppendOnce(std::vector<T>& list, T value) {
    if (std::ranges::count(list, value) == 0) list.push_back(value);
}

}  // namespace

const std::array<PositionType, 4>& AutoEdit::EditTypeOrder(EditType editType) { return EmphasisOf(editType).positions; }

void AutoEdit::SetAutoTeam(EditType editType) {
    const Formation formation(_localTeam.formationId);
    const TeamResponse former = std::exchange(_localTeam, LocalTeamEdit::GetInitTeamResponse());
    _localTeam.teamId = former.teamId;
    _localTeam.formationId = former.formationId;

    SharedList<Chara> pool = Store().CharaList()->GetCharas();
    std::vector<int> filled;
    Positions wanted;
    while (!pool.empty()) {
        // order begins with the filled slots, so its entry at filled.size() is the next free one:
        // with filled {9} and order {9, 10, 11, ...} that is 10. Equal sizes mean that no slot is
        // left. Skill slots lose their precedence once nobody in the pool has a field skill.
        const auto order = SetOrderPosList(editType, formation, IsFieldSkillEquip(pool), wanted, filled);
        if (order.size() == filled.size()) break;
        const int slot = order.at(filled.size());
        const auto chara = SetOrderChara(editType, formation.MasterRecord()->IsSkillPosition(slot), pool, wanted);
        LocalTeamEdit::SaveLocalTeam(_localTeam, chara->CharaId(), slot);
        filled.push_back(slot);
        std::erase(pool, chara);
    }
    // Runs before the mobs are added, so that they aren't among the candidates.
    SetLeaderCharaId();
    // pool still has the order of the last pick's sort, so the best of the rest come first.
    SetBench(pool);
    LocalTeamEdit::SetMobCharacter(_localTeam);
}

bool AutoEdit::IsFieldSkillEquip(const SharedList<Chara>& charas) {
    return std::ranges::any_of(charas, [](const auto& chara) { return FieldSkillCount(*chara) > 0; });
}

std::vector<int> AutoEdit::SetOrderPosList(EditType editType, const Formation& formation, bool isPrioritySkill,
                                           const Positions& orderSkillPositions, const std::vector<int>& exclusion) {
    // Wanted positions go before those of the emphasis, which adds the ones still absent. For
    // Shoot, wanted {DF} gives DF, FW, MF, GK.
    Positions positions = orderSkillPositions;
    for (const PositionType position : EditTypeOrder(editType)) AppendOnce(positions, position);

    std::vector<int> order = exclusion;
    const auto serve = [&](std::span<const int> slots) {
        for (const PositionType position : positions)
            for (const int slot : slots)
                if (1 <= slot && slot <= TeamSlotCount && formation.PositionTypeList()[slot - 1] == position)
                    AppendOnce(order, slot);
    };
    // Skill slots of all four positions come before the other slots. The second call adds what is
    // left, as AppendOnce passes over slots already listed.
    if (isPrioritySkill) serve(formation.MasterRecord()->SkillPositions);
    serve(std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    return order;
}

Shared<Chara> AutoEdit::SetOrderChara(EditType editType, bool isSkill, SharedList<Chara>& charas,
                                      Positions& orderSkillPositions) {
    std::ranges::sort(charas, std::ranges::greater(),
                      [&](const auto& chara) { return RankOf(*chara, EmphasisOf(editType), isSkill); });
    const auto best = charas.at(0);
    if (isSkill)
        for (const auto& skill : {best->FieldSkill_1(), best->FieldSkill_2()})
            SetOrderSkillPositions(skill, orderSkillPositions);
    return best;
}

void AutoEdit::SetOrderSkillPositions(const Shared<Skill>& skill, Positions& orderSkillPositions) {
    if (!skill || skill->SkillId() == 0) return;
    if (const auto position = OwnPositionOf(skill->MasterSkill()->Target)) AppendOnce(orderSkillPositions, *position);
}

void AutoEdit::SetLeaderCharaId() {
    const auto bonds = GetTotalCostumeOrvane();
    int leaderId = 0, maxOrvane = 0;
    for (const auto field : Team::MemberFields) SetLeaderToTotalOrvane(bonds, _localTeam.*field, leaderId, maxOrvane);
    _localTeam.leaderCharaId = leaderId;
}

std::map<int, int> AutoEdit::GetTotalCostumeOrvane() {
    std::map<int, int> bonds;
    for (const auto& costume : Store().CostumeList()->GetCostumes())
        bonds[Master::MasterCostume::ExtractCharaIdFromKey(costume->CostumeId())] += costume->Orvane();
    return bonds;
}

void AutoEdit::SetLeaderToTotalOrvane(const std::map<int, int>& totalOrvaneDictionary, int charaId, int& leaderId,
                                      int& maxOrvane) {
    if (charaId < 1 || !totalOrvaneDictionary.contains(charaId)) return;
    const int bond = totalOrvaneDictionary.at(charaId);
    // The first candidate is taken even with a total of 0. Later ones need a greater total, so a
    // tie keeps the earlier slot: totals 2, 5, 5 choose the second.
    if (leaderId > 0 && bond <= maxOrvane) return;
    leaderId = charaId;
    maxOrvane = bond;
}

void AutoEdit::SetBench(const SharedList<Chara>& charas) {
    // fieldId moves on only for a member who is placed. After 14 the loop goes on, but
    // SaveLocalTeam ignores the higher ids.
    for (int fieldId = LocalTeamEdit::FirstBenchFieldId; const auto& chara : charas)
        if (LocalTeamEdit::GetLocalTeamMemberCount(_localTeam, chara->CharaId()) == 0)
            LocalTeamEdit::SaveLocalTeam(_localTeam, chara->CharaId(), fieldId++);
}

}  // namespace Orvane::Domain::TeamEdit
